/*
 * Collects the views, captures and materials of one output, each kind in its own array. An array
 * is created when the first item of its kind is added, so a kind that is not used gets no array.
 * Each new item starts with default values and is returned as a wrapper for the caller to fill in.
 */
#include <VORNKel/VizOutputData.h>

#include "visualization/model/Attach.h"

using vornkel::viz::Attach;

VORNKelVizOutputViewImpl* VORNKelVizOutputDataImpl::AddView() {
  // The array must exist before Attach, which adds the view through it. Later calls find it in
  // place, so views added earlier are kept.
  if (!views_) views_ = new VORNDefaultVisualizationViewArray;
  return Attach<VORNKelVizOutputViewImpl>(views_, &VORNDefaultVisualizationViewArray::AddView,
                                          VORNMakeHolder<VORNDefaultVisualizationView>());
}

VORNKelVizOutputCaptureImpl* VORNKelVizOutputDataImpl::AddCapture() {
  if (!captures_) captures_ = new VORNDefaultVisualizationCaptureArray;
  return Attach<VORNKelVizOutputCaptureImpl>(captures_,
                                             &VORNDefaultVisualizationCaptureArray::AddCapture,
                                             VORNMakeHolder<VORNDefaultVisualizationCapture>());
}

VORNKelVizOutputMaterialImpl* VORNKelVizOutputDataImpl::AddMaterial() {
  if (!materials_) materials_ = new VORNDefaultVisualizationMaterialArray;
  return Attach<VORNKelVizOutputMaterialImpl>(materials_,
                                              &VORNDefaultVisualizationMaterialArray::Add,
                                              VORNMakeHolder<VORNDefaultVisualizationMaterial>());
}
