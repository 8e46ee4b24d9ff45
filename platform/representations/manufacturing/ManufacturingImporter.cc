/*
 * Marks importers of this kind with the Manufacturing representation type.
 */
#include <VORNManufacturingRep/ManufacturingImporter.h>

VORNRepType VORNManufacturingImporter::GetType() const { return VORNRepType::Manufacturing; }
