/*
 * Hands out iterators over the parts of mesh, wire, point and PMI bodies. They are made even over
 * an empty handle; only the link iterator can be null. Edges come from a different iterator class
 * for each kind of body behind one return type, so callers can walk them alike.
 */
#include <VORNKel/VizBodies.h>

VORNKelVizFaceIterImpl* VORNKelVizMeshImpl::GetFaceIterator() const {
  return new VORNKelVizFaceIterImpl(handle_);
}

VORNKelVizEdgeIterImpl* VORNKelVizMeshImpl::GetEdgeIterator() const {
  return new VORNKelVizMeshEdgeIterImpl(handle_);
}

bool VORNKelVizMeshImpl::GetBodyHandle(VORNVisualizationMeshBodyHandle& body) const {
  // Without a body, the caller's handle keeps what it held.
  if (handle_) body = handle_;
  return handle_.IsValid();
}

VORNKelVizEdgeIterImpl* VORNKelVizWireImpl::GetEdgeIterator() const {
  return new VORNKelVizWireEdgeIterImpl(handle_);
}

VORNKelVizPointsIterImpl* VORNKelVizPointSetImpl::GetPointsIterator() const {
  return new VORNKelVizPointsIterImpl(handle_);
}

VORNKelVizEdgeIterImpl* VORNKelVizPMIImpl::GetEdgeIterator() const {
  return new VORNKelVizPMIEdgeIterImpl(handle_);
}

VORNKelVizTextIterImpl* VORNKelVizPMIImpl::GetTextIterator() const {
  return new VORNKelVizTextIterImpl(handle_);
}

VORNKelEntityPIDIter* VORNKelVizPMIImpl::GetLinkIterator() const {
  const auto* links = vornkel::viz::Fetch(handle_, &Object::GetLinkPIDs);
  return links ? new VORNKelEntityPIDIter(*links) : nullptr;
}

VORNDynamicArray<VORNPersistentID>* VORNKelVizPMIImpl::AccessLinkArray() {
  return handle_ ? handle_->AccessLinkArray() : nullptr;
}
