#pragma once

#include <VORNKel/MiscProperty.h>

/// The parameters of one named note.
class VORNKEL_API VORNKelMiscNoteParametersData : public vornkel::PropertyList {
 public:
  /// The number of slots, empty ones included.
  int GetParameterCount() const { return Count(); }
  /// Null for an empty slot, or outside the count.
  const VORNKelMiscPropertyData* GetParameter(int i) const { return At(i); }
  VORNKelMiscPropertyDataIter GetParameterIterator() const { return Iterate(); }

 protected:
  VORNKelMiscNoteParametersData() = default;
};

class VORNKEL_API VORNKelMiscNoteParameters : public VORNKelMiscNoteParametersData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  /// Replaces the parameters with `count` empty slots.
  void SetParameterCount(int count) { Reset(count); }
  /// Copies `parameter` into slot `i`, unless that is taken or lies outside the count.
  void SetParameter(int i, const VORNKelMiscPropertyData& parameter) { Fill(i, parameter); }
};

using VORNKelMiscNoteParametersDataIter = vornkel::DataIter<VORNKelMiscNoteParametersData>;
