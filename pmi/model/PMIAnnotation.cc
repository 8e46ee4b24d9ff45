/*
 * Implements what the kinds of annotation share: placement, leaders, and the persistent IDs of
 * linked elements and of their sources. The display and owner writers change the fields of the
 * annotation they point to, and the getters of the annotation read those same fields back. Linked
 * and source IDs lie in two separate arrays, so an index means the same owner in both only if the
 * caller adds them in step.
 */
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/PMIDataImpl.h>

namespace {

// The size is signed here, so a negative index fails as it should: with two IDs, 0 and 1 pass
// while -1 and 2 do not.
bool Contains(const VORNDynamicArray<VORNPersistentID>& ids, int i) {
  return i >= 0 && i < std::ssize(ids);
}

}  // namespace

void VORNKelPMILeaderData::GetPoint(int i, float& x, float& y) const {
  if (const Point* point = points_[i]) {
    x = point->x;
    y = point->y;
  }
}

VORNKelPMIAnnotationData::~VORNKelPMIAnnotationData() {
  // The callback is looked up at destruction, so one installed after the annotation was made still
  // receives the handle.
  if (const auto release = VORNKelPMIDataImpl::GetPMIAnnotationDeleteCallBack()) release(handle_);
}

bool VORNKelPMIAnnotationData::GetPositioning(float position[2], QMXPMIOrientation& orientation,
                                              float& first, float& second) const {
  // The outputs are overwritten even when the result is false, so test the result before using
  // them.
  position_.CopyTo(position);
  orientation = orientation_;
  first = first_placement_value_;
  second = second_placement_value_;
  return positioned_;
}

VORNPersistentID VORNKelPMIAnnotationData::GetLinkedElementPID(int i) const {
  return Contains(linked_elements_, i) ? linked_elements_[i] : VORNPersistentID();
}

VORNPersistentID VORNKelPMIAnnotationData::GetLinkedElementSourceId(int i) const {
  return Contains(source_ids_, i) ? source_ids_[i] : VORNPersistentID();
}

void VORNKelPMIAnnotationData::SetView(VORNKelPMIAnnotationViewData* view) {
  // The link back is weak because the view already holds the annotation in its slots.
  view_ = vornkel::WeakLink(view);
}

void VORNKelPMIAnnotationDisplay::SetPositioning(const float position[2],
                                                 QMXPMIOrientation orientation, float first,
                                                 float second) {
  annotation_->positioned_ = true;
  annotation_->position_ = vornkel::Floats<2>(position);
  annotation_->orientation_ = orientation;
  annotation_->first_placement_value_ = first;
  annotation_->second_placement_value_ = second;
}

// Must come before `GetNewLeader`, which needs the slots to exist. Another call drops the leaders
// made so far.
void VORNKelPMIAnnotationDisplay::SetLeaderCount(int count) { annotation_->leaders_.Reset(count); }

VORNKelPMILeader* VORNKelPMIAnnotationDisplay::GetNewLeader(int i) {
  return annotation_->leaders_.GetNew(i);
}

void VORNKelPMIOwners::AddOwnerPID(const VORNPersistentID& id) {
  annotation_->linked_elements_.push_back(id);
}

void VORNKelPMIOwners::AddSourcePID(const VORNPersistentID& id) {
  annotation_->source_ids_.push_back(id);
}

bool VORNKelPMIOwners::ReplaceOwnerPID(int i, const VORNPersistentID& id) {
  if (!Contains(annotation_->linked_elements_, i)) return false;
  // The source ID at the same index is left alone, so a pair keeps its place.
  annotation_->linked_elements_[i] = id;
  return true;
}
