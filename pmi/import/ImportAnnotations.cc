// How the PMI importer reads what all annotations share, and notes, roughness and datums.

#include <VORNBase/Messages.h>
#include <VORNKel/PMIImporter.h>
#include <VORNKel/QMXPMITypesUtil.h>

#include "pmi/import/Scaling.h"

namespace {

using vornkel::pmi::Scaled;
using Convert = VORNKelQMXPMITypesUtil;

VORNResult ImportTextRun(VORNPMIExporter& source, const VORNIdentifier& id, int index,
                         VORNKelPMINote& note) {
  VORNIdentifier run;
  VORNResult result = source.GetTextRun(id, index, run);
  if (result.IsFailure()) return result;

  VORNString text;
  result &= source.GetTextRunString(run, text);
  VORNPMITextAttributes look;
  source.GetTextRunAttributes(run, look);
  note.SetText(index, {text, look.font_name, Convert::From(look.font), look.flag, look.size,
                       look.styles, look.factors, look.values});
  return result;
}

}  // namespace

VORNResult VORNKelPMIImporter::ImportAnnotation(const VORNIdentifier& id, int index,
                                                VORNKelPMIAnnotationView& view) {
  if (view.IsAnnotationAlreadyCreated(index)) return VORNResult::Failure;
  auto type = VORNPMIAnnotationType::Unknown;
  VORNResult result = GetExporter()->GetAnnotationType(id, type);
  if (result.IsFailure()) return result;

  const auto fill = [&](auto* annotation, auto import) {
    result &= (this->*import)(id, *annotation);
    RegisterAnnotation(id, *annotation);
    return result;
  };
  switch (type) {
    case VORNPMIAnnotationType::Datum:
      return fill(view.GetNewDatum(index), &VORNKelPMIImporter::ImportDatum);
    case VORNPMIAnnotationType::DatumTarget:
      return fill(view.GetNewDatumTarget(index), &VORNKelPMIImporter::ImportDatumTarget);
    case VORNPMIAnnotationType::Dimension:
      return fill(view.GetNewDimension(index), &VORNKelPMIImporter::ImportDimension);
    case VORNPMIAnnotationType::GDT:
      return fill(view.GetNewGDT(index), &VORNKelPMIImporter::ImportGDT);
    case VORNPMIAnnotationType::Roughness:
      return fill(view.GetNewRoughness(index), &VORNKelPMIImporter::ImportRoughness);
    case VORNPMIAnnotationType::Note:
    case VORNPMIAnnotationType::FlagNote:
    case VORNPMIAnnotationType::PLV: {
      VORNKelPMINote* note = view.GetNewNote(index);
      note->IsFlagNote(type == VORNPMIAnnotationType::FlagNote);
      note->IsPLV(type == VORNPMIAnnotationType::PLV);
      return fill(note, &VORNKelPMIImporter::ImportNote);
    }
    default:  // The store has no place for holes, welds and balloons.
      return VORNResult::Failure;
  }
}

VORNResult VORNKelPMIImporter::ImportOwnersAndDisplay(const VORNIdentifier& id,
                                                      VORNKelPMIAnnotationData& annotation) {
  VORNResult result = ImportAnnotationOwners(id, annotation);
  result &= ImportAssociateOwners(id, annotation);
  // Without a view there is no plane to be placed in.
  if (annotation.GetView()) result &= ImportAnnotationDisplay(id, annotation);
  return result;
}

VORNResult VORNKelPMIImporter::ImportAnnotationDisplay(const VORNIdentifier& id,
                                                       VORNKelPMIAnnotationData& annotation) {
  VORNPMIExporter& source = *GetExporter();
  VORNPMIPlacement placement;
  const VORNResult placed = source.GetPlacement(id, placement);
  if (placed.IsFailure()) return placed;

  float height = 0;
  VORNResult result = source.GetTextHeight(id, height);
  VORNKelPMIAnnotationDisplay display(annotation);
  display.SetPositioning(Scaled(placement.position, unit_factor_).data(),
                         Convert::From(placement.orientation), placement.angle,
                         static_cast<float>(height * unit_factor_));

  int count = 0;
  const VORNResult counted = source.GetLeaderCount(id, count);
  result &= counted;
  if (counted.IsFailure()) return result;
  display.SetLeaderCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier leader;
    result &= source.GetLeader(id, i, leader);
    if (leader.IsValid()) result &= ImportLeader(leader, *display.GetNewLeader(i));
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportLeader(const VORNIdentifier& id, VORNKelPMILeader& leader) {
  int count = 0;
  VORNResult result = GetExporter()->GetLeaderPointCount(id, count);
  leader.SetPointsCount(count);
  for (int i = 0; i < count; ++i) {
    std::array<double, 2> point{};
    result &= GetExporter()->GetLeaderPoint(id, i, point[0], point[1]);
    leader.SetPoint(i, Scaled(point, unit_factor_).data());
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportNote(const VORNIdentifier& id, VORNKelPMINote& note) {
  int count = 0;
  VORNResult result = GetExporter()->GetTextRunCount(id, count);
  if (result.IsSuccess()) {
    note.SetTextCount(count);
    for (int i = 0; i < count; ++i) result &= ImportTextRun(*GetExporter(), id, i, note);
  }
  return result &= ImportOwnersAndDisplay(id, note);
}

VORNResult VORNKelPMIImporter::ImportRoughness(const VORNIdentifier& id,
                                               VORNKelPMIRoughness& roughness) {
  VORNPMIExporter& source = *GetExporter();
  auto obtention = VORNPMIRoughnessObtentionType::Unsupported;
  auto applicability = VORNPMIRoughnessApplicabilityType::Unsupported;
  VORNResult result = source.GetRoughnessObtention(id, obtention);
  result &= source.GetRoughnessApplicability(id, applicability);
  roughness.SetSpecs(Convert::From(obtention), Convert::From(applicability));

  int count = 0;
  result &= source.GetRoughnessFieldCount(id, count);
  for (int i = 0; i < count; ++i) {
    VORNString field;  // A field's meaning lies in its position, so one that fails stays as empty.
    source.GetRoughnessField(id, i, field);
    roughness.AppendField(field);
  }
  return result &= ImportOwnersAndDisplay(id, roughness);
}

VORNResult VORNKelPMIImporter::ImportDatum(const VORNIdentifier& id, VORNKelPMIDatum& datum) {
  VORNPMIExporter& source = *GetExporter();
  VORNString label;
  if (source.GetDatumLabel(id, label).IsSuccess()) datum.SetLabel(label);

  int count = 0;
  VORNResult result = source.GetDatumTargetCount(id, count);
  datum.SetTargetCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier target_id;
    const VORNResult found = source.GetDatumTarget(id, i, target_id);
    result &= found;
    if (found.IsFailure()) {
      VORNError::Printf("Datum Target %d could not be obtained.", i);
      continue;
    }
    VORNKelPMIDatumTarget& target = *datum.GetNewDatumTarget(i);
    result &= ImportDatumTarget(target_id, target);
    RegisterAnnotation(target_id, target);
  }
  return result &= ImportOwnersAndDisplay(id, datum);
}

VORNResult VORNKelPMIImporter::ImportDatumTarget(const VORNIdentifier& id,
                                                 VORNKelPMIDatumTarget& target) {
  VORNString label;
  VORNResult result = GetExporter()->GetDatumTargetLabel(id, label);
  target.SetLabel(label);

  VORNPMIDatumTargetInfo info;
  result &= GetExporter()->GetDatumTargetInfo(id, info);
  // The store keeps the two texts in the reverse of the source's order.
  target.SetInfo(Convert::From(info.type), info.flag, info.texts[1], info.texts[0],
                 Scaled(info.points[0], unit_factor_).data(),
                 Scaled(info.points[1], unit_factor_).data());
  return result &= ImportOwnersAndDisplay(id, target);
}
