#pragma once

#include <VORNVisualizationRep/Arrays.h>

#include "backend/format/Json.h"

// The words for what a scene's indices describe, for its reader and its writer.

namespace vornkel::format {

using PolygonFormat = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;
using LineFormat = VORNVisualizationLineDefinitionArray::VORNVisualizationLineFormat;

inline constexpr EnumName<PolygonFormat> kPolygonFormats[] = {
    {PolygonFormat::Triangles, "triangles"},
    {PolygonFormat::TriangleStrip, "strip"},
    {PolygonFormat::TriangleFan, "fan"},
};

inline constexpr EnumName<LineFormat> kLineFormats[] = {
    {LineFormat::Segments, "segments"},
    {LineFormat::Polyline, "polyline"},
    {LineFormat::Loop, "loop"},
};

}  // namespace vornkel::format
