/*
 * Walks a node tree depth first, each parent before its children, one node per call of Next().
 * path_ is a stack from the root down to the current node, and each level remembers which child
 * comes next. For a root with children A and B, where A has a child A1, the order is root, A, A1,
 * B.
 */
#include <utility>

#include <VORNKel/VizNodeIter.h>

#include "visualization/model/LegacyScene.h"

bool VORNKelVizNodeIterImpl::Next() {
  if (pending_root_) return EnterRoot();
  if (path_.empty()) return false;

  if (HasNextChild()) {
    // A first child that cannot be fetched ends the walk.
    if (!EnterNextChild()) path_.clear();
    return !path_.empty();
  }
  // A later one costs only the rest of its siblings.
  for (path_.pop_back(); !path_.empty(); path_.pop_back()) {
    if (HasNextChild() && EnterNextChild()) return true;
  }
  return false;
}

bool VORNKelVizNodeIterImpl::EnterRoot() {
  // Clearing pending_root_ first means that the root is tried only once. If it has no children,
  // path_ stays empty and later calls of Next() return false.
  const auto root = std::exchange(pending_root_, nullptr);
  if (root->GetChildCount() < 1) return false;

  VORNVisualizationSceneGraphNodeHandle scene;
  root->GetSceneNode(scene);
  const VORNVisualizationSceneGraphNodeHandle rewrapped = vornkel::viz::RewrapLegacyScene(*scene);
  return Enter(rewrapped ? VORNMakeHolder<VORNKelVizNodeImpl>(rewrapped) : root);
}

bool VORNKelVizNodeIterImpl::Enter(VORNUseCountedHolder<VORNKelVizNodeImpl> node) {
  current_ = std::move(node);
  // The level shares ownership of the node, which keeps it alive while current_ moves on to its
  // children.
  if (current_) path_.push_back({current_});
  return current_.IsValid();
}

bool VORNKelVizNodeIterImpl::HasNextChild() const {
  return path_.back().next_child < path_.back().node->GetChildCount();
}

bool VORNKelVizNodeIterImpl::EnterNextChild() {
  // parent refers into path_, and the push_back in Enter may invalidate it. The index is advanced
  // before Enter runs, so parent is not used afterwards, and a child that cannot be fetched is
  // still counted as tried.
  Level& parent = path_.back();
  return Enter(parent.node->GetChildAt(parent.next_child++));
}
