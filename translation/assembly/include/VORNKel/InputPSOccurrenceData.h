#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/InputPSOccurrence.h>
#include <VORNKel/SlotTable.h>

/// The occurrences of one owner.
class VORNKEL_API VORNKelInputPSOccurrenceDataImpl : public VORNUseCounted {
 public:
  /// Replaces the occurrences with `count` empty slots.
  void SetOccurrenceCount(int count) { occurrences_.Reset(count); }
  /// The number of slots, empty ones included.
  int GetOccurrenceCount() const { return occurrences_.size(); }
  /// The occurrence in slot `i`, made on first request; null outside the count.
  VORNKelInputPSOccurrence* GetOrCreateOccurrence(int i);

  bool HasData() const { return !occurrences_.empty(); }
  VORNKelInputPSOccurrenceInfoIter GetOccurrenceIterator() const;

 private:
  vornkel::SlotTable<VORNKelInputPSOccurrence> occurrences_;
};

/// A handle on such data. An empty handle has no occurrences, and reports nothing.
class VORNKEL_API VORNKelInputPSOccurrenceData : public VORNUseCounted {
 public:
  VORNKelInputPSOccurrenceData() = default;
  explicit VORNKelInputPSOccurrenceData(VORNKelInputPSOccurrenceDataImpl* impl) : impl_(impl) {}

  bool HasData() const { return impl_ && impl_->HasData(); }
  VORNKelInputPSOccurrenceInfoIter GetOccurrenceIterator() const;

 private:
  VORNUseCountedHolder<VORNKelInputPSOccurrenceDataImpl> impl_;
};
