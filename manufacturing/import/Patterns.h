#pragma once

#include <VORNKel/MfgFeature.h>

#include "manufacturing/import/Source.h"

namespace vornkel::mfg {

/// Gives `feature` the pattern, and links it to the entities of all instances but the original.
/// Succeeds without doing so when `pattern` is invalid or no pattern. An instance whose entities
/// cannot be had stays without them, and is no failure.
VORNResult PopulatePatternData(const Source& source, const VORNIdentifier& pattern,
                               VORNKelMfgFeatureData& feature);

}  // namespace vornkel::mfg
