#pragma once

#include <VORNVeltrax/RepType.h>

#include "backend/format/Reader.h"

namespace vornkel::format {

// Each is defined in the file of its reader.
ReadSection ReadAssembly;
ReadSection ReadBodies;
ReadSection ReadPMI;
ReadSection ReadManufacturing;
ReadSection ReadMiscData;
ReadSection ReadScene;

/// A member of a model that is one representation. A model offers those that it has.
struct Section {
  const char* key;
  VORNRepType type;
  ReadSection* read;
};

/// In the order of reading: a section may refer to the entities of those before it.
inline constexpr Section kSections[] = {
    {"instances", VORNRepType::Assembly, ReadAssembly},
    {"bodies", VORNRepType::BRep, ReadBodies},
    {"pmi", VORNRepType::PMI, ReadPMI},
    {"miscData", VORNRepType::DocumentFeature, ReadMiscData},
    {"manufacturing", VORNRepType::Manufacturing, ReadManufacturing},
    {"scene", VORNRepType::Visualization, ReadScene},
};

}  // namespace vornkel::format
