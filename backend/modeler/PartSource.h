#pragma once

#include <VORNKelModeler/Export.h>

class VORNDocument;
class VORNKelAsmPSReference;

namespace vornkel::modeler {

/// The document type that reads a part which is being written, and the type tag of an `OutputPart`.
inline constexpr const char* kPartSourceType = "DxQMX";
inline constexpr const char* kOutputPartTypeTag = "VORNKelQMXOutputPart";

/// The caller owns each.
VORNKELMODELER_API VORNDocument* NewPartSource();
VORNKelAsmPSReference* NewAsmPSReference();

}  // namespace vornkel::modeler
