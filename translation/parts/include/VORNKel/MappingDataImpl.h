#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashIndex.h>
#include <VORNVeltrax/PersistentID.h>

class VORNDefaultRepLinker;
class VORNIPCInStream;
class VORNIPCOutStream;
class VORNKelMappingDataImpl;

/// Iterates the target IDs of a mapping.
class VORNKEL_API VORNKelMappingTargetIter : public VORNKelEntityPIDIter {
 public:
  VORNKelMappingTargetIter() = default;

  /// Null for a default-constructed iterator.
  const VORNKelMappingDataImpl* GetOwningMappingData() const { return mapping_; }

 private:
  friend class VORNKelMappingDataImpl;
  explicit VORNKelMappingTargetIter(const VORNKelMappingDataImpl& mapping);

  void* GetItemAt(int index) override;

  const VORNKelMappingDataImpl* mapping_ = nullptr;
};

/// Says which source entity each entity of an imported part was made from. A target has one source,
/// the first that it was recorded with; a source may have many targets.
class VORNKEL_API VORNKelMappingDataImpl : public vornkel::PartStore {
 public:
  /// From each target to its source, in the order recorded.
  class IdMap {
   public:
    /// A target and its source.
    using value_type = std::pair<const VORNPersistentID&, const VORNPersistentID&>;

    /// Walks the pairs in the order recorded.
    class const_iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using difference_type = std::ptrdiff_t;
      using value_type = IdMap::value_type;
      using pointer = void;
      using reference = value_type;

      const_iterator() = default;
      value_type operator*() const { return {map_->targets_[at_], map_->sources_[at_]}; }
      const_iterator& operator++() {
        ++at_;
        return *this;
      }
      const_iterator operator++(int) {
        const_iterator before = *this;
        ++at_;
        return before;
      }
      bool operator==(const const_iterator&) const = default;

     private:
      friend class IdMap;
      const_iterator(const IdMap& map, std::size_t at) : map_(&map), at_(at) {}

      const IdMap* map_ = nullptr;
      std::size_t at_ = 0;
    };

    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, targets_.size()}; }
    std::size_t size() const { return targets_.size(); }
    std::size_t count(const VORNPersistentID& target) const { return Find(target) ? 1 : 0; }
    /// The source of `target`, or null; it lives until the next recording.
    const VORNPersistentID* Find(const VORNPersistentID& target) const {
      const int position = by_target_.Find(
          target, [this](int at) -> const VORNPersistentID& { return targets_[at]; });
      return position == vornkel::kNoPosition ? nullptr : &sources_[position];
    }

   private:
    friend class VORNKelMappingDataImpl;
    friend class VORNKelMappingTargetIter;

    std::vector<VORNPersistentID> targets_;
    std::vector<VORNPersistentID> sources_;  // The source of each target, at the same position.
    vornkel::HashIndex<VORNPersistentID> by_target_;
  };

  /// Switches recording on, with room for about `expected_pairs`. Later calls change nothing.
  void InitializeMappingData(int expected_pairs);

  /// Switches recording on and records the links of a conversion. With `sort`, the sources are
  /// taken in the order of their IDs' texts, and those without a text are left out. A null linker
  /// changes nothing.
  void InitializeMappingDataFromRepLinker(VORNDefaultRepLinker* linker, bool sort);

  /// Does nothing until recording is on.
  void AddIdMapping(const VORNPersistentID& source, const VORNPersistentID& target);

  bool FindOriginalId(const VORNPersistentID& target, VORNPersistentID& source) const;
  /// Appends the targets made from `source`, and answers whether there were any.
  bool FindTargetPIDsFor(const VORNPersistentID& source,
                         VORNDynamicArray<VORNPersistentID>& targets) const;
  VORNKelMappingTargetIter GetMappingTargetIterator() const;
  /// Null until recording is on.
  const IdMap* GetNewToOldHashMap() const { return recording_ ? &new_to_old_ : nullptr; }
  bool HasData() const { return new_to_old_.size() > 0; }

 private:
  friend class VORNKelMappingTargetIter;
  friend VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream&, VORNKelMappingDataImpl&);

  /// Records many pairs, each as `AddIdMapping` does; `source_at(i)` and `target_at(i)` are those
  /// of the pair at `i`.
  template <class SourceAt, class TargetAt>
  void AddIdMappings(std::size_t count, const SourceAt& source_at, const TargetAt& target_at);
  /// Drops the pairs after the first `count`, and allocates nothing.
  void KeepFirstPairs(std::size_t count) noexcept;
  /// Starts fetching what recording the pair will look at first; a loop over many pairs asks it a
  /// few pairs ahead. Both indexes are far larger than the cache for a large part, and a pair's
  /// slots lie anywhere in them.
  void Prefetch(const VORNPersistentID& source, const VORNPersistentID& target) const {
    new_to_old_.by_target_.Prefetch(target);
    by_source_.Prefetch(source);
  }

  bool recording_ = false;
  IdMap new_to_old_;
  // The targets of one source are chained by position in the order recorded: the index finds the
  // first, each names the next, and the first also names the last, where a new one is added.
  vornkel::HashIndex<VORNPersistentID> by_source_;
  std::vector<int> next_of_source_;
  std::vector<int> last_of_source_;
};

VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out,
                                         const VORNKelMappingDataImpl& mapping);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMappingDataImpl& mapping);
