/*
 * Supplies default answers for a source of manufacturing features. Every query here returns
 * NotHandled and leaves its outputs as the caller set them, so a derived exporter can support
 * holes, threads or patterns independently of each other. A caller gets a feature's identifier,
 * asks for its type, and passes the same identifier to the queries that suit that type. For
 * patterns, instance keys lead on to the identifiers of single instances.
 */
#include <VORNManufacturingRep/ManufacturingExporter.h>

VORNResult VORNManufacturingExporter::GetNumberOfFeatures(int&) { return VORNResult::NotHandled; }

VORNResult VORNManufacturingExporter::GetFeatureAt(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// Leaves `type` alone, so a caller that starts it at Unclassified still holds a valid value when
// the source does not answer.
VORNResult VORNManufacturingExporter::GetFeatureType(const VORNIdentifier&,
                                                     VORNManufacturingFeatureType&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetFeatureName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetNumberOfLinkedElements(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

// The owner can be a feature or an instance from GetPatternInstance, so an override has to accept
// both kinds of identifier.
VORNResult VORNManufacturingExporter::GetLinkedElementAt(const VORNIdentifier&, int,
                                                         VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetNumberOfTopLimitingElements(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetTopLimitingElementAt(const VORNIdentifier&, int,
                                                              VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// A freshly made VORNHoleData keeps its "not given" values here. One reused from an earlier hole
// would keep that hole's numbers, so use a new one for each query.
VORNResult VORNManufacturingExporter::GetHoleData(const VORNIdentifier&, VORNHoleData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::IsHoleDepthDefined(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

// A plain double has no "not given" start of its own, so only the result tells whether the angle
// was written.
VORNResult VORNManufacturingExporter::GetTaperAngle(const VORNIdentifier&, double&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetCounterBoreData(const VORNIdentifier&,
                                                         VORNCounterBoreData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetCounterSinkData(const VORNIdentifier&,
                                                         VORNCounterSinkData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetCounterDrillData(const VORNIdentifier&,
                                                          VORNCounterDrillData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::IsHoleThreaded(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

// Takes the identifier of the hole that carries the thread, while GetThreadData takes that of a
// thread feature. Depth, pitch, hand and designation have the same fields in both, through
// VORNThreadingData.
VORNResult VORNManufacturingExporter::GetHoleThreadData(const VORNIdentifier&,
                                                        VORNHoleThreadData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetThreadData(const VORNIdentifier&, VORNThreadData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetPatternName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetPatternBaseFeature(const VORNIdentifier&,
                                                            VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetRectangularPatternData(const VORNIdentifier&,
                                                                VORNIndexedPatternData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetCircularPatternData(const VORNIdentifier&,
                                                             VORNCircularPatternData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetUserDefinedPatternData(const VORNIdentifier&,
                                                                VORNUserDefinedPatternData&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::IsPatternSimplified(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

// The order within the key depends on the kind of pattern. First index 3 and second index 1 make
// the key (3, 1) in a rectangular pattern but (1, 3) in a circular one; instance 4 of a
// user-defined pattern is (4, 0).
VORNResult VORNManufacturingExporter::GetPatternInstance(const VORNIdentifier&,
                                                         VORNPatternInstanceKey, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetPatternInstancePosition(const VORNIdentifier&, int,
                                                                 VORNPoint3D&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetNumberOfDeactivatedInstances(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

// The index is a position in the list of deactivated instances, not an instance number. The key
// that comes back is what names the instance to its pattern.
VORNResult VORNManufacturingExporter::GetDeactivatedInstanceAt(const VORNIdentifier&, int,
                                                               VORNPatternInstanceKey&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetNumberOfSimplifiedVisibleInstances(const VORNIdentifier&,
                                                                            int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNManufacturingExporter::GetSimplifiedVisibleInstanceAt(const VORNIdentifier&, int,
                                                                     VORNPatternInstanceKey&) {
  return VORNResult::NotHandled;
}
