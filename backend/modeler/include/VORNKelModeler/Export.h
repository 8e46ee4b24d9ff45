#pragma once

#include <VORNBase/Export.h>

/// Marks what the modeler's library exports.
#if defined(VORNKelModeler_EXPORTS)
#define VORNKELMODELER_API VORN_EXPORT
#else
#define VORNKELMODELER_API VORN_IMPORT
#endif
