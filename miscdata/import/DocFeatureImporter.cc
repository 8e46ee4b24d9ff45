#include <algorithm>
#include <array>

#include <VORNAssemblyRep/ComponentTransform.h>
#include <VORNBase/LocalNumericLocaleOverride.h>
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNKel/DocFeatureImporter.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Events.h>
#include <VORNVeltrax/RepLinker.h>

#include "miscdata/model/Properties.h"

namespace {

using Source = VORNDocumentFeatureExporter;
using Store = VORNKelMiscDataImpl;

constexpr int kNoLayer = -1;

/// What a count query of the source answers; 0 when it fails.
template <class Query, class... Owner>
int Count(Source& source, Query query, const Owner&... owner) {
  int count = 0;
  return (source.*query)(owner..., count).IsSuccess() ? std::max(count, 0) : 0;
}

/// What a count query gives, even when it fails: a source that could read only some members of a
/// set still lists those.
template <class Query, class Owner>
int CountGiven(Source& source, Query query, const Owner& owner) {
  int count = 0;
  (source.*query)(owner, count);
  return count;
}

/// A fraction as a channel, truncated. What does not fit, at either end, gives the full channel.
unsigned ToChannel(double fraction) {
  constexpr unsigned kFull = 255;
  const double channel = fraction * kFull;
  return channel > -1 && channel < kFull ? static_cast<unsigned>(channel) : kFull;
}

void SetPlacement(const VORNAssemblyComponentTransform& placement, double unit_factor,
                  VORNKelMiscWCS& wcs) {
  const auto values = [](const VORNPoint3D& point) {
    return std::array{point.x, point.y, point.z};
  };
  wcs.SetAxis(values(placement.GetTranslation() * unit_factor).data(),
              values(placement.GetAxis(0)).data(), values(placement.GetAxis(1)).data(),
              values(placement.GetAxis(2)).data());
}

void ReadAttributes(VORNAttributeExporter& attributes, const VORNIdentifier& system,
                    VORNKelMiscWCS& wcs) {
  if (double rgba[4] = {}; attributes.GetColor(system, rgba).IsCompleteSuccess()) {
    wcs.SetColor(ToChannel(rgba[0]), ToChannel(rgba[1]), ToChannel(rgba[2]),
                 ToChannel(std::max(rgba[3], 0.0)));
  }
  int layer = kNoLayer;
  VORNString name, identifier;
  bool show = true;
  attributes.GetLayer(system, layer);
  attributes.GetName(system, name);
  attributes.GetId(system, identifier);
  attributes.GetShow(system, show);
  wcs.SetAttributes(identifier, name, show, layer);
}

void ReadAppearance(Source& source, VORNKelMiscLayerData& layer) {
  const int id = layer.GetID();
  if (VORNString name; source.GetLayerName(id, name).IsSuccess()) layer.SetName(name);
  if (unsigned short red = 0, green = 0, blue = 0;
      source.GetLayerRGBColor(id, red, green, blue).IsSuccess()) {
    layer.SetRGBColor(red, green, blue);
  }
  if (unsigned short alpha = 0; source.GetLayerAlpha(id, alpha).IsSuccess()) layer.SetAlpha(alpha);
}

void ReadLayerFilter(Source& source, const VORNIdentifier& source_filter,
                     VORNKelMiscLayerFilter& filter) {
  VORNString name;
  bool current = false;
  int type = static_cast<int>(VORKelMiscLayerFilterType::Other);
  source.GetLayerFilterName(source_filter, name);
  source.GetIsLayerFilterCurrent(source_filter, current);
  source.GetLayerFilterType(source_filter, type);
  filter.SetAttributes(name, VORKelMiscLayerFilterType{type}, current);

  const int count = CountGiven(source, &Source::GetNumberOfLayersInLayerFilter, source_filter);
  for (int i = 0; i < count; ++i) {
    int id = kNoLayer;
    source.GetIthLayerInLayerFilter(source_filter, i, id);
    filter.AddLayer(id);
  }
}

/// User properties and note parameters have one shape under two sets of names.
template <class List>
struct PropertyListKind {
  decltype(&Source::GetNumberOfNotes) count_lists;
  decltype(&Source::GetIthNote) get_list;
  decltype(&Source::GetNameOfNote) get_name;
  decltype(&Source::GetNumberOfParametersInNote) count_entries;
  decltype(&Source::GetIthParameterFromNote) get_entry;
  decltype(&Source::GetParameterInfo) get_info;

  void (Store::*set_list_count)(int);
  List* (Store::*get_or_create_list)(int);
  void (List::*set_entry_count)(int);
  void (List::*set_entry)(int, const VORNKelMiscPropertyData&);
};

constexpr PropertyListKind<VORNKelMiscUserProperties> kUserProperties{
    &Source::GetNumberOfUserProperties,
    &Source::GetIthUserProperties,
    &Source::GetNameOfUserProperties,
    &Source::GetNumberOfUserProperty,
    &Source::GetIthUserProperty,
    &Source::GetUserPropertyInfo,
    &Store::SetUserPropertiesCount,
    &Store::GetOrCreateUserProperties,
    &VORNKelMiscUserProperties::SetPropertyCount,
    &VORNKelMiscUserProperties::SetProperty,
};

constexpr PropertyListKind<VORNKelMiscNoteParameters> kNoteParameters{
    &Source::GetNumberOfNotes,
    &Source::GetIthNote,
    &Source::GetNameOfNote,
    &Source::GetNumberOfParametersInNote,
    &Source::GetIthParameterFromNote,
    &Source::GetParameterInfo,
    &Store::SetNoteParametersCount,
    &Store::GetOrCreateNoteParameters,
    &VORNKelMiscNoteParameters::SetParameterCount,
    &VORNKelMiscNoteParameters::SetParameter,
};

template <class List>
void ReadPropertyList(const PropertyListKind<List>& kind, Source& source,
                      const VORNIdentifier& source_list, List& list) {
  VORNString list_name;
  const bool named = (source.*kind.get_name)(source_list, list_name).IsSuccess();
  list.SetName(list_name);
  if (!named) return;

  const int count = Count(source, kind.count_entries, source_list);
  (list.*kind.set_entry_count)(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier entry;
    if ((source.*kind.get_entry)(source_list, i, entry).IsFailure() || !entry.IsValid()) continue;
    VORNString name, value;
    int type = 0;
    (source.*kind.get_info)(entry, name, value, type);
    (list.*kind.set_entry)(i, vornkel::MakeSourceProperty(name, value, type));
  }
}

template <class List>
void ImportPropertyLists(const PropertyListKind<List>& kind, Source& source, Store& store) {
  const int count = Count(source, kind.count_lists);
  if (count == 0) return;
  (store.*kind.set_list_count)(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier list;
    if ((source.*kind.get_list)(i, list).IsFailure() || !list.IsValid()) continue;
    ReadPropertyList(kind, source, list, *(store.*kind.get_or_create_list)(i));
  }
}

}  // namespace

VORNResult VORNKelDocFeatureImporter::ProcessUserOptions() {
  const VORNDocument* document = GetDocument();
  if (!document || !document->GetTranslationContext()) return VORNResult::NoDocument;

  const VORNOption* option = nullptr;
  const VORNResult result = document->GetUserOption(
      VORNString("Miscellaneous.Writer.") + VORNOptionName::PreserveMiscMode, option);
  return option ? option->GetValue(preserve_) : result;
}

VORNResult VORNKelDocFeatureImporter::DoImport(VORNExportRepresentation* exporter) {
  if (!exporter || exporter->GetType() != VORNRepType::DocumentFeature) return VORNResult::Failure;
  source_ = static_cast<Source*>(exporter);
  store_ = GetMiscDataImplA();
  if (!store_) return VORNResult::Failure;

  {
    const VORNLocalNumericLocaleOverride decimal_point;
    ImportWCS();
    ImportSelectionSets();
    ImportLayers();
    ImportLayerFilters();
    ImportGroups();
    ImportUserProperties();
  }
  ImportMaterials();  // In the host's locale.
  {
    const VORNLocalNumericLocaleOverride decimal_point;
    ImportNoteParameters();
    ImportSymmetryData();
    ImportDisplaySets();
  }
  if (preserve_) DoNativeImportA(exporter);
  return VORNResult::Success;
}

VORNResult VORNKelDocFeatureImporter::DoPostProcess() {
  const VORNResult result = preserve_ ? DoNativePostProcessA() : VORNResult::Success;
  UpdateConversionSummary();
  return result;
}

VORNResult VORNKelDocFeatureImporter::GetTagIdsCreatedFromA(
    VORNRepLinker& linker, const VORNIdentifier& source, VORNDynamicArray<VORNPersistentID>& ids) {
  VORNIdentifiers targets;
  VORNResult result = linker.GetEntitiesCreatedFrom(source, targets);
  if (result.IsFailure()) return result;
  for (const VORNIdentifier& target : targets) {
    if (VORNPersistentID id; target.GetPersistentID(id)) {
      ids.push_back(id);
    } else {
      result |= VORNResult::Failure;
    }
  }
  return result;
}

void VORNKelDocFeatureImporter::ImportWCS() {
  VORNAttributeExporter* attributes = GetSourceAttributes();
  const int count = attributes ? Count(*source_, &Source::GetNumberOfReferenceAxisSystems) : 0;
  if (count == 0) return;
  double unit_factor = 1;
  if (const VORNConverter* context = source_->GetTranslationContext()) {
    context->GetScaleFactor(unit_factor);
  }

  store_->SetWCSCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier system;
    double transform[12] = {};
    double scale = 1;
    VORNResult result = source_->GetReferenceAxisSystemAt(i, system);
    if (system.IsValid()) {
      result &= source_->GetTransformFromReferenceAxisSystem(system, transform, scale);
    }

    VORNKelMiscWCS* wcs = nullptr;
    if (system.IsValid() && result.IsSuccess()) {
      wcs = store_->GetOrCreateWCS(i);
      SetPlacement({transform, scale}, unit_factor, *wcs);
      bool active = false;
      result = source_->GetStateFromReferenceAxisSystem(system, active);
      if (result.IsSuccess()) wcs->SetActiveState(active);
      ReadAttributes(*attributes, system, *wcs);
    }
    VORNEndTranslateEntityEvent::Fire(
        result, system, {wcs, Source::VORNDocumentFeatureTypeReferenceAxisSystem, nullptr, "WCS"});
  }
}

void VORNKelDocFeatureImporter::ImportSelectionSets() {
  VORNAttributeExporter* attributes = GetSourceAttributes();
  VORNRepLinker* linker = GetTargetLinker();
  const int count = attributes && linker ? Count(*source_, &Source::GetNumberOfSelectionSets) : 0;
  if (count == 0) return;

  store_->SetSelectionSetCount(count);
  for (int i = 0; i < count; ++i) {
    VORNKelMiscSelectionSet& set = *store_->GetOrCreateSelectionSet(i);
    VORNIdentifier source_set;
    VORNString name;
    bool state = false;
    source_->GetIthSelectionSet(i, source_set);
    attributes->GetName(source_set, name);
    source_->GetSelectionSetState(source_set, state);
    set.SetAttributes(name, state);

    const int entity_count =
        CountGiven(*source_, &Source::GetNoEntitiesForSelectionSet, source_set);
    for (int j = 0; j < entity_count; ++j) {
      VORNIdentifier entity;
      source_->GetIthEntityFromSelectionSet(source_set, j, entity);
      if (entity.IsValid()) set.AddEntityTags(GetTargetIDs(*linker, entity));
    }
  }
}

void VORNKelDocFeatureImporter::ImportLayers() {
  AcquireLayersFromBrepImport();
  ImportLayersFromExporter();
}

VORNResult VORNKelDocFeatureImporter::AcquireLayersFromBrepImport() {
  return VORNResult::NotHandled;
}

VORNResult VORNKelDocFeatureImporter::ImportLayersFromExporter() {
  if (!source_ || !store_) return VORNResult::Failure;
  const int count = Count(*source_, &Source::GetNumberOfLayers);
  if (count == 0) return VORNResult::Success;

  int current = 0;
  const bool names_current = source_->GetCurrentLayer(current).IsSuccess() && current > kNoLayer;
  if (names_current) store_->SetLayerCurrent(current);
  const auto is_current = [&](int id) {
    bool state = false;
    return names_current ? id == current : source_->GetLayerState(id, state).IsSuccess() && state;
  };

  store_->SetLayerCount(count);
  for (int i = 0; i < count; ++i) {
    int id = kNoLayer;
    if (source_->GetIthLayer(i, id).IsFailure()) continue;
    VORNKelMiscLayerData* layer = store_->GetOrCreateLayer(i, id, /*by_id=*/true);
    if (!layer) continue;

    ReadAppearance(*source_, *layer);
    if (is_current(id)) {
      layer->SetIsCurrent(true);
      store_->SetLayerCurrent(id);
    }
    if (layer->GetEntityCount() == 0) ImportLayerEntities(*layer);
  }
  return VORNResult::Success;
}

void VORNKelDocFeatureImporter::ImportLayerEntities(VORNKelMiscLayerData& layer) {
  const VORNRepLinker* linker = GetTargetLinker();
  const int count =
      linker ? CountGiven(*source_, &Source::GetNumberOfEntitiesInLayer, layer.GetID()) : 0;
  for (int i = 0; i < count; ++i) {
    VORNIdentifier entity;
    if (source_->GetIthEntityInLayer(layer.GetID(), i, entity).IsFailure()) continue;
    // An entity that was not translated is listed under the ID that it has in the source.
    VORNIdentifiers members;
    if (linker->GetEntitiesCreatedFrom(entity, members).IsFailure()) members = {entity};
    for (const VORNIdentifier& member : members) {
      if (VORNPersistentID id; member.GetPersistentID(id)) layer.AddEntity(id);
    }
  }
}

void VORNKelDocFeatureImporter::ImportLayerFilters() {
  const int count = Count(*source_, &Source::GetNumberLayerFilters);
  if (count == 0) return;
  store_->SetLayerFilterCount(count);
  for (int i = 0; i < count; ++i) {
    if (VORNIdentifier filter; source_->GetIthLayerFilter(i, filter).IsSuccess()) {
      ReadLayerFilter(*source_, filter, *store_->GetOrCreateLayerFilter(i));
    }
  }
}

void VORNKelDocFeatureImporter::ImportGroups() {
  VORNRepLinker* linker = GetTargetLinker();
  const int count = linker ? Count(*source_, &Source::GetNumberOfGroups) : 0;
  if (count == 0) return;

  store_->SetGroupCount(count);
  for (int i = 0; i < count; ++i) {
    VORNKelMiscGroup& group = *store_->GetOrCreateGroup(i);
    VORNIdentifier source_group;
    if (source_->GetIthGroup(i, source_group).IsFailure() || !source_group.IsValid()) continue;

    const int member_count = Count(*source_, &Source::GetNoEntitiesInGroup, source_group);
    for (int j = 0; j < member_count; ++j) {
      VORNIdentifier member;
      if (source_->GetIthEntityFromGroup(source_group, j, member).IsSuccess() && member.IsValid() &&
          !source_->IsGroup(member)) {
        group.AddEntityTags(GetTargetIDs(*linker, member));
      }
    }
  }
}

void VORNKelDocFeatureImporter::ImportUserProperties() {
  ImportPropertyLists(kUserProperties, *source_, *store_);
}

void VORNKelDocFeatureImporter::ImportNoteParameters() {
  ImportPropertyLists(kNoteParameters, *source_, *store_);
}

void VORNKelDocFeatureImporter::ImportSymmetryData() {
  const int count = Count(*source_, &Source::GetNumberOfSymmetryData);
  if (count == 0) return;
  store_->SetSymmetryCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier element;
    int mode = 0;
    double transform[12] = {};
    if (source_->GetIthSymmetryData(i, element, mode, transform).IsFailure()) continue;
    // The source may have moved the index, even past the count.
    if (VORNKelMiscSymmetryData* symmetry = store_->GetOrCreateSymmetryData(i)) {
      *symmetry = {store_, element, VORNKelMiscSymmetryTransformMode{mode}, transform};
    }
  }
}

void VORNKelDocFeatureImporter::ImportDisplaySets() {
  const int count = Count(*source_, &Source::GetNumberOfDisplaySets);
  if (count == 0) return;
  store_->SetDisplaySetsCount(count);
  for (int i = 0; i < count; ++i) {
    Source::DisplaySet source_set;
    if (source_->GetIthDisplaySet(i, source_set).IsFailure()) continue;
    VORNKelMiscDisplaySet* set = store_->GetOrCreateDisplaySet(i);
    if (!set) continue;

    const auto& [name, entities] = source_set.first;
    set->SetName(name);
    set->SetIsActive(source_set.second);
    for (const VORNIdentifier& entity : entities) {
      if (entity.IsValid()) set->AddEntity(entity);
    }
  }
}

void VORNKelDocFeatureImporter::UpdateConversionSummary() {
  VORNDefaultImporterSummary* summary = nullptr;
  if (GetSummary(summary).IsFailure()) {
    InitializeVORNImporterSummary();
    GetSummary(summary);
  }
  if (!store_ || !store_->HasData()) return;

  summary->AddItem("Groups", store_->GetGroupCount());
  summary->AddItem("Working Coordinate Systems", store_->GetWCSCount());
  summary->AddItem("Symmetries", store_->GetSymmetryCount());
  summary->AddItem("Selection Sets", store_->GetSelectionSetCount());
  summary->AddItem("Display Sets", store_->GetDisplaySetsCount());
  summary->AddItem("Layer Filters", store_->GetLayerFilterCount());
  summary->AddItem("Layers", store_->GetLayerCount());
  summary->AddItem("Materials", store_->GetMaterialsCount());
  summary->AddItem("Note Parameters", store_->GetNoteParametersCount());
  summary->AddItem("User Properties", store_->GetUserPropertiesCount());
}

VORNAttributeExporter* VORNKelDocFeatureImporter::GetSourceAttributes() const {
  VORNAttributeExporter* attributes = nullptr;
  source_->GetAttributeExporter(attributes);
  return attributes;
}

VORNRepLinker* VORNKelDocFeatureImporter::GetTargetLinker() const {
  VORNDefaultRepLinker* linker = nullptr;
  if (VORNDocument* document = GetDocument()) document->GetRepLinker(linker, /*create=*/false);
  return linker;
}

VORNDynamicArray<VORNPersistentID> VORNKelDocFeatureImporter::GetTargetIDs(
    VORNRepLinker& linker, const VORNIdentifier& source) {
  VORNDynamicArray<VORNPersistentID> ids;
  GetTagIdsCreatedFromA(linker, source, ids);  // Even after a failure, what it found is good.
  return ids;
}
