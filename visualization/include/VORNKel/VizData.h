#pragma once

#include <array>

#include <VORNBase/Unit.h>
#include <VORNKel/VizMaterial.h>
#include <VORNKel/VizNode.h>
#include <VORNKel/VizNodeIter.h>
#include <VORNKel/VizViews.h>
#include <VORNVeltrax/Identifier.h>

class VORNImporterSummary;
class VORNKelVizOutputDataImpl;

/// The visualization of a part or of an assembly reference: scene, views, captures and materials.
/// A copy shares these, and does not take the native data.
class VORNKEL_API VORNKelVisualizationDataImpl : public VORNUseCounted {
 public:
  VORNKelVisualizationDataImpl() = default;
  VORNKelVisualizationDataImpl(const VORNKelVisualizationDataImpl& other);
  VORNKelVisualizationDataImpl& operator=(const VORNKelVisualizationDataImpl& other);
  ~VORNKelVisualizationDataImpl() override;

  /// Each keeps a reference to its object, which may be null.
  virtual void SetUnits(VORNUnit unit) = 0;
  virtual void SetSceneRoot(VORNKelVizNodeImpl* root) = 0;
  virtual void SetViews(VORNKelVizViewIterImpl* views) = 0;
  virtual void SetCaptures(VORNKelVizCaptureIterImpl* captures) = 0;
  /// Not handled by this class.
  virtual VORNResult SetBackGroundColor(unsigned short r, unsigned short g, unsigned short b);

  VORNUnit GetUnits() const { return unit_; }
  /// False when all three channels are undefined.
  bool GetBackgroundRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  /// The root's. `center` takes three floats.
  bool GetBoundingSphere(float* center, float& radius) const;
  VORNVisualizationSceneGraphNodeHandle GetSceneRootHandle() const;

  // Each iterator is new and at its start, and the caller releases it.

  VORNKelVizNodeIterImpl* GetSceneIterator() const;
  /// Yields the root itself, as the only child of an unnamed node. The data must outlive it.
  VORNKelVizChildIterImpl* GetSceneRootChildIterator() const;
  /// Null only where null was set.
  VORNKelVizViewIterImpl* GetViewIterator() const;
  VORNKelVizCaptureIterImpl* GetCaptureIterator() const;
  VORNKelVizMaterialIterImpl* GetMaterialIterator() const;

  /// A new root, owned by the caller, over the same children; null without a scene.
  VORNDefaultVisualizationSceneGraphNode* CopySceneRoot() const;
  /// A new array of the same items; empty handles only where null was set.
  VORNDefaultVisualizationViewArrayHandle CopyViews() const;
  VORNDefaultVisualizationCaptureArrayHandle CopyCaptures() const;

  /// The counts that the log shows. The caller deletes the summary.
  VORNResult GetSummary(VORNImporterSummary*& summary) const;

  /// The source's own visualization. While `held`, a `VORNNativeVisuEntity` dies with this data.
  VORNResult SetNativeData(const VORNIdentifier& data, bool held);
  bool HasNativeData() const;
  /// Hands the native data on, with the duty to delete it; a second call fails.
  VORNResult GetNativeData(VORNIdentifier& data, bool& held);

 protected:
  static constexpr unsigned short kNoChannel = VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED;
  static constexpr std::array<unsigned short, 3> kNoBackground = {kNoChannel, kNoChannel,
                                                                  kNoChannel};

  /// What `SetSceneRoot` of a derived class calls.
  void StoreSceneRoot(VORNKelVizNodeImpl* root);

  VORNUnit unit_ = VORNUnit::Unknown;
  VORNUnit target_unit_ = VORNUnit::Unknown;
  std::array<unsigned short, 3> background_ = kNoBackground;
  // Made by a function: g++ does not free the memory of a new-expression in a member's initializer
  // when the object's constructor throws.
  VORNUseCountedHolder<VORNKelVizViewIterImpl> views_ = VORNMakeHolder<VORNKelVizViewIterImpl>();
  VORNUseCountedHolder<VORNKelVizCaptureIterImpl> captures_ =
      VORNMakeHolder<VORNKelVizCaptureIterImpl>();
  VORNUseCountedHolder<VORNKelVizMaterialIterImpl> materials_ =
      VORNMakeHolder<VORNKelVizMaterialIterImpl>();

 private:
  void PointDummyAtRoot() const;

  VORNUseCountedHolder<VORNKelVizNodeImpl> root_ = VORNMakeHolder<VORNKelVizNodeImpl>();
  // The parent of the root. Child iterators borrow this wrapper, so only its handle changes.
  mutable VORNKelVizNodeImpl dummy_;
  VORNIdentifier native_data_;
  bool holds_native_data_ = false;
};

/// The visualization of a part.
class VORNKEL_API VORNKelVizDataImpl : public VORNKelVisualizationDataImpl {
 public:
  VORNKelVizDataImpl() = default;
  /// Shares the scene, the views and the captures, and takes the unit. The materials stay behind.
  explicit VORNKelVizDataImpl(const VORNKelVizOutputDataImpl& output);

  void SetUnits(VORNUnit unit) override { unit_ = unit; }
  void SetSceneRoot(VORNKelVizNodeImpl* root) override { StoreSceneRoot(root); }
  void SetViews(VORNKelVizViewIterImpl* views) override { views_ = views; }
  void SetCaptures(VORNKelVizCaptureIterImpl* captures) override { captures_ = captures; }
  VORNResult SetBackGroundColor(unsigned short r, unsigned short g, unsigned short b) override;

  void SetMaterials(VORNKelVizMaterialIterImpl* materials) { materials_ = materials; }
  void SetTargetUnits(VORNUnit unit) { target_unit_ = unit; }
};
