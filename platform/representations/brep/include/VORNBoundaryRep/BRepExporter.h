#pragma once

#include <vector>

#include <VORNBase/Export.h>
#include <VORNVeltrax/Representation.h>

/// The triangles that approximate a face.
struct VORNFacets {
  std::vector<float> points;   ///< The x, y and z of each, in the document's unit.
  std::vector<int> triangles;  ///< Three indices of points each.
};

/// Reads the bodies of a part and the entities that lie outside any body: their identity, not their
/// geometry. Their attributes come from the attribute exporter.
class VORN_API VORNBRepExporter : public VORNExportRepresentation {
 public:
  // The types of the identifiers.
  static const char VORNBRepTypeBody[];
  static const char VORNBRepTypeFace[];
  static const char VORNBRepTypeLoop[];
  static const char VORNBRepTypeEdge[];
  static const char VORNBRepTypeVertex[];
  static const char VORNBRepTypeSurface[];
  static const char VORNBRepTypeCurve[];
  static const char VORNBRepTypePoint[];

  explicit VORNBRepExporter(VORNDocument& document) : VORNExportRepresentation(&document) {}

  VORNRepType GetType() const override { return VORNRepType::BRep; }

  virtual VORNResult GetNumberOfBodies(int& count);
  virtual VORNResult GetBodyAt(int index, VORNIdentifier& body);
  virtual VORNResult GetNumberOfFaces(const VORNIdentifier& body, int& count);
  virtual VORNResult GetFaceAt(const VORNIdentifier& body, int index, VORNIdentifier& face);
  /// They stay the exporter's, and may be empty.
  virtual VORNResult GetFacets(const VORNIdentifier& face, const VORNFacets*& facets);
  virtual VORNResult GetNumberOfEdges(const VORNIdentifier& body, int& count);
  virtual VORNResult GetEdgeAt(const VORNIdentifier& body, int index, VORNIdentifier& edge);
  virtual VORNResult GetNumberOfVertices(const VORNIdentifier& body, int& count);
  virtual VORNResult GetVertexAt(const VORNIdentifier& body, int index, VORNIdentifier& vertex);

  virtual VORNResult GetNumberOfFreeSurfaces(int& count);
  virtual VORNResult GetFreeSurfaceAt(int index, VORNIdentifier& surface);
  virtual VORNResult GetNumberOfFreeCurves(int& count);
  virtual VORNResult GetFreeCurveAt(int index, VORNIdentifier& curve);
  virtual VORNResult GetNumberOfFreePoints(int& count);
  virtual VORNResult GetFreePointAt(int index, VORNIdentifier& point);
};

/// Each appends to the list, and stops at the first query that fails.
class VORN_API VORNBRepExporterUtils {
 public:
  static VORNResult GetAllBodies(VORNBRepExporter& exporter, VORNIdentifiers& bodies);
  static VORNResult GetAllFacesInBody(VORNBRepExporter& exporter, const VORNIdentifier& body,
                                      VORNIdentifiers& faces);
  static VORNResult GetAllEdgesInBody(VORNBRepExporter& exporter, const VORNIdentifier& body,
                                      VORNIdentifiers& edges);
  static VORNResult GetAllVerticesInBody(VORNBRepExporter& exporter, const VORNIdentifier& body,
                                         VORNIdentifiers& vertices);

  /// What lies outside any body.
  static VORNResult GetFreeSurfaces(VORNBRepExporter& exporter, VORNIdentifiers& surfaces);
  static VORNResult GetFreeCurves(VORNBRepExporter& exporter, VORNIdentifiers& curves);
  static VORNResult GetFreePoints(VORNBRepExporter& exporter, VORNIdentifiers& points);
};
