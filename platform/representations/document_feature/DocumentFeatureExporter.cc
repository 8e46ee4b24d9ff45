/*
 * Supplies default answers for a source of document features, so that a derived exporter overrides
 * only what its format holds. Except for IsGroup, every method here returns NotHandled and writes
 * none of its outputs; a caller must check the result before it uses them. Most kinds of item are
 * read in the same order: a count, then an identifier or layer id by index, then details asked for
 * with that identifier or id. No state is kept here between the calls.
 */
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>

using Exporter = VORNDocumentFeatureExporter;

// These values leave out the prefix of the member names, unlike the B-rep types, whose strings
// repeat the whole name. Compare with the constants rather than with a spelled-out name.
const char Exporter::VORNDocumentFeatureTypeReferenceAxisSystem[] = "ReferenceAxisSystem";
const char Exporter::VORNDocumentFeatureTypeSelectionSet[] = "SelectionSet";
const char Exporter::VORNDocumentFeatureTypeLayerFilter[] = "LayerFilter";
const char Exporter::VORNDocumentFeatureTypeGroup[] = "Group";
const char Exporter::VORNDocumentFeatureTypeNote[] = "Note";
const char Exporter::VORNDocumentFeatureTypeUserProperties[] = "UserProperties";
const char Exporter::VORNDocumentFeatureTypeMaterialParameter[] = "MaterialParameter";

// Decides from the identifier alone, without asking the source. It lets a caller walk nested
// groups: when an entity from GetIthEntityFromGroup passes this test, its own members can be read
// with GetNoEntitiesInGroup. A source whose group identifiers carry another type has to override
// it.
bool Exporter::IsGroup(const VORNIdentifier& entity) {
  return entity.GetType() == VORNDocumentFeatureTypeGroup;
}

VORNResult Exporter::GetNumberOfReferenceAxisSystems(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetReferenceAxisSystemAt(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
// As a parameter, double[12] is just a pointer, so the compiler does not check that the caller's
// array has 12 elements. Each axis takes three: x is 0 to 2, y is 3 to 5, z is 6 to 8, and the
// origin is 9 to 11.
VORNResult Exporter::GetTransformFromReferenceAxisSystem(const VORNIdentifier&, double[12],
                                                         double&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetStateFromReferenceAxisSystem(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfSelectionSets(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthSelectionSet(int, VORNIdentifier&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetSelectionSetState(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNoEntitiesForSelectionSet(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIthEntityFromSelectionSet(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberLayerFilters(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthLayerFilter(int, VORNIdentifier&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNumberOfLayersInLayerFilter(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIthLayerInLayerFilter(const VORNIdentifier&, int, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetLayerFilterType(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetLayerFilterName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIsLayerFilterCurrent(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfLayers(int&) { return VORNResult::NotHandled; }
// Turns a position into a layer id, and the other layer queries take the id. With layers 10 and
// 20, the second position gives 20, and it is 20 that goes to GetLayerName, not the position.
VORNResult Exporter::GetIthLayer(int, int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNumberOfEntitiesInLayer(int, int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthEntityInLayer(int, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetLayerName(int, VORNString&) { return VORNResult::NotHandled; }
// Asks about one layer at a time, so several can answer true, whereas GetCurrentLayer can name
// only one.
VORNResult Exporter::GetLayerState(int, bool&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetLayerRGBColor(int, unsigned short&, unsigned short&, unsigned short&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetLayerAlpha(int, unsigned short&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetCurrentLayer(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNumberOfGroups(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthGroup(int, VORNIdentifier&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNoEntitiesInGroup(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIthEntityFromGroup(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfNotes(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthNote(int, VORNIdentifier&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNameOfNote(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfParametersInNote(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIthParameterFromNote(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetParameterInfo(const VORNIdentifier&, VORNString&, VORNString&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfUserProperties(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthUserProperties(int, VORNIdentifier&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetNameOfUserProperties(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfUserProperty(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetIthUserProperty(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetUserPropertyInfo(const VORNIdentifier&, VORNString&, VORNString&, int&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfMaterialPropertyParams(int&) { return VORNResult::NotHandled; }
VORNResult Exporter::GetIthMaterialPropertyParam(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfSymmetryData(int&) { return VORNResult::NotHandled; }
// The index is a reference because the source may skip items. If a caller asks for 2 and the
// source moves on to 4, the result describes item 4, and counting on from 2 would read it again.
// Elements 0 to 8 hold the matrix rows and 9 to 11 the translation.
VORNResult Exporter::GetIthSymmetryData(int&, VORNIdentifier&, int&, double[12]) {
  return VORNResult::NotHandled;
}
VORNResult Exporter::GetNumberOfDisplaySets(int&) { return VORNResult::NotHandled; }
// The index can move on here as well, so a caller has to continue from the value that comes back.
VORNResult Exporter::GetIthDisplaySet(int&, DisplaySet&) { return VORNResult::NotHandled; }
