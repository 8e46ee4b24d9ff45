/*
 * Receives a converted part and afterwards serves its scene. On import, the document creates an
 * importer for each supported type, and these fill its model and the stores of its result. On
 * export it offers only a visualization, generated from the facets in the model. The model is
 * shared with the container in the result, so the bodies can outlive the document.
 */
#include "backend/modeler/TargetDocument.h"

#include <VORNKel/MappingDataImpl.h>
#include <VORNVeltrax/RepLinker.h>

namespace vornkel::modeler {
namespace {

struct Importer {
  VORNRepType type;
  VORNImportRepresentation* (*create)(TargetDocument& target);
};

// The one list of what can be imported: both the supported types and the creation of importers
// follow it, so a new entry here serves both.
constexpr Importer kImporters[] = {
    {VORNRepType::BRep, NewBRepImporter},
    {VORNRepType::DocumentFeature, NewDocFeatureImporter},
    {VORNRepType::Manufacturing, NewManufacturingImporter},
    {VORNRepType::PMI, NewPMIImporter},
};

VORNUseCountedHolder<Model> NewModel() {
  auto model = VORNMakeHolder<Model>();
  // The kernel is fixed when the model is made; the document's type name is later taken from the
  // model, not from the active kernel.
  model->kernel = VORNQ9System::GetSystemType();
  model->unit = DefaultUnit();
  return model;
}

}  // namespace

TargetDocument::TargetDocument() : TargetDocument(NewModel(), VORNKelPartImportResult()) {}

// `model` must not be null, since its unit is read for the base before any member is set.
TargetDocument::TargetDocument(const VORNUseCountedHolder<Model>& model,
                               const VORNKelPartImportResult& result)
    : VORNDocument(/*for_reading=*/false, /*for_writing=*/true, model->unit),
      model_(model),
      result_(result) {
  // The container gets a plain pointer and gives back its reference through this callback. That
  // makes two references with the one in `model_`, so whichever goes last frees the model.
  result_.SetImportedBrepContainer(kModelContainerKind, model_.get(),
                                   [](void* held) { static_cast<Model*>(held)->Release(); });
  // The container's own reference, taken only once there is a container to give it back.
  model_->AddRef();
  // Also a part without bodies has PMI and features to record.
  result_.GetMappingDataImpl()->InitializeMappingData(0);
}

VORNResult TargetDocument::GetType(VORNString& type) const {
  type = VORNQ9System::GetSystemName(model_->kernel);
  return VORNResult::Success;
}

// The unit is kept twice, and both must agree: the scene reads the model's, while the base has its
// own. Coordinates already in the model are not converted.
VORNResult TargetDocument::SetUnit(const VORNUnit& unit) {
  model_->unit = unit;
  return VORNDocument::SetUnit(unit);
}

bool TargetDocument::GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const {
  // The class name shows that the pointer is an `Entity`; an identifier from elsewhere may point
  // at another type. On false, `id` is left untouched.
  if (!entity.IsValid() || entity.GetClassName() != kEntityClassName) return false;
  id = model_->GetPersistentID(*static_cast<const Entity*>(entity.GetEntity()));
  return true;
}

VORNResult TargetDocument::GetSupportedExportRepTypes(VORNRepTypes& types) const {
  types.Add(VORNRepType::Visualization);
  return VORNResult::Success;
}

VORNResult TargetDocument::GetNorvaneExportRep(VORNRepType type,
                                               VORNExportRepresentation*& exporter) {
  if (type != VORNRepType::Visualization) return VORNResult::NotHandled;
  exporter = NewSceneExporter(*this, *model_);
  return VORNResult::Success;
}

VORNResult TargetDocument::GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                                      VORNRepTypes& types) const {
  // Keeps what is both offered and in the table: of BRep and Visualization, only BRep is added.
  for (const Importer& importer : kImporters) {
    if (offered.Contains(importer.type)) types.Add(importer.type);
  }
  return VORNResult::Success;
}

VORNResult TargetDocument::AddConstructionGeometry(const VORNIdentifier& source,
                                                   VORNRepresentation& maker,
                                                   VORNIdentifier& target) {
  if (!source.IsValid()) return VORNResult::Failure;
  Entity& entity = model_->construction_geometry.emplace_back();
  // Counts up before use, so after a last tag of 41 the entity gets 42. New entities must draw on
  // this counter to keep tags unique within the model.
  entity.tag = ++model_->last_tag;
  // The type is the source's, but the class name is this model's, which `GetPersistentID` requires
  // before it reads the entity.
  target = VORNIdentifier(&entity, source.GetType(), &maker, kEntityClassName);

  VORNDefaultRepLinker* linker = nullptr;
  GetRepLinker(linker, /*create=*/true);
  // The link's outcome is the method's result. The entity stays in the model even if linking
  // fails.
  return linker->AddLink(source, target);
}

VORNResult TargetDocument::GetNorvaneImportRep(VORNRepType type,
                                               VORNImportRepresentation*& importer) {
  for (const Importer& known : kImporters) {
    if (known.type == type) {
      importer = known.create(*this);
      return VORNResult::Success;
    }
  }
  return VORNResult::NotHandled;
}

}  // namespace vornkel::modeler
