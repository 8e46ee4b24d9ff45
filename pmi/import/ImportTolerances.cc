// How the PMI importer reads feature control frames and finds the datums that they refer to.

#include <VORNKel/PMIImporter.h>
#include <VORNKel/QMXPMITypesUtil.h>
#include <VORNPMIRep/Utilities.h>

namespace {

using Convert = VORNKelQMXPMITypesUtil;

// The answer is that of the one source query, but the control frame is marked composite and filled
// in whatever that answer is.
VORNResult ImportCompositeTolerance(VORNPMIExporter& source, const VORNIdentifier& id,
                                    double factor, VORNPMIToleranceModifier material,
                                    VORNKelPMIGDT& gdt) {
  gdt.SetComposite(true);

  VORNPMICompositeTolerance tolerance;
  const VORNResult result = source.GetCompositeTolerance(id, tolerance);
  // Lengths are scaled before they are handed over below: with a factor of 25.4, a length of 0.5
  // is stored as 12.7.
  for (double& length : tolerance.lengths) length *= factor;
  VORNPMIUtilities::GetToleranceValueType(tolerance.value_type);
  gdt.SetCompositeToleranceInfo(Convert::From(tolerance.value_type), tolerance.lengths[0],
                                tolerance.lengths[1], tolerance.lengths[2]);

  VORNPMIToleranceModifier modifier = material;
  VORNPMIUtilities::GetCompositeZoneModifier(material, modifier);
  gdt.SetCompositeModifier(Convert::From(modifier));
  return result;
}

}  // namespace

// A failed query does not end the import: the later steps still run, and their results are folded
// into the answer.
VORNResult VORNKelPMIImporter::ImportGDT(const VORNIdentifier& id, VORNKelPMIGDT& gdt) {
  VORNPMIExporter& source = *GetExporter();
  VORNPMITolerance tolerance;
  VORNResult result = source.GetTolerance(id, tolerance);
  auto& lengths = tolerance.lengths;
  for (double& length : lengths) length *= unit_factor_;
  VORNPMIUtilities::GetToleranceTypes(tolerance.type, tolerance.value_type);
  gdt.SetToleranceInfo(Convert::From(tolerance.type), Convert::From(tolerance.value_type),
                       lengths[0], lengths[1], lengths[2], lengths[3], lengths[4], tolerance.angle,
                       tolerance.flag, tolerance.text);

  VORNPMIZoneModifiers zone;
  result &= source.GetZoneModifiers(id, /*composite=*/false, zone);
  // Three source settings share two slots, and a slot that receives none of them has to read as no
  // modifier.
  auto first = VORNPMIToleranceModifier::NoModifier;
  auto second = VORNPMIToleranceModifier::NoModifier;
  VORNPMIUtilities::GetZoneModifiers(zone.material, zone.tangent_plane, zone.free_state, first,
                                     second);
  gdt.SetModifiers(Convert::From(first), Convert::From(second));
  result &= ImportGDTRefFrame(id, /*composite=*/false, gdt);

  if (tolerance.composite) {
    result &= ImportCompositeTolerance(source, id, unit_factor_, zone.material, gdt);
    result &= ImportGDTRefFrame(id, /*composite=*/true, gdt);
  }
  return result &= ImportOwnersAndDisplay(id, gdt);
}

VORNResult VORNKelPMIImporter::ImportGDTRefFrame(const VORNIdentifier& gdt_id, bool composite,
                                                 VORNKelPMIGDT& gdt) {
  VORNString label;
  VORNIdentifier id;
  VORNResult result = GetExporter()->GetReferenceFrame(gdt_id, composite, label, id);
  // Without an identifier there is no frame to fill, so the control frame gets none and the
  // query's own result is the answer.
  if (!id.IsValid()) return result;

  VORNKelPMIGDTRefFrame& frame = *gdt.GetNewGDTRefFrame(composite);
  frame.SetLabel(label);
  VORNIdentifiers references;
  result &= GetExporter()->GetDatumReferences(id, references);
  // The count goes in before the numbered slots are requested: three references take slots 0, 1
  // and 2.
  frame.SetDatumRefCount(static_cast<int>(references.size()));
  for (int i = 0; const VORNIdentifier& reference : references) {
    result &= ImportDatumRef(reference, *frame.GetNewDatumRef(i++));
  }
  return result;
}

VORNResult VORNKelPMIImporter::ImportDatumRef(const VORNIdentifier& id,
                                              VORNKelPMIDatumRef& reference) {
  VORNPMIExporter& source = *GetExporter();
  VORNString label;
  VORNResult result = source.GetDatumReferenceLabel(id, label);
  reference.SetLabel(label);

  int count = 0;
  result &= source.GetReferencedDatumCount(id, count);
  reference.SetDatumCount(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier datum;
    // Declared inside the loop, so that one datum's modifier cannot carry over to the next.
    auto modifier = VORNPMIToleranceModifier::NoModifier;
    result &= source.GetReferencedDatum(id, i, datum, modifier);
    if (datum.IsValid() && !FindAnnotation(datum)) result &= ImportReferencedDatum(datum);
    VORNPMIUtilities::GetDatumModifier(modifier);
    // Looks the datum up again, because the import above may just have registered it. Position i
    // is written even when the lookup finds nothing, so positions stay those of the source.
    reference.SetDatumAt(i, Convert::From(modifier), FindAnnotation(datum));
  }
  return result;
}

// A datum that the pass has not reached goes into its own view now; one that no view holds stands
// alone in the store.
VORNResult VORNKelPMIImporter::ImportReferencedDatum(const VORNIdentifier& id) {
  VORNResult result;
  if (Place* listed = FindPlace(id)) {
    result &= ImportAnnotationOnce(*listed);
    // Success alone proves nothing here, as a place visited before answers success without any
    // work. The registry decides whether a stand-alone datum is needed.
    if (FindAnnotation(id)) return result;
  }
  VORNKelPMIDatum& datum = store_->CreateStandAloneDatum();
  result &= ImportDatum(id, datum);
  // Later references to this datum find it through the registry instead of creating a second one.
  RegisterAnnotation(id, datum);
  return result;
}
