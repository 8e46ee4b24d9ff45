#pragma once

#include <VORNBase/Unit.h>
#include <VORNKel/VizOutputAttributes.h>
#include <VORNKel/VizOutputNode.h>
#include <VORNKel/VizOutputViews.h>

/// The visualization of an output part, built by the caller:
///
///     VORNKelVizOutputDataImpl data;
///     auto* root = new VORNKelVizOutputNodeImpl;
///     root->MakeSceneRoot();
///     data.SetSceneRoot(root);
///
/// and then grown with `AddChild`. Hand the finished data to `SetOutputVisu`.
class VORNKEL_API VORNKelVizOutputDataImpl : public VORNUseCounted {
 public:
  /// Keeps a reference.
  void SetSceneRoot(VORNKelVizOutputNodeImpl* root) { root_ = root; }
  /// Borrowed, or null.
  void GetSceneRoot(VORNKelVizOutputNodeImpl*& root) const { root = root_.get(); }

  void SetUnits(VORNUnit unit) { unit_ = unit; }
  VORNUnit GetUnits() const { return unit_; }

  /// Each appends an item, and answers a new wrapper over it, which the caller releases.
  VORNKelVizOutputViewImpl* AddView();
  VORNKelVizOutputCaptureImpl* AddCapture();
  VORNKelVizOutputMaterialImpl* AddMaterial();

  /// Each is empty until its first item is added.
  VORNDefaultVisualizationViewArrayHandle GetViewArray() const { return views_; }
  VORNDefaultVisualizationCaptureArrayHandle GetCaptureArray() const { return captures_; }
  VORNDefaultVisualizationMaterialArrayHandle GetMaterialArray() const { return materials_; }

 private:
  VORNUseCountedHolder<VORNKelVizOutputNodeImpl> root_;
  VORNUnit unit_ = VORNUnit::Unknown;
  VORNDefaultVisualizationViewArrayHandle views_;
  VORNDefaultVisualizationCaptureArrayHandle captures_;
  VORNDefaultVisualizationMaterialArrayHandle materials_;
};
