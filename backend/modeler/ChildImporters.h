#pragma once

#include <VORNKel/MPImporterAbstraction.h>
#include <VORNKelModeler/Export.h>

namespace vornkel::modeler {

/// What a child process imports with. The caller owns it.
VORNKELMODELER_API VORNKelMPPartImporterAbstraction* NewChildPartImporter();
VORNKELMODELER_API VORNKelMPPartVizImporterAbstraction* NewChildSceneImporter();

}  // namespace vornkel::modeler
