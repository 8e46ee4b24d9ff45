#include "pmi/record/Records.h"

namespace vornkel::pmi {

void StreamObject::Populate(const VORNKelPMIObjectData& object) {
  name = object.GetName();
  root_name = object.GetRootName();
  id = object.GetID();
  hidden = object.IsHidden();
}

void StreamObject::SetPMIOut(VORNKelPMIObjectData& object) const {
  VORNKelPMIAttributes attributes(object);
  attributes.SetName(name, root_name);
  attributes.SetID(id);
  attributes.SetHiddenFlag(hidden);
}

void StreamLeader::Populate(const VORNKelPMILeaderData& leader) {
  points.resize(leader.GetPointCount());  // A point that was never set travels as (0, 0).
  for (int i = 0; auto& [x, y] : points) leader.GetPoint(i++, x, y);
}

void StreamLeader::SetPMIOut(VORNKelPMILeader& leader) const {
  leader.SetPointsCount(CountOf(points));
  for (int i = 0; const auto& point : points) leader.SetPoint(i++, point.data());
}

void StreamAnnotation::Populate(const VORNKelPMIAnnotationData& annotation) {
  object.Populate(annotation);
  positioned =
      annotation.GetPositioning(position, orientation, placement_values[0], placement_values[1]);
  leaders = RecordsOf<StreamLeader>(annotation.GetLeaderIterator());
  for (int i = 0; i < annotation.GetLinkedElementsCount(); ++i) {
    links.push_back({annotation.GetLinkedElementPID(i), annotation.GetLinkedElementSourceId(i)});
  }
}

void StreamAnnotation::SetPMIOut(VORNKelPMIAnnotationData& annotation) const {
  object.SetPMIOut(annotation);

  VORNKelPMIAnnotationDisplay display(annotation);
  if (positioned) {
    display.SetPositioning(position, orientation, placement_values[0], placement_values[1]);
  }
  display.SetLeaderCount(CountOf(leaders));
  for (int i = 0; const auto& leader : leaders) leader.SetPMIOut(*display.GetNewLeader(i++));

  VORNKelPMIOwners owners(annotation);
  for (const StreamAnnotationLink& link : links) {
    owners.AddOwnerPID(link.element);
    owners.AddSourcePID(link.source);
  }
}

void StreamNote::Populate(const VORNKelPMINoteData& note) {
  flag_note = note.IsFlagNote();
  plv = note.IsPLV();
  for (const auto& run : note.GetTextIterator()) runs.push_back(run);
  annotation.Populate(note);
}

void StreamNote::SetPMIOut(VORNKelPMINote& note) const {
  note.IsFlagNote(flag_note);
  note.IsPLV(plv);
  note.SetTextCount(CountOf(runs));
  for (int i = 0; const auto& run : runs) note.SetText(i++, run);
  annotation.SetPMIOut(note);
}

void StreamRoughness::Populate(const VORNKelPMIRoughnessData& roughness) {
  obtention = roughness.GetRoughnessObtention();
  applicability = roughness.GetRoughnessApplicability();
  for (int i = 0; i < roughness.GetRoughnessFieldCount(); ++i) {
    fields.push_back(roughness.GetRoughnessFieldAt(i));
  }
  annotation.Populate(roughness);
}

void StreamRoughness::SetPMIOut(VORNKelPMIRoughness& roughness) const {
  roughness.SetSpecs(obtention, applicability);
  for (const VORNString& field : fields) roughness.AppendField(field);
  annotation.SetPMIOut(roughness);
}

void StreamDatumTarget::Populate(const VORNKelPMIDatumTargetData& target) {
  label = target.GetLabel();
  target.GetInfo(type, flag, texts[0], texts[1], vectors[0], vectors[1]);
  annotation.Populate(target);
}

void StreamDatumTarget::SetPMIOut(VORNKelPMIDatumTarget& target) const {
  target.SetLabel(label);
  target.SetInfo(type, flag, texts[0], texts[1], vectors[0], vectors[1]);
  annotation.SetPMIOut(target);
}

void StreamDatum::Populate(const VORNKelPMIDatumData& datum) {
  label = datum.GetLabel();
  targets = RecordsOf<StreamDatumTarget>(datum.GetDatumTargetIterator());
  annotation.Populate(datum);
}

void StreamDatum::SetPMIOut(VORNKelPMIDatum& datum) const {
  datum.SetLabel(label);
  datum.SetTargetCount(CountOf(targets));
  for (int i = 0; const auto& target : targets) target.SetPMIOut(*datum.GetNewDatumTarget(i++));
  annotation.SetPMIOut(datum);
}

void StreamGDT::Populate(const VORNKelPMIGDTData& gdt) {
  gdt.GetToleranceInfo(type, value_type, values[0], values[1], values[2], values[3], values[4],
                       values[5], flag, text);
  gdt.GetModifiers(modifiers[0], modifiers[1]);
  if (const auto* first = gdt.GetRefFrame()) frame.emplace().Populate(*first);

  composite = gdt.IsComposite();
  gdt.GetCompositeToleranceInfo(composite_value_type, composite_values[0], composite_values[1],
                                composite_values[2]);
  gdt.GetCompositeModifier(composite_modifier);
  if (const auto* second = gdt.GetCompositeRefFrame()) composite_frame.emplace().Populate(*second);

  annotation.Populate(gdt);
}

void StreamGDT::SetPMIOut(VORNKelPMIGDT& gdt, VORNKelPMIDataImpl& store) const {
  gdt.SetToleranceInfo(type, value_type, values[0], values[1], values[2], values[3], values[4],
                       values[5], flag, text);
  gdt.SetModifiers(modifiers[0], modifiers[1]);
  if (frame) frame->SetPMIOut(*gdt.GetNewGDTRefFrame(false), store);

  gdt.SetComposite(composite);
  gdt.SetCompositeToleranceInfo(composite_value_type, composite_values[0], composite_values[1],
                                composite_values[2]);
  gdt.SetCompositeModifier(composite_modifier);
  if (composite_frame) composite_frame->SetPMIOut(*gdt.GetNewGDTRefFrame(true), store);

  annotation.SetPMIOut(gdt);
}

void StreamMeasurement::Populate(const VORNKelPMIDimensionData& dimension) {
  dimension.GetValue(value, unit, precision);

  has_numerical_tolerances = dimension.GetNumericalTolerances(tolerances[0], tolerances[1]);
  has_text_tolerances =
      dimension.GetAlphanumericalTolerances(tolerance_texts[0], tolerance_texts[1]);
  dimension.GetTolerancePrecisionValue(tolerance_precision);

  has_fake_number = dimension.GetFakeNumericalValue(fake_number);
  has_fake_text = dimension.GetFakeAlphanumericalValue(fake_text);
  has_texts =
      dimension.GetTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]);

  // The line lies in the plane of the view, so it travels only with that plane.
  float axis[3][3];
  const VORNKelPMIAnnotationViewData* view = dimension.GetView();
  has_line = view && view->GetAxis(axis[0], axis[1], axis[2]);
  dimension.GetDimensionLine(line_points[0], line_points[1], arrows[0], arrows[1], line_flag);
}

void StreamMeasurement::SetPMIOut(VORNKelPMIDimension& dimension) const {
  dimension.SetDimensionValue(value, unit, precision);

  if (has_numerical_tolerances) {
    dimension.SetDimensionTolerances(tolerances[1], tolerances[0], true, tolerance_precision, {},
                                     {});
  } else if (has_text_tolerances) {
    // Texts travel without a precision; the value's stands in.
    dimension.SetDimensionTolerances(0, 0, true, precision, tolerance_texts[0], tolerance_texts[1]);
  }

  if (has_fake_number) {
    dimension.SetDimensionFakeValue(true, QMXPMIDimensionFakeType::Numerical, {}, fake_number);
  } else if (has_fake_text) {
    dimension.SetDimensionFakeValue(true, QMXPMIDimensionFakeType::Alphanumerical, fake_text, 0);
  }

  dimension.SetDimensionTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]);

  if (has_line) {
    constexpr float kOrigin[2] = {};
    dimension.SetDimensionLines(arrows[0], line_points[0], arrows[1], line_points[1], line_flag,
                                kOrigin, kOrigin, kOrigin, kOrigin);
  }
}

void StreamDimension::Populate(const VORNKelPMIDimensionData& dimension) {
  dimension.GetType(main_type, sub_type);
  driving = dimension.IsDriving();
  if (IsCoordinate()) {
    dimension.GetCoordValue(coordinates.x, coordinates.y, coordinates.z);
  } else {
    measurement.Populate(dimension);
  }
  annotation.Populate(dimension);
}

void StreamDimension::SetPMIOut(VORNKelPMIDimension& dimension) const {
  dimension.SetType(main_type, sub_type);
  dimension.SetDrivingFlag(driving);
  if (IsCoordinate()) {
    dimension.SetCoordDimensionValue(coordinates.x, coordinates.y, coordinates.z);
  } else {
    measurement.SetPMIOut(dimension);
  }
  annotation.SetPMIOut(dimension);
}

}  // namespace vornkel::pmi
