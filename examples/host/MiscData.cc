// A part's miscellaneous data. Every kind is read alike: the store hands out an iterator, whose
// items live as long as the store.

#include <iostream>

#include <VORNKel/MiscDataImpl.h>

#include "Topics.h"

namespace example {
namespace {

// Unlike lengths, a material's values are not converted: each comes with its own unit.
void PrintMaterial(const VORNKelMiscMaterialData& material) {
  VORNString name = "without a name";
  material.GetMaterialName(name);
  std::cout << "  Material " << Escaped(name);

  double density;
  if (VORNKelMiscMaterialPropertyDensityUnit unit; material.GetMaterialDensity(density, unit)) {
    VORNString unit_text;
    unit.GetUnitString(unit_text);
    std::cout << ", density " << density << ' ' << unit_text;
  }

  if (material.IsPartLevelMaterial()) std::cout << ", for the whole part";
  VORNPersistentID body;
  for (int i = 0; material.GetLinkedElementSourceID(i, body); ++i) {
    if (VORNString text; body.GetPIDString(text)) std::cout << ", for \"" << Escaped(text) << '"';
  }
  std::cout << '\n';
}

void PrintLayer(const VORNKelMiscLayerData& layer) {
  std::cout << "  Layer " << layer.GetID();
  if (VORNString name; layer.GetName(name)) std::cout << ' ' << Escaped(name);
  if (layer.IsCurrent()) std::cout << " (current)";
  std::cout << ": " << layer.GetEntityCount() << " entities\n";
}

void PrintCoordinateSystem(const VORNKelMiscWCSData& system) {
  VORNString identifier, name;
  bool show;
  int layer;
  system.GetAttributes(identifier, name, show, layer);
  double origin[3], x[3], y[3], z[3];
  system.GetAxis(origin, x, y, z);

  std::cout << "  Coordinate system " << Escaped(name);
  PrintPosition(origin);
  std::cout << '\n';
}

}  // namespace

void PrintMiscData(const VORNKelPartImportResult& part) {
  const VORNKelMiscDataImpl& data = *part.GetMiscDataImpl();
  for (const auto& material : data.GetMaterialsIterator()) PrintMaterial(material);
  for (const auto& layer : data.GetLayerIterator()) PrintLayer(layer);
  for (const auto& system : data.GetWCSIterator()) PrintCoordinateSystem(system);
  PrintProperties(data.GetUserPropertiesIterator(), "  ");
}

}  // namespace example
