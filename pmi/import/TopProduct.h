#pragma once

#include <VORNKel/InputPSReference.h>
#include <VORNVeltrax/Identifier.h>

class VORNAssemblyExporter;
class VORNKelInputProductStructure;

namespace vornkel::pmi {

/// The definition of the first root component; empty when there is none.
VORNIdentifier TopDefinition(VORNAssemblyExporter& assembly);

/// A reference for the top product, which a structure lacks until this is first called. The
/// structure keeps it, so an annotation set may point at it. Invalid for an empty structure.
VORNKelInputPSReference GetOrCreateTopReference(VORNKelInputProductStructure& structure);

}  // namespace vornkel::pmi
