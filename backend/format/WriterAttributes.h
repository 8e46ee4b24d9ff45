#pragma once

#include <VORNBase/String.h>
#include <VORNVeltrax/Identifier.h>

#include "backend/format/Writer.h"

namespace vornkel::format {

struct WrittenProperty {
  JsonValue ToJson() const;

  VORNString name;
  VORNString value;
  int type = 0;
};

/// Adds the entity's name, colour, visibility, suppression and user properties to `json`.
void WriteAttributes(VORNExportRepresentation& source, const VORNIdentifier& entity,
                     JsonValue& json);

/// What the source's lengths are multiplied by to give them in `unit`.
double ScaleOf(const VORNExportRepresentation& source, VORNUnit unit);

JsonValue Triple(const double values[3], double scale = 1);

}  // namespace vornkel::format
