#pragma once

#include <utility>

#include <VORNKel/VizNode.h>
#include <VORNKel/VizOutputAttributes.h>
#include <VORNKel/VizOutputBodies.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/SceneGraph.h>

class VORNKEL_API VORNKelVizOutputTransformImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationTransform> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// Nine floats, row by row, and three: the point p moves to `matrix * p + translation`.
  bool SetData(const float* matrix, const float* translation);
};

/// A node of a scene that is being built. What an `Add...` makes stays in the scene when its
/// wrapper is released.
class VORNKEL_API VORNKelVizOutputNodeImpl
    : public VORNKelVizWrapper<VORNDefaultVisualizationSceneGraphNode> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// Gives an empty wrapper a new root node. False when it has a node already.
  bool MakeSceneRoot();

  VORNKelVizNodeImpl::VORNKelVizNodeType GetType() const;
  bool IsLeaf() const;
  bool SetGroupName(const VORNString& name);

  /// Null on a childless node that stands for a single body or annotation.
  VORNKelVizOutputNodeImpl* AddChild(VORNKelVizNodeImpl::VORNKelVizNodeType type);
  VORNKelVizOutputNodeImpl* AddChild(int type) {
    return AddChild(static_cast<VORNKelVizNodeImpl::VORNKelVizNodeType>(type));
  }

  /// Each replaces the one added before.
  VORNKelVizOutputAttributesImpl* AddAttributes();
  VORNKelVizOutputTransformImpl* AddTransform();

  /// A node of any type takes one body of any kind; after that these answer null.
  VORNKelVizOutputMeshImpl* AddMeshBody();
  VORNKelVizOutputWireImpl* AddWireBody();
  VORNKelVizOutputPointSetImpl* AddPointsBody();
  VORNKelVizOutputPMIImpl* AddPMIBody();

  /// Copies type, group name, attributes and transform, but neither children nor body.
  bool CopyInput(const VORNKelVizNodeImpl* input);

  void GetSceneNode(VORNDefaultVisualizationSceneGraphNodeHandle& node) const { node = handle_; }
  void SetSceneNode(VORNDefaultVisualizationSceneGraphNodeHandle node) {
    handle_ = std::move(node);
  }

 private:
  bool TakesBody() const;
};
