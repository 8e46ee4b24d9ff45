#pragma once

#include <cstddef>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNVeltrax/Identifier.h>

/// Remembers which entities of a target document were made from which entities of the source.
class VORN_API VORNRepLinker {
 public:
  virtual ~VORNRepLinker();

  /// An invalid `target` records that `source` was met but not translated. Fails for an invalid
  /// `source`.
  virtual VORNResult AddLink(const VORNIdentifier& source, const VORNIdentifier& target) = 0;
  /// Appends the targets, in the order of their links. Fails when none was made from `source`.
  virtual VORNResult GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                            VORNIdentifiers& targets) const = 0;
};

class VORN_API VORNDefaultRepLinker : public VORNRepLinker {
 public:
  struct Link {
    VORNIdentifier source;
    VORNIdentifiers targets;  ///< An invalid one stands for "not translated".
  };

  VORNResult AddLink(const VORNIdentifier& source, const VORNIdentifier& target) override;
  VORNResult GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                    VORNIdentifiers& targets) const override;

  /// One item for each source, in the order of their first links; valid until the next `AddLink`.
  const std::vector<Link>& GetFullMapping() const { return links_; }

 private:
  // Where each source lies in links_: open addressing over the entities' addresses, at most half
  // full, so that a search takes a probe or two and no source needs a node of its own.
  struct Slot {
    const void* entity = nullptr;
    std::size_t link = 0;
  };

  /// The slot of `entity`, or else the free one where it belongs. There must be slots.
  std::size_t SlotOf(const void* entity) const;
  void GrowForOneMore();

  std::vector<Link> links_;
  std::vector<Slot> index_;  // A power of two of them, or none.
};
