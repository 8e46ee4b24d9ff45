/*
 * Sends the result of an import through an IPC stream and rebuilds it on the other side. The two
 * stream operators at the end are the entry points; they call WriteData and ReadData, which handle
 * bounds, background color, views, captures, scene, materials and units in the same fixed order.
 * Kinds with a Transfer state their fields once for both directions, while the Write and Read
 * functions are pairs that must be changed together. The Transfer templates stay outside the
 * unnamed namespace so that the shared wire helpers find them.
 */
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <VORNKel/VizImportResult.h>

#include "visualization/record/ObjectWire.h"
#include "visualization/record/SceneRecord.h"

namespace vornkel::viz {

template <class Wire>
void Transfer(
    Wire& wire,
    Side<Wire, VORNVisualizationBoundingVolume, VORNDefaultVisualizationBoundingVolume>& volume) {
  using From = VORNVisualizationBoundingVolume;
  using To = VORNDefaultVisualizationBoundingVolume;
  // Box and sphere are independent, so a volume may arrive with both, one or neither.
  Optional(wire, volume, &From::GetBoundingBox, &To::SetBoundingBox);
  Optional(wire, volume, &From::GetBoundingSphere, &To::SetBoundingSphere);
}

/// A count and the texts. The reader gives each to `add`.
template <class Wire, class Owner, class Add>
void PIDList(Wire& wire, Owner& owner, Add add) {
  if constexpr (Wire::kReading) {
    for (int left = wire.in.ReadCount(); left > 0; --left)
      (owner.*add)(ReadRecord<VORNString>(wire.in));
  } else {
    const int count = Fetch(&owner, &VORNVisualizationPIDArray::GetPIDCount);
    wire(count);
    // The texts have no flags. An ID that cannot be fetched still sends the fallback of Fetch,
    // which keeps the number of texts equal to the count that the reader relies on.
    for (int i = 0; i < count; ++i) wire(Fetch(&owner, &VORNVisualizationPIDArray::GetPID, i));
  }
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationPIDArray, VORNDefaultVisualizationPIDArray>& pids) {
  using To = VORNDefaultVisualizationPIDArray;
  PIDList(wire, pids, &To::AddPID);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationCamera, VORNDefaultVisualizationCamera>& camera) {
  using From = VORNVisualizationCamera;
  using To = VORNDefaultVisualizationCamera;
  using Type = From::VORNVisualizationCameraType;
  // The type goes first because it tells the reader which number follows, an angle or a zoom, so
  // that number needs no flag. For any other type no number is sent and no projection is set.
  Type type = Fetch(&camera, &From::GetCameraType);
  wire(type);
  if (type == Type::Perspective) {
    float angle = Fetch(&camera, &From::GetPerspectiveViewAngle);
    wire(angle);
    if constexpr (Wire::kReading) camera.SetPerspectiveCamera(angle);
  } else if (type == Type::Orthographic) {
    // An orthographic camera that gives no zoom sends 1.0, and the reader sets that as if it had
    // been given.
    float zoom = Ask(&camera, &From::GetOrthographicZoomFactor).value_or(1.0F);
    wire(zoom);
    if constexpr (Wire::kReading) camera.SetOrthographicCamera(zoom);
  }
  Optional(wire, camera, &From::GetCameraName, &To::SetCameraName);
  Optional(wire, camera, &From::GetOrientation, &To::SetOrientation);
}

template <class Wire>
void Transfer(Wire& wire, Side<Wire, VORNVisualizationView, VORNDefaultVisualizationView>& view) {
  using From = VORNVisualizationView;
  using To = VORNDefaultVisualizationView;
  Optional(wire, view, &From::GetDisplayName, &To::SetDisplayName);
  MechanicalID(wire, view);
  Optional(wire, view, &From::GetIsHidden, &To::SetIsHidden);
  Optional(wire, view, &From::GetPID, &To::SetPID);
  Optional(wire, view, &From::GetViewAxis, &To::SetViewAxis);
  if constexpr (Wire::kReading) {
    // The writer sends the IDs as a PID array object, while the reader adds them to the view one
    // at a time. Both agree on the wire because the record of a PID array is nothing but its
    // PIDList: two IDs travel as true, 2, first text, second text.
    if (wire.Flag()) PIDList(wire, view, &To::AddAnnotationPID);
  } else {
    wire.Object(Fetch(&view, &From::GetAnnotationPIDs));
  }
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationCapture, VORNDefaultVisualizationCapture>& capture) {
  using From = VORNVisualizationCapture;
  using To = VORNDefaultVisualizationCapture;
  Optional(wire, capture, &From::GetDisplayName, &To::SetDisplayName);
  MechanicalID(wire, capture);
  Optional(wire, capture, &From::GetIsHidden, &To::SetIsHidden);
  Optional(wire, capture, &From::GetPID, &To::SetPID);
  Optional(wire, capture, &From::GetIsActive, &To::SetIsActive);
  TextUnlessEmpty(wire, capture, &From::GetHiddenText, &To::SetHiddenText);
  Optional(wire, capture, &From::GetClippingPlane, &To::SetClippingPlane);
  Part<VORNDefaultVisualizationCamera>(wire, capture, &From::GetCamera, &To::SetCamera);
  Part<VORNDefaultVisualizationPIDArray>(wire, capture, &From::GetAnnotationPIDs,
                                         &To::SetAnnotationPIDs);
  Part<VORNDefaultVisualizationPIDArray>(wire, capture, &From::GetZNTCGPIDs, &To::SetZNTCGPIDs);

  bool manages_geometry = capture.GetManagesGeometry();
  wire(manages_geometry);
  // The bodies travel only for a capture that manages geometry; otherwise a body list it may have
  // is not sent. As the record ends here, a field placed below would be missing for all other
  // captures.
  if (!manages_geometry) return;
  if constexpr (Wire::kReading) {
    capture.SetManagesGeometry(true);
    // The optional takes in the flag and the list that the writer sends separately below. A null
    // list leaves SetBodyPIDs uncalled, while an empty one is still passed on.
    const auto bodies = ReadRecord<std::optional<std::vector<VORNPersistentID>>>(wire.in);
    if (bodies) capture.SetBodyPIDs(&*bodies);
  } else if (const auto* bodies = Fetch(&capture, &From::GetBodyPIDs);
             wire.Flag(bodies != nullptr)) {
    wire(*bodies);
  }
}

namespace {

/// A material of the scene's own list, which travels without its textures.
template <class Wire>
void SceneMaterial(
    Wire& wire, Side<Wire, VORNVisualizationMaterial, VORNDefaultVisualizationMaterial>& material) {
  using From = VORNVisualizationMaterial;
  using To = VORNDefaultVisualizationMaterial;
  // An empty name or ID is sent as absent. The fields also stand in another order than in the
  // Transfer for materials of attributes, so one record cannot be read as the other.
  TextUnlessEmpty(wire, material, &From::GetName, &To::SetName);
  Optional(wire, material, &From::GetAmbientColor, &To::SetAmbientColor);
  Optional(wire, material, &From::GetBump, &To::SetBump);
  Optional(wire, material, &From::GetDiffuseColor, &To::SetDiffuseColor);
  Optional(wire, material, &From::GetEmissiveColor, &To::SetEmissiveColor);
  TextUnlessEmpty(wire, material, &From::GetID, &To::SetID);
  Optional(wire, material, &From::GetNormalMap, &To::SetNormalMap);
  Optional(wire, material, &From::GetReflectionColor, &To::SetReflectionColor);
  Optional(wire, material, &From::GetShininess, &To::SetShininess);
  Optional(wire, material, &From::GetSpecularColor, &To::SetSpecularColor);
  Optional(wire, material, &From::GetTransparencyColor, &To::SetTransparencyColor);
}

/// Views and captures have no flag of their own, so those that cannot be fetched are not counted.
template <class Iter, class Array, class Item>
void WriteList(Writer& wire, const std::unique_ptr<Iter>& items,
               VORNResult (Array::*get_at)(int, Item*&) const) {
  // Null items send only a false flag. Otherwise the entries are collected first, because the
  // count must go out before them: with three views of which the second cannot be fetched, the
  // count is 2 and two records follow. The collected pointers are borrowed, so items must live
  // until the loop ends.
  if (!wire.Flag(items != nullptr)) return;
  std::vector<const Item*> fetched;
  for (int i = 0, count = items->GetCount(); i < count; ++i) {
    if (const Item* item = Fetch(items->GetArray(), get_at, i)) fetched.push_back(item);
  }
  wire(static_cast<int>(fetched.size()));
  for (const Item* item : fetched) Transfer(wire, *item);
}

template <class Item, class Array, class Handle>
VORNReferenceHandle<Array> ReadList(Reader& wire, VORNResult (Array::*add)(const Handle&)) {
  const auto array = VORNMakeHolder<Array>();
  // Record reads no flag, which matches the direct Transfer call in WriteList. The result of the
  // add call is ignored, and since the record has been consumed by then, reading goes on at the
  // right place either way.
  for (int left = wire.in.ReadCount(); left > 0; --left) Call(array, add, wire.Record<Item>());
  return array;
}

void WriteMaterials(Writer& wire, const std::unique_ptr<VORNKelVizMaterialIterImpl>& materials) {
  if (!wire.Flag(materials != nullptr)) return;
  const int count = materials->GetCount();
  wire(count);
  for (int i = 0; i < count; ++i) {
    const auto material =
        Fetch(materials->GetArray(), &VORNVisualizationMaterialArray::GetMaterial, i);
    // Unlike views and captures, a missing material keeps its turn in the count and sends a false
    // flag. For three materials without the second, the stream holds 3, true, record, false, true,
    // record.
    if (wire.Flag(material.IsValid())) SceneMaterial(wire, *material);
  }
}

VORNVisualizationMaterialArrayHandle ReadMaterials(Reader& wire) {
  const auto materials = VORNMakeHolder<VORNDefaultVisualizationMaterialArray>();
  for (int left = wire.in.ReadCount(); left > 0; --left) {
    // The loop still counts this turn, but nothing is added, so the materials after a missing one
    // move up by one index.
    if (!wire.Flag()) continue;
    const auto material = VORNMakeHolder<VORNDefaultVisualizationMaterial>();
    SceneMaterial(wire, *material);
    materials->Add(material);
  }
  return materials;
}

/// The sphere as the data gives it, then the root's whole volume, which has it again.
void WriteBounds(Writer& wire, const VORNKelVizDataImpl& data,
                 const VORNVisualizationSceneGraphNode& root) {
  float center[3] = {};
  float radius = 0;
  if (wire.Flag(data.GetBoundingSphere(center, radius))) wire(center, radius);
  wire.Object(Fetch(&root, &VORNVisualizationSceneGraphNode::GetBoundingVolume));
}

VORNVisualizationBoundingVolumeHandle ReadBounds(Reader& wire) {
  float center[3] = {};
  float radius = 0;
  const bool has_sphere = wire.Flag();
  // The sphere must be read even if no volume follows, or the next read would start in the middle
  // of it.
  if (has_sphere) wire(center, radius);
  const auto volume = wire.Object<VORNDefaultVisualizationBoundingVolume>();
  // Set last, so the separately sent sphere replaces the one from the volume's own record. Without
  // a volume there is nothing to hold the sphere and it is dropped.
  if (volume && has_sphere) volume->SetBoundingSphere(center, radius);
  return volume;
}

void WriteData(Writer& wire, const VORNKelVizDataImpl& data) {
  const VORNVisualizationSceneGraphNodeHandle root = data.GetSceneRootHandle();
  // The root is flagged twice, here for its bounds and again before the scene, as views and
  // captures lie between the two blocks.
  if (wire.Flag(root.IsValid())) WriteBounds(wire, data, *root);
  if (unsigned short r, g, b; wire.Flag(data.GetBackgroundRGBColor(r, g, b))) wire(r, g, b);
  // The iterator getters return raw pointers, and the unique_ptr releases each iterator once its
  // list is written.
  WriteList(wire, std::unique_ptr<VORNKelVizViewIterImpl>(data.GetViewIterator()),
            &VORNVisualizationViewArray::GetView);
  WriteList(wire, std::unique_ptr<VORNKelVizCaptureIterImpl>(data.GetCaptureIterator()),
            &VORNVisualizationCaptureArray::GetCapture);
  if (wire.Flag(root.IsValid())) WriteScene(wire.out, *root);
  WriteMaterials(wire, std::unique_ptr<VORNKelVizMaterialIterImpl>(data.GetMaterialIterator()));
  wire(data.GetUnits());
}

void ReadData(Reader& wire, VORNKelVizDataImpl& data) {
  // The bounds arrive before the scene they belong to, so they are held here until the root
  // exists. A block whose flag is false leaves in data what it held before the call.
  const auto bounds = wire.Flag() ? ReadBounds(wire) : nullptr;
  if (wire.Flag()) {
    const auto [r, g, b] = ReadRecord<std::array<unsigned short, 3>>(wire.in);
    data.SetBackGroundColor(r, g, b);
  }
  if (wire.Flag()) {
    const auto views =
        ReadList<VORNDefaultVisualizationView>(wire, &VORNDefaultVisualizationViewArray::AddView);
    data.SetViews(new VORNKelVizViewIterImpl(views));
  }
  if (wire.Flag()) {
    const auto captures = ReadList<VORNDefaultVisualizationCapture>(
        wire, &VORNDefaultVisualizationCaptureArray::AddCapture);
    data.SetCaptures(new VORNKelVizCaptureIterImpl(captures));
  }
  if (wire.Flag()) {
    const auto root = ReadScene(wire.in);
    // Both root flags come from the same handle, so a scene that arrives has had its bounds block
    // read. The bounds can still be null if the root had no volume.
    root->SetBoundingVolume(bounds);
    data.SetSceneRoot(new VORNKelVizNodeImpl(root));
  }
  if (wire.Flag()) data.SetMaterials(new VORNKelVizMaterialIterImpl(ReadMaterials(wire)));
  // The units have no flag and are read in every case.
  data.SetUnits(ReadRecord<VORNUnit>(wire.in));
}

}  // namespace
}  // namespace vornkel::viz

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelVizImportResultImpl& result) {
  // The data and the path each have a flag, though a result is never without them.
  vornkel::viz::Writer wire(out);
  wire(true);
  vornkel::viz::WriteData(wire, *result.GetVisualizationData());
  // The true is the flag that the reader's optional text expects in front of the path.
  wire(true, result.GetLogFilePath()->GetManagedString());
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelVizImportResultImpl& result) {
  vornkel::viz::Reader wire(in);
  // A false flag ends the read at once and leaves the result as it was.
  if (!wire.Flag()) return in;

  // The result changes only once the whole record has arrived.
  VORNKelVizDataImpl data = *result.data_;
  vornkel::viz::ReadData(wire, data);
  const auto log_file_path = vornkel::ReadRecord<std::optional<VORNString>>(in);
  *result.data_ = data;
  if (log_file_path) result.log_file_path_ = new VORNKelString(*log_file_path);
  return in;
}
