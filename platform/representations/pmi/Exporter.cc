/*
 * Gives the queries of the PMI exporter their default bodies, which return `NotHandled` and touch
 * none of their arguments. An exporter for a real source derives from the class and overrides what
 * it can answer; whatever it leaves out ends up here. Because no output is written, the caller's
 * variable keeps the value it had before the call, so counts, flags and identifiers must be
 * initialised first. The bodies share no state and do not call each other, so their order is free.
 * The parameters are unnamed because nothing reads them.
 */
#include <VORNPMIRep/Exporter.h>

// `NotHandled` is not the answer for an empty source. An exporter that knows there are no sets has
// to override this and succeed with 0, while here the count is left as it was and must not be used
// as a loop bound unless the caller set it.
VORNResult VORNPMIExporter::GetAnnotationSetCount(int&) { return VORNResult::NotHandled; }

// The index is not checked, so an index outside the list gets the same result as a valid one.
VORNResult VORNPMIExporter::GetAnnotationSet(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetSetName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

// An override returns `NotAvailable` for a set without a standard. `NotHandled` says something
// else, namely that the exporter does not answer the question at all.
VORNResult VORNPMIExporter::GetSetStandard(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetSetGeometryCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetSetGeometry(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetViewCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetView(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// A default-constructed axis stays all zero, so both directions have length 0. Check the result
// before normalising them, which would divide by zero.
VORNResult VORNPMIExporter::GetViewAxis(const VORNIdentifier&, VORNPMIAxis&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetAnnotationCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetAnnotation(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetObjectName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetRootName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

// The flag passed in survives. A caller that starts from false therefore goes on to treat the
// object as visible.
VORNResult VORNPMIExporter::IsHidden(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetAnnotationType(const VORNIdentifier&, VORNPMIAnnotationType&) {
  return VORNResult::NotHandled;
}

// A default-constructed placement remains at position (0, 0), `Horizontal`, with angle 0, which
// looks just like a real placement at the origin. Only the result tells the two apart.
VORNResult VORNPMIExporter::GetPlacement(const VORNIdentifier&, VORNPMIPlacement&) {
  return VORNResult::NotHandled;
}

// The output is a plain float with no default of its own, unlike the struct outputs, so the caller
// has to supply the fallback height.
VORNResult VORNPMIExporter::GetTextHeight(const VORNIdentifier&, float&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetLeaderCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetLeader(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetLeaderPointCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

// Neither coordinate is written, so a point is not left half filled.
VORNResult VORNPMIExporter::GetLeaderPoint(const VORNIdentifier&, int, double&, double&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetOwnerCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

// The list is not cleared. If a caller reuses one variable for several owners, the entities of the
// previous owner are still in it after this returns.
VORNResult VORNPMIExporter::GetOwnerEntities(const VORNIdentifier&, int, VORNIdentifiers&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetAssociateCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetAssociate(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetTextRunCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetTextRun(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetTextRunString(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

// Defaults that survive here are those of the struct: font `Simplex`, size 0 and factors {1, 0}.
VORNResult VORNPMIExporter::GetTextRunAttributes(const VORNIdentifier&, VORNPMITextAttributes&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionMainType(const VORNIdentifier&, VORNPMIDimensionMainType&) {
  return VORNResult::NotHandled;
}

// Code 0 of this enum is `LengthOrDistance`, not an unknown type. A caller that starts from a
// zeroed sub type would thus read a missing answer as a length; starting from `NoDim` avoids that.
VORNResult VORNPMIExporter::GetDimensionSubType(const VORNIdentifier&, VORNPMIDimensionType&) {
  return VORNResult::NotHandled;
}

// With a default-constructed argument the caller keeps value 0, unit `None` and precision -1, so a
// value of 0 alone does not prove that the source stated one.
VORNResult VORNPMIExporter::GetDimensionValue(const VORNIdentifier&, VORNPMIDimensionValue&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionTolerances(const VORNIdentifier&,
                                                   VORNPMIDimensionTolerances&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionCoordinates(const VORNIdentifier&, VORNPMIVector&) {
  return VORNResult::NotHandled;
}

// A default-constructed argument keeps the type `None`, which is -1, so the caller goes on with
// the measured value.
VORNResult VORNPMIExporter::GetDimensionFakeValue(const VORNIdentifier&, VORNPMIFakeValue&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionTexts(const VORNIdentifier&, std::array<VORNString, 8>&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::IsDimensionDriving(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionLine(const VORNIdentifier&, VORNPMIDimensionLine&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDimensionPoints(const VORNIdentifier&,
                                               std::array<VORNPMIPoint, 3>&) {
  return VORNResult::NotHandled;
}

// The `composite` member keeps its default of false, so a caller that goes by it does not ask for
// a second line.
VORNResult VORNPMIExporter::GetTolerance(const VORNIdentifier&, VORNPMITolerance&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCompositeTolerance(const VORNIdentifier&,
                                                  VORNPMICompositeTolerance&) {
  return VORNResult::NotHandled;
}

// The flag that chooses the line of the frame is ignored, so both lines get the same answer.
VORNResult VORNPMIExporter::GetZoneModifiers(const VORNIdentifier&, bool, VORNPMIZoneModifiers&) {
  return VORNResult::NotHandled;
}

// An override succeeds without writing its outputs when the line refers to no datum. The outputs
// look the same after this default, so the result is the only way to tell "no datum" from "not
// answered".
VORNResult VORNPMIExporter::GetReferenceFrame(const VORNIdentifier&, bool, VORNString&,
                                              VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumReferences(const VORNIdentifier&, VORNIdentifiers&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumReferenceLabel(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetReferencedDatumCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

// The datum and its modifier come from one call, so an override has to supply both; neither is
// changed here.
VORNResult VORNPMIExporter::GetReferencedDatum(const VORNIdentifier&, int, VORNIdentifier&,
                                               VORNPMIToleranceModifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumLabel(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumTargetCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumTarget(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumTargetLabel(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetDatumTargetInfo(const VORNIdentifier&, VORNPMIDatumTargetInfo&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetRoughnessObtention(const VORNIdentifier&,
                                                  VORNPMIRoughnessObtentionType&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetRoughnessApplicability(const VORNIdentifier&,
                                                      VORNPMIRoughnessApplicabilityType&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetRoughnessFieldCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetRoughnessField(const VORNIdentifier&, int, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCapture(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureAnnotationCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureAnnotation(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// A default-constructed camera keeps zoom 1 but zero vectors for direction and up, from which no
// view orientation can be built.
VORNResult VORNPMIExporter::GetCamera(const VORNIdentifier&, VORNPMICamera&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureAttributeText(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::HasClippingPlane(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

// A default-constructed plane keeps a zero normal, which defines no plane. Overriding only one of
// this and `HasClippingPlane` leaves the reader with a flag without a plane, or a plane without
// its flag.
VORNResult VORNPMIExporter::GetClippingPlane(const VORNIdentifier&, VORNPMIPlane&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureGeometryCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureGeometry(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureBodyCount(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNPMIExporter::GetCaptureBody(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// As with the other flags, the caller's initial value decides what an unanswered query means.
VORNResult VORNPMIExporter::ManagesBodyVisibility(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}
