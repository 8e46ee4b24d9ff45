/*
 * Holds an imported scene: its root, views, captures, materials, units and background, and
 * possibly a native entity. The lists are kept as iterators that serve only as sources, and each
 * reader gets a new one over the same array. The root is stored together with a dummy parent node,
 * which lets the root itself be walked as a child. A flag beside the native entity tells who must
 * delete it, and passes to whoever takes the entity.
 */
#include <memory>

#include <VORNKel/VizData.h>
#include <VORNKel/VizOutputData.h>
#include <VORNVeltrax/ImporterSummary.h>
#include <VORNVisualizationRep/NativeEntity.h>

using vornkel::viz::Call;
using vornkel::viz::Fetch;

namespace {

/// A new iterator at the start of the array that `held` walks; null when there is none.
template <class Iter>
Iter* Restart(const VORNUseCountedHolder<Iter>& held) {
  return held ? new Iter(held->GetArray()) : nullptr;
}

/// A new array with the objects that `unwrap` finds behind the items of `held`.
template <class Array, class Iter, class Unwrap, class Add>
VORNReferenceHandle<Array> CopyArray(const VORNUseCountedHolder<Iter>& held, Unwrap unwrap,
                                     Add add) {
  // No list gives null, while a list without items gives an empty array.
  if (!held) return nullptr;
  const auto copy = VORNMakeHolder<Array>();
  // A separate iterator leaves the position of `held` alone.
  for (Iter items(held->GetArray()); items.Next();) {
    // The current item is a new wrapper, which the holder releases after each pass. The pointer
    // that `unwrap` borrows from it is therefore used at once.
    if (const VORNUseCountedHolder item = items.Current()) Call(copy, add, (item.get()->*unwrap)());
  }
  return copy;
}

}  // namespace

VORNKelVisualizationDataImpl::VORNKelVisualizationDataImpl(
    const VORNKelVisualizationDataImpl& other)
    : VORNUseCounted(other) {
  *this = other;
}

VORNKelVisualizationDataImpl& VORNKelVisualizationDataImpl::operator=(
    const VORNKelVisualizationDataImpl& other) {
  // The native entity is not taken over, since two owners would each delete it. The list iterators
  // become shared, which works because readers walk copies of them.
  unit_ = other.unit_;
  target_unit_ = other.target_unit_;
  background_ = other.background_;
  views_ = other.views_;
  captures_ = other.captures_;
  materials_ = other.materials_;
  // The dummy parent must follow the new root, so the holder is not assigned directly.
  StoreSceneRoot(other.root_.get());
  return *this;
}

VORNKelVisualizationDataImpl::~VORNKelVisualizationDataImpl() {
  // The entity is deleted only while it is still held here, and only under the type name that the
  // cast relies on.
  if (HasNativeData() && VORNString(native_data_.GetType()) == VORNNativeVisuEntity::kTypeName) {
    delete static_cast<VORNNativeVisuEntity*>(native_data_.GetEntity());
  }
}

// The base keeps no colour; VORNKelVizDataImpl stores it.
VORNResult VORNKelVisualizationDataImpl::SetBackGroundColor(unsigned short, unsigned short,
                                                            unsigned short) {
  return VORNResult::NotHandled;
}

bool VORNKelVisualizationDataImpl::GetBackgroundRGBColor(unsigned short& r, unsigned short& g,
                                                         unsigned short& b) const {
  // The preset value stands for a colour that was not set, so setting exactly that value also
  // reads as none.
  if (background_ == kNoBackground) return false;
  r = background_[0];
  g = background_[1];
  b = background_[2];
  return true;
}

bool VORNKelVisualizationDataImpl::GetBoundingSphere(float* center, float& radius) const {
  // A missing root and a root without a volume both give null here, and the call below then
  // answers false.
  const auto* volume =
      Fetch(GetSceneRootHandle(), &VORNVisualizationSceneGraphNode::GetBoundingVolume);
  return Call(volume, &VORNVisualizationBoundingVolume::GetBoundingSphere, center, radius);
}

VORNVisualizationSceneGraphNodeHandle VORNKelVisualizationDataImpl::GetSceneRootHandle() const {
  VORNVisualizationSceneGraphNodeHandle node;
  if (root_) root_->GetSceneNode(node);
  return node;
}

VORNKelVizNodeIterImpl* VORNKelVisualizationDataImpl::GetSceneIterator() const {
  return new VORNKelVizNodeIterImpl(root_.get());
}

VORNKelVizChildIterImpl* VORNKelVisualizationDataImpl::GetSceneRootChildIterator() const {
  PointDummyAtRoot();  // The root's wrapper may have been given another node since it was set.
  return dummy_.GetChildIterator();
}

VORNKelVizViewIterImpl* VORNKelVisualizationDataImpl::GetViewIterator() const {
  return Restart(views_);
}

VORNKelVizCaptureIterImpl* VORNKelVisualizationDataImpl::GetCaptureIterator() const {
  return Restart(captures_);
}

VORNKelVizMaterialIterImpl* VORNKelVisualizationDataImpl::GetMaterialIterator() const {
  return Restart(materials_);
}

VORNDefaultVisualizationSceneGraphNode* VORNKelVisualizationDataImpl::CopySceneRoot() const {
  const VORNVisualizationSceneGraphNodeHandle root = GetSceneRootHandle();
  return root ? new VORNDefaultVisualizationSceneGraphNode(*root) : nullptr;
}

VORNDefaultVisualizationViewArrayHandle VORNKelVisualizationDataImpl::CopyViews() const {
  using Array = VORNDefaultVisualizationViewArray;
  return CopyArray<Array>(views_, &VORNKelVizViewImpl::GetView, &Array::AddView);
}

VORNDefaultVisualizationCaptureArrayHandle VORNKelVisualizationDataImpl::CopyCaptures() const {
  using Array = VORNDefaultVisualizationCaptureArray;
  return CopyArray<Array>(captures_, &VORNKelVizCaptureImpl::GetCapture, &Array::AddCapture);
}

VORNResult VORNKelVisualizationDataImpl::GetSummary(VORNImporterSummary*& summary) const {
  auto counts = std::make_unique<VORNDefaultImporterSummary>();
  // The root itself is counted, as the one child of the dummy parent, and not the nodes below it.
  counts->AddItem("Scene Root Children", GetSceneRootHandle() ? 1 : 0);
  // A missing list adds no item, while an empty one is reported with its count.
  if (views_) counts->AddItem("Scene Views", views_->GetCount());
  if (captures_) counts->AddItem("Scene Captures", captures_->GetCount());
  if (materials_) counts->AddItem("Scene Materials", materials_->GetCount());
  // From here on the caller owns the summary; until then the smart pointer would free it on an
  // exception.
  summary = counts.release();
  return VORNResult::Success;
}

VORNResult VORNKelVisualizationDataImpl::SetNativeData(const VORNIdentifier& data, bool held) {
  native_data_ = data;
  holds_native_data_ = held;
  return VORNResult::Success;
}

bool VORNKelVisualizationDataImpl::HasNativeData() const {
  return holds_native_data_ && native_data_.IsValid();
}

// Hands the entity over along with the duty to delete it. A second call fails, because the flag is
// cleared, and the destructor then leaves the entity alone.
VORNResult VORNKelVisualizationDataImpl::GetNativeData(VORNIdentifier& data, bool& held) {
  if (!HasNativeData()) return VORNResult::Failure;
  data = native_data_;
  held = true;
  holds_native_data_ = false;
  return VORNResult::Success;
}

void VORNKelVisualizationDataImpl::StoreSceneRoot(VORNKelVizNodeImpl* root) {
  root_ = root;
  PointDummyAtRoot();
}

void VORNKelVisualizationDataImpl::PointDummyAtRoot() const {
  // A fresh parent is made each time, so the previous root need not be removed from an old one.
  // The method is const because the const child iterator getter calls it.
  const auto parent = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  parent->AddChild(GetSceneRootHandle());
  dummy_.SetSceneNode(parent);
}

VORNKelVizDataImpl::VORNKelVizDataImpl(const VORNKelVizOutputDataImpl& output) {
  VORNKelVizOutputNodeImpl* root = nullptr;
  // The pointer stays null when the output has no root, and then no root is stored here.
  output.GetSceneRoot(root);
  if (root) {
    VORNDefaultVisualizationSceneGraphNodeHandle node;
    root->GetSceneNode(node);
    StoreSceneRoot(new VORNKelVizNodeImpl(node));
  }
  // The iterators are made whether or not the output has these arrays, so the summary of such data
  // has an item for both.
  views_ = new VORNKelVizViewIterImpl(output.GetViewArray());
  captures_ = new VORNKelVizCaptureIterImpl(output.GetCaptureArray());
  unit_ = target_unit_ = output.GetUnits();
}

VORNResult VORNKelVizDataImpl::SetBackGroundColor(unsigned short r, unsigned short g,
                                                  unsigned short b) {
  background_ = {r, g, b};
  return VORNResult::Success;
}
