#pragma once

// Fills the values of holes and threads, which features and technological results share. A step
// whose query fails writes nothing.

#include <VORNKel/MfgHole.h>
#include <VORNKel/MfgThread.h>

#include "manufacturing/import/Source.h"

namespace vornkel::mfg {

enum class HoleName { Keep, Drop };

VORNResult PopulateBasicHoleData(const Source& source, const VORNIdentifier& id, HoleName name,
                                 VORNKelMfgHoleData& hole);
VORNResult PopulateHoleThreadData(const Source& source, const VORNIdentifier& id,
                                  VORNKelMfgHoleData& hole);

/// What the kind of the hole adds.
VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgSimpleHoleData& hole);
VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgTaperHoleData& hole);
VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterBoreHoleData& hole);
VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterSinkHoleData& hole);
VORNResult PopulateKindData(const Source& source, const VORNIdentifier& id,
                            VORNKelMfgCounterDrillHoleData& hole);

void PopulateThreadData(const Source& source, const VORNThreadData& data,
                        VORNKelMfgThreadData& thread);

}  // namespace vornkel::mfg
