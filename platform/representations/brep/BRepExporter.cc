/*
 * Supplies default answers for a B-rep source, and helpers that read whole lists from one. Every
 * VORNBRepExporter query defined here returns NotHandled and leaves its output arguments
 * untouched, so a source overrides just the queries it can answer. Each VORNBRepExporterUtils
 * function pairs a count query with its indexed query and hands both to Collect, which appends the
 * identifiers to the caller's list. Faces, edges and vertices are asked for per body, so a caller
 * needs the bodies first; free surfaces, curves and points need no owner.
 */
#include <VORNBoundaryRep/BRepExporter.h>

namespace {

// Count and At are separate parameters because the two member pointers differ in signature. Owner
// is empty for lists of the whole part and holds the body for lists within one; it stands last so
// that the pack can be deduced, yet goes first to the queries. Calls through the pointers stay
// virtual, so a source's overrides are reached.
template <class Count, class At, class... Owner>
VORNResult Collect(VORNBRepExporter& exporter, Count get_count, At get_at,
                   VORNIdentifiers& entities, const Owner&... owner) {
  // Starts at 0 because an unhandled query leaves it alone: the loop then does not run, and
  // NotHandled goes back with the list unchanged.
  int count = 0;
  VORNResult result = (exporter.*get_count)(owner..., count);
  // The condition tests the count query first and then each item. If item 2 of 5 fails, items 0
  // and 1 stay in the list and that failure is returned, so a filled list is complete only when
  // the result is a success.
  for (int i = 0; i < count && result.IsSuccess(); ++i) {
    VORNIdentifier entity;
    result = (exporter.*get_at)(owner..., i, entity);
    if (result.IsSuccess()) entities.push_back(entity);
  }
  return result;
}

}  // namespace

// The header declares these arrays without a bound, so code that sees only the header can use them
// as strings but cannot take their sizeof.
const char VORNBRepExporter::VORNBRepTypeBody[] = "VORNBRepTypeBody";
const char VORNBRepExporter::VORNBRepTypeFace[] = "VORNBRepTypeFace";
const char VORNBRepExporter::VORNBRepTypeLoop[] = "VORNBRepTypeLoop";
const char VORNBRepExporter::VORNBRepTypeEdge[] = "VORNBRepTypeEdge";
const char VORNBRepExporter::VORNBRepTypeVertex[] = "VORNBRepTypeVertex";
const char VORNBRepExporter::VORNBRepTypeSurface[] = "VORNBRepTypeSurface";
const char VORNBRepExporter::VORNBRepTypeCurve[] = "VORNBRepTypeCurve";
const char VORNBRepExporter::VORNBRepTypePoint[] = "VORNBRepTypePoint";

VORNResult VORNBRepExporter::GetNumberOfBodies(int&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetBodyAt(int, VORNIdentifier&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetNumberOfFaces(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetFaceAt(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

// The default does not set the pointer to null, so a caller must look at the result before it
// follows `facets`.
VORNResult VORNBRepExporter::GetFacets(const VORNIdentifier&, const VORNFacets*&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetNumberOfEdges(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetEdgeAt(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetNumberOfVertices(const VORNIdentifier&, int&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetVertexAt(const VORNIdentifier&, int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetNumberOfFreeSurfaces(int&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetFreeSurfaceAt(int, VORNIdentifier&) {
  return VORNResult::NotHandled;
}

VORNResult VORNBRepExporter::GetNumberOfFreeCurves(int&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetFreeCurveAt(int, VORNIdentifier&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetNumberOfFreePoints(int&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporter::GetFreePointAt(int, VORNIdentifier&) { return VORNResult::NotHandled; }

VORNResult VORNBRepExporterUtils::GetAllBodies(VORNBRepExporter& exporter,
                                               VORNIdentifiers& bodies) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfBodies, &VORNBRepExporter::GetBodyAt,
                 bodies);
}

VORNResult VORNBRepExporterUtils::GetAllFacesInBody(VORNBRepExporter& exporter,
                                                    const VORNIdentifier& body,
                                                    VORNIdentifiers& faces) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfFaces, &VORNBRepExporter::GetFaceAt, faces,
                 body);
}

VORNResult VORNBRepExporterUtils::GetAllEdgesInBody(VORNBRepExporter& exporter,
                                                    const VORNIdentifier& body,
                                                    VORNIdentifiers& edges) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfEdges, &VORNBRepExporter::GetEdgeAt, edges,
                 body);
}

VORNResult VORNBRepExporterUtils::GetAllVerticesInBody(VORNBRepExporter& exporter,
                                                       const VORNIdentifier& body,
                                                       VORNIdentifiers& vertices) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfVertices, &VORNBRepExporter::GetVertexAt,
                 vertices, body);
}

VORNResult VORNBRepExporterUtils::GetFreeSurfaces(VORNBRepExporter& exporter,
                                                  VORNIdentifiers& surfaces) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfFreeSurfaces,
                 &VORNBRepExporter::GetFreeSurfaceAt, surfaces);
}

VORNResult VORNBRepExporterUtils::GetFreeCurves(VORNBRepExporter& exporter,
                                                VORNIdentifiers& curves) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfFreeCurves,
                 &VORNBRepExporter::GetFreeCurveAt, curves);
}

VORNResult VORNBRepExporterUtils::GetFreePoints(VORNBRepExporter& exporter,
                                                VORNIdentifiers& points) {
  return Collect(exporter, &VORNBRepExporter::GetNumberOfFreePoints,
                 &VORNBRepExporter::GetFreePointAt, points);
}
