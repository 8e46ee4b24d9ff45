// How the PMI importer reads captures.

#include <VORNBase/Messages.h>
#include <VORNKel/PMIImporter.h>
#include <VORNKel/QMXPMITypesUtil.h>
#include <VORNVeltrax/AttributeExporter.h>

#include "pmi/import/Scaling.h"

namespace {

using vornkel::pmi::Scaled;

void ImportCaptureAttributes(VORNPMIExporter& source, const VORNIdentifier& id,
                             VORNKelPMICapture& capture) {
  VORNString text;
  source.GetCaptureAttributeText(id, text);

  bool flag = false;
  VORNAttributeExporter* attributes = nullptr;
  source.GetAttributeExporter(attributes);
  if (attributes) attributes->GetPick(id, flag);
  capture.SetAttributes(flag, text);
}

}  // namespace

VORNResult VORNKelPMIImporter::ImportSetCaptures(int set_index) {
  VORNPMIExporter& source = *GetExporter();
  VORNIdentifier id;
  VORNResult result = source.GetAnnotationSet(set_index, id);
  int count = 0;
  // A source that knows no captures has not failed.
  if (result.IsFailure() || source.GetCaptureCount(id, count).IsFailure()) return result;

  VORNKelPMIAnnotationSet& set = *store_->GetOrCreateAnnotationSet(set_index);
  set.SetCaptureCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier capture_id;
    const VORNResult found = source.GetCapture(id, i, capture_id);
    result &= found;
    if (found.IsFailure()) {
      VORNError::Printf("Capture %d could not be obtained.", i);
      continue;
    }
    VORNKelPMICapture& capture = *set.GetNewCapture(i);
    capture.SetAnnotationSet(&set);
    result &= ImportCapture(capture_id, capture);
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportCapture(const VORNIdentifier& id, VORNKelPMICapture& capture) {
  ImportPMIObjectAttributes(id, capture, "Capture", ++capture_count_);
  ImportCaptureAttributes(*GetExporter(), id, capture);
  VORNResult result = ImportCaptureCamera(id, capture);
  result &= ImportCaptureAnnotations(id, capture);
  return result &= ImportCaptureEntities(id, capture);
}

VORNResult VORNKelPMIImporter::ImportCaptureCamera(const VORNIdentifier& id,
                                                   VORNKelPMICapture& capture) {
  VORNPMIExporter& source = *GetExporter();
  VORNPMICamera camera;
  VORNResult result = source.GetCamera(id, camera);
  if (result.IsSuccess()) {
    capture.SetCamera(camera.name, VORNKelQMXPMITypesUtil::From(camera.type),
                      Scaled(camera.position, unit_factor_).data(),
                      Scaled(camera.target, unit_factor_).data(), Scaled(camera.up, 1).data(),
                      static_cast<float>(camera.angle), static_cast<float>(camera.zoom));
  }

  bool clips = false;
  VORNPMIPlane plane;
  result &= source.HasClippingPlane(id, clips);
  result &= source.GetClippingPlane(id, plane);
  capture.SetClippingPlane(clips, Scaled(plane.point, unit_factor_).data(), plane.normal.data());
  return result;
}

VORNResult VORNKelPMIImporter::ImportCaptureAnnotations(const VORNIdentifier& id,
                                                        VORNKelPMICapture& capture) {
  int count = 0;
  const VORNResult result = GetExporter()->GetCaptureAnnotationCount(id, count);
  capture.SetAnnotationCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier annotation;
    GetExporter()->GetCaptureAnnotation(id, i, annotation);
    capture.SetAnnotation(i, FindAnnotation(annotation));
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportCaptureEntities(const VORNIdentifier& id,
                                                     VORNKelPMICapture& capture) {
  VORNPMIExporter& source = *GetExporter();
  VORNResult result;

  if (int count = 0; source.GetCaptureGeometryCount(id, count).IsSuccess()) {
    std::vector<VORNPersistentID> pids;
    result &= GetTargetEntityPIDs(&VORNPMIExporter::GetCaptureGeometry, id, count, pids);
    for (const VORNPersistentID& pid : pids) capture.SetConstructedGeometry(pid);
  }
  if (int count = 0; source.GetCaptureBodyCount(id, count).IsSuccess()) {
    std::vector<VORNPersistentID> pids;
    result &= GetTargetEntityPIDs(&VORNPMIExporter::GetCaptureBody, id, count, pids);
    for (const VORNPersistentID& pid : pids) capture.SetBody(pid);
  }

  bool manages_bodies = false;
  result &= source.ManagesBodyVisibility(id, manages_bodies);
  capture.SetManageHideShowBodyFlag(manages_bodies);
  return result;
}
