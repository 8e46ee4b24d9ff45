#pragma once

#include <cstddef>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/HashIndex.h>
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

  /// Makes room for links from `count` sources more, so that linking them grows no table. Throws,
  /// and changes nothing, when it cannot.
  void Reserve(std::size_t count);
  /// Starts fetching where a link from `source` is looked for, and answers nothing: a maker that
  /// links many entities in a row asks this a few entities ahead.
  void Prefetch(const VORNIdentifier& source) const { index_.Prefetch(source.GetEntity()); }

  /// One item for each source, in the order of their first links; valid until the next `AddLink`
  /// or `Reserve`.
  const std::vector<Link>& GetFullMapping() const { return links_; }

 private:
  // What a source's entity is at a position of links_.
  struct SourceAt {
    const std::vector<Link>& links;
    const void* operator()(int position) const { return links[position].source.GetEntity(); }
  };

  std::vector<Link> links_;
  vorn::HashIndex<const void*, vorn::AddressHash> index_;  // Positions in links_.
};
