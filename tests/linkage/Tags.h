#pragma once

#include <array>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNVeltrax/AttributeExporter.h>

namespace vornkel::test {

using TagAddresses = std::array<const void*, 4>;

/// A tag of each family, as the including library or program sees it.
static TagAddresses TagsSeenHere() {
  return {VORNAssemblyExporter::VORNAssemblyTypeComponentInstance,
          VORNAttributeExporter::VORNAttributeTypePropertyContainer,
          VORNBRepExporter::VORNBRepTypeFace,
          VORNDocumentFeatureExporter::VORNDocumentFeatureTypeSelectionSet};
}

}  // namespace vornkel::test
