#include <VORNVeltrax/AttributeExporter.h>

const char VORNAttributeExporter::VORNAttributeTypePropertyContainer[] = "VORNPropertyContainer";

VORNAttributeExporter::~VORNAttributeExporter() = default;

VORNResult VORNAttributeExporter::GetColor(const VORNIdentifier&, double[4]) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetLayer(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetName(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetThickness(const VORNIdentifier&, double&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetPick(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetShow(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetSuppressed(const VORNIdentifier&, bool&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetId(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetLineStyle(const VORNIdentifier&, VORN_Attribute_Line_Font&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetGUID(const VORNIdentifier&, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetMaterialProperties(const VORNIdentifier&, VORNIdentifiers&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetNumberOfPNames(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetPNameAt(const VORNIdentifier&, int, VORNString&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetNumberOfUserProperties(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetIthUserProperties(int, const VORNIdentifier&,
                                                       VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetNumberOfUserProperty(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetUserPropertyAt(const VORNIdentifier&, int, VORNString&,
                                                    VORNString&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNAttributeExporter::GetNativePointer(const VORNIdentifier&, void*&) {
  return VORNResult::NotAvailable;
}

VORNResult VORNAttributeExporter::GetBlink(const VORNIdentifier&, bool&) {
  return VORNResult::NotAvailable;
}

VORNResult VORNAttributeExporter::GetLayerColor(const VORNIdentifier&, double[4]) {
  return VORNResult::NotAvailable;
}

VORNResult VORNAttributeExporter::GetSetColor(const VORNIdentifier&, double[4]) {
  return VORNResult::NotAvailable;
}

bool VORNKELAttributeExporter::IsReady() const { return true; }
