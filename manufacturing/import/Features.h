#pragma once

#include <VORNKel/MfgDataImpl.h>

#include "manufacturing/import/Source.h"

namespace vornkel::mfg {

/// Appends `feature` to the store and announces it; for a pattern, its base feature. A feature of
/// an unknown type is passed over.
VORNResult ProcessFeature(const Source& source, const VORNIdentifier& feature,
                          VORNKelMfgDataImpl& store);

/// Appends a technological result for `feature`; it stays empty for a pattern or an unknown type.
VORNResult ProcessTechnologicalResult(const Source& source, const VORNIdentifier& feature,
                                      VORNKelMfgDataImpl& store);

}  // namespace vornkel::mfg
