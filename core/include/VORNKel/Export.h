#pragma once

#include <VORNBase/Export.h>

/// Marks what the library exports.
#if defined(VORNKel_EXPORTS)
#define VORNKEL_API VORN_EXPORT
#else
#define VORNKEL_API VORN_IMPORT
#endif
