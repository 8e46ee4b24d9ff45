/*
 * Ties an exporter to a structure, and notes at construction whether there was one.
 */
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/SourceLink.h>

namespace vornkel {

SourceLink::SourceLink(VORNAssemblyExporter* exporter, VORNKelInputProductStructureImpl* structure)
    : exporter_(exporter), structure_(structure), has_structure_(structure != nullptr) {}

}  // namespace vornkel
