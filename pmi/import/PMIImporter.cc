/*
 * Carries the PMI of a source document into the store, in passes over its annotation sets. The
 * annotation pass first lists where each annotation belongs, as a view and a slot, and then
 * imports the places in that order, though a datum reference may pull a later place forward. Two
 * indexes serve the lookups: one leads to listed places, the other to annotations already
 * registered in the store. A set, view or annotation that cannot be read is passed over, and its
 * failure goes into the result.
 */
#include <utility>

#include <VORNBase/LocalNumericLocaleOverride.h>
#include <VORNBase/Messages.h>
#include <VORNKel/PMIImporter.h>
#include <VORNVeltrax/Converter.h>

// The member keeps its earlier value unless the query succeeds and yields an option. A successful
// query without an option still counts as success.
VORNResult VORNKelPMIImporter::ProcessUserOptions() {
  const VORNOption* option = nullptr;
  const VORNResult result = GetUserOption(VORNOptionName::PreservePMIMode, option);
  return result.IsSuccess() && option ? option->GetValue(preserve_) : result;
}

VORNResult VORNKelPMIImporter::SetExporterOptions(VORNExportRepresentation* exporter) {
  return exporter ? exporter->SetOption("UsePIDAsLinkedEntity", true) : VORNResult::Failure;
}

VORNResult VORNKelPMIImporter::DoImport(VORNExportRepresentation* exporter) {
  if (SetExporter(exporter).IsFailure()) return VORNResult::Failure;
  store_ = GetPMIDataImplA();
  if (!store_) return VORNResult::Failure;
  // Has to come before the passes, because lengths are multiplied by this factor as they are
  // imported. Without a context the factor keeps its earlier value.
  if (const VORNConverter* context = GetTranslationContext()) context->GetScaleFactor(unit_factor_);

  int count = 0;
  VORNResult result = GetExporter()->GetAnnotationSetCount(count);
  if (result.IsFailure()) return result;
  store_->SetAnnotationSetCount(count);

  // A tolerance may refer to a datum of any view, and a capture to any annotation. So all views
  // come before the first annotation, and all annotations before the first capture.
  for (int i = 0; i < count; ++i) result |= ImportSetAt(i);
  result |= ImportAnnotations(count);
  for (int i = 0; i < count; ++i) result |= ImportSetCaptures(i);

  if (preserve_) result |= DoNativeImportA(exporter);
  return result;
}

// Goes by the same flag as the native import at the end of DoImport, so the flag must not change
// between the two calls.
VORNResult VORNKelPMIImporter::DoPostProcess() {
  return preserve_ ? DoNativePostProcessA() : VORNResult::Success;
}

VORNResult VORNKelPMIImporter::ImportSetAt(int index) {
  VORNIdentifier id;
  VORNResult result = GetExporter()->GetAnnotationSet(index, id);
  if (result.IsFailure()) {
    VORNError::Printf("Annotation set %d could not be obtained.", index);
    return result;
  }
  return result &= ImportAnnotationSet(id, *store_->GetOrCreateAnnotationSet(index));
}

VORNResult VORNKelPMIImporter::ImportAnnotationSet(const VORNIdentifier& id,
                                                   VORNKelPMIAnnotationSet& set) {
  VORNPMIExporter& source = *GetExporter();
  VORNString name;
  source.GetSetName(id, name);
  set.SetName(name);

  VORNString standard;
  // The set's name stands in only when the source answers that it has no standard; after other
  // failures the string is stored as it is.
  if (source.GetSetStandard(id, standard) == VORNResult::NotAvailable) standard = name;
  set.SetStandard(standard);

  bool hidden = false;
  source.IsHidden(id, hidden);
  set.SetHiddenFlag(hidden);

  int count = 0;
  VORNResult result = source.GetViewCount(id, count);
  // A failed count is treated as zero, so the loop is skipped, while the failure itself stays in
  // the result.
  if (result.IsFailure()) count = 0;
  set.SetViewCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier view;
    const VORNResult found = source.GetView(id, i, view);
    result &= found;
    if (found.IsSuccess()) {
      // Source view i goes into slot i, even after an unreadable one. ListAnnotations relies on
      // this when it pairs the views again.
      result &= ImportAnnotationView(view, *set.GetOrCreateAnnotationView(i));
    } else {
      VORNError::Printf("Annotation view %d could not be obtained.", i);
    }
  }
  return result &= ImportAnnotationSetGeometry(id, set);
}

VORNResult VORNKelPMIImporter::ImportAnnotationView(const VORNIdentifier& id,
                                                    VORNKelPMIAnnotationView& view) {
  // The number is raised before use and runs on across sets: after a first set with two views, the
  // first view of the next set is number 3.
  ImportPMIObjectAttributes(id, view, "View", ++view_count_);

  VORNPMIAxis axis;
  GetExporter()->GetViewAxis(id, axis);
  view.SetAxis(axis.origin.data(), axis.first_direction.data(), axis.second_direction.data());

  int count = 0;
  const VORNResult result = GetExporter()->GetAnnotationCount(id, count);
  if (result.IsSuccess()) view.SetAnnotationCount(count);
  return result;
}

VORNResult VORNKelPMIImporter::ImportAnnotations(int set_count) {
  const VORNLocalNumericLocaleOverride fixed_locale;

  // With the places known beforehand, a datum reference finds its datum without a search.
  places_.clear();
  // The index holds positions in places_, so the two must be emptied together.
  place_index_.Clear();
  VORNResult result;
  for (int i = 0; i < set_count; ++i) {
    VORNKelPMIAnnotationSet& set = *store_->GetOrCreateAnnotationSet(i);
    VORNIdentifier id;
    const VORNResult found = GetExporter()->GetAnnotationSet(i, id);
    result &= found.IsSuccess() ? ListAnnotations(id, set) : found;
  }

  // A place that a datum reference has already pulled forward does nothing here. places_ must not
  // grow during this loop, since references into it are in use.
  for (Place& place : places_) result &= ImportAnnotationOnce(place);
  return result;
}

VORNResult VORNKelPMIImporter::ListAnnotations(const VORNIdentifier& id,
                                               VORNKelPMIAnnotationSet& set) {
  int count = 0;
  VORNResult result = GetExporter()->GetViewCount(id, count);
  for (int i = 0; i < count; ++i) {
    VORNKelPMIAnnotationView* view = set.GetOrCreateAnnotationView(i);
    VORNIdentifier view_id;
    const VORNResult found = GetExporter()->GetView(id, i, view_id);
    result &= found.IsSuccess() && view ? ListAnnotations(view_id, *view) : found;
  }
  return result;
}

VORNResult VORNKelPMIImporter::ListAnnotations(const VORNIdentifier& id,
                                               VORNKelPMIAnnotationView& view) {
  int count = 0;
  VORNResult result = GetExporter()->GetAnnotationCount(id, count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier annotation;
    const VORNResult found = GetExporter()->GetAnnotation(id, i, annotation);
    result &= found;
    if (found.IsSuccess()) {
      // Asked before the place is added. An annotation shown in two views gets two places, say 0
      // and 4, but the index keeps the first, so FindPlace answers place 0.
      const bool first = !FindPlace(annotation);
      place_index_.Reserve(place_index_.Size() + 1);
      places_.push_back({annotation, &view, i});
      if (first) place_index_.Add(annotation, static_cast<int>(places_.size()) - 1);
    } else {
      VORNError::Printf("Annotation %d could not be obtained.", i);
    }
  }
  return result;
}

// The index stores bare positions and fetches the identifiers to compare from places_. The pointer
// is good until places_ next grows or is cleared.
VORNKelPMIImporter::Place* VORNKelPMIImporter::FindPlace(const VORNIdentifier& annotation) {
  const int position = place_index_.Find(
      annotation, [this](int at) -> const VORNIdentifier& { return places_[at].annotation; });
  return position == vornkel::kNoPosition ? nullptr : &places_[position];
}

// The mark is set before the import starts, so a datum reference that leads back to a place still
// being imported ends here instead of recursing. A repeated visit answers success even if the
// first one failed; that failure went to the first caller.
VORNResult VORNKelPMIImporter::ImportAnnotationOnce(Place& place) {
  if (std::exchange(place.visited, true)) return VORNResult::Success;
  return ImportAnnotation(place.annotation, place.index, *place.view);
}

void VORNKelPMIImporter::ImportPMIObjectAttributes(const VORNIdentifier& id,
                                                   VORNKelPMIObjectData& object,
                                                   const VORNString& type_name, int number) {
  VORNPMIExporter& source = *GetExporter();
  VORNKelPMIAttributes attributes(object);

  bool hidden = false;
  if (source.IsHidden(id, hidden).IsSuccess()) attributes.SetHiddenFlag(hidden);

  VORNString name;
  VORNString root_name;
  source.GetObjectName(id, name);
  source.GetRootName(id, root_name);
  attributes.SetName(name, root_name);

  VORNString pid;
  // A missing ID is made from the type and the name, or the number if there is no name:
  // "View.Front" for a view named Front, "View.3" for an unnamed third one.
  if (source.GetPID(id, pid).IsFailure() || pid.empty()) {
    pid = type_name + "." + (name.empty() ? VORNStringFromULong(number) : name);
  }
  attributes.SetID(pid);
}

// The registry keeps the address of the annotation, which therefore has to stay where it is while
// lookups go on. The counter rises with each registration, whatever the kind, so the third
// annotation gets number 2 even if it is the first datum.
void VORNKelPMIImporter::RegisterAnnotation(const VORNIdentifier& id,
                                            VORNKelPMIAnnotationData& annotation) {
  annotation_index_.Append(
      annotations_, id, std::pair(id, &annotation),
      [this](int position) -> const VORNIdentifier& { return annotations_[position].first; });
  // Unlike views and captures, annotations are numbered from 0.
  ImportPMIObjectAttributes(id, annotation, VORNKelPMITypesUtil::AsString(annotation.GetType()),
                            annotation_count_++);
}

// Null until the annotation is registered, even if its place is already listed.
VORNKelPMIAnnotationData* VORNKelPMIImporter::FindAnnotation(const VORNIdentifier& id) const {
  const int position = annotation_index_.Find(
      id, [this](int at) -> const VORNIdentifier& { return annotations_[at].first; });
  return position == vornkel::kNoPosition ? nullptr : annotations_[position].second;
}
