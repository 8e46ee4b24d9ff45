#pragma once

// What the document-feature exporter makes of the assembly's attribute exporter, whose class lies
// on a floor above.

#include <memory>

#include <VORNKel/MiscOutputAttributeExporter.h>

namespace vornkel {

/// A new `VORNKelAsmAttributeExporter`; null when it cannot be made. Defined beside that class.
std::unique_ptr<MiscOutputAttributeExporter> NewAsmAttributeExporter();

}  // namespace vornkel
