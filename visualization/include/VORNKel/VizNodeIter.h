#pragma once

#include <vector>

#include <VORNKel/VizNode.h>

/// Walks a scene depth first, each node before its children. Unlike the array iterators it
/// advances in `Next`. A root without children yields nothing, not even itself.
///
/// A legacy scene, whose root has no Geometry child, is walked as if it had the present layout:
/// the bodies under its groups appear below Geometry, already moved to where they belong. The
/// scene itself does not change.
class VORNKEL_API VORNKelVizNodeIterImpl : public VORNUseCounted {
 public:
  VORNKelVizNodeIterImpl() = default;

  bool Next();
  /// Borrowed, and alive while the walk is at this node or below it. Null before the first step.
  VORNKelVizNodeImpl* Current() const { return current_.get(); }

 private:
  friend class VORNKelVisualizationDataImpl;

  struct Level {
    VORNUseCountedHolder<VORNKelVizNodeImpl> node;
    int next_child = 0;
  };

  explicit VORNKelVizNodeIterImpl(VORNKelVizNodeImpl* root) : pending_root_(root) {}

  bool EnterRoot();
  bool Enter(VORNUseCountedHolder<VORNKelVizNodeImpl> node);
  /// Both are about the deepest node of the path.
  bool HasNextChild() const;
  bool EnterNextChild();

  VORNUseCountedHolder<VORNKelVizNodeImpl> pending_root_;  // Empty once the walk has begun.
  VORNUseCountedHolder<VORNKelVizNodeImpl> current_;
  std::vector<Level> path_;  // From the root down to the current node; empty after the walk.
};
