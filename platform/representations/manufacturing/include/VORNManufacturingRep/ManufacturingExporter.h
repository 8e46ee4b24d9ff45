/*
 * Declares the queries through which an importer reads holes, threads and patterns from a source.
 * They are virtual but not pure, so a source can leave out what it lacks, and the result of each
 * call tells whether its output was filled. Features are found by index and then addressed by
 * identifier. Patterns add a second level: a key picks out an instance, whose identifier then
 * serves as the owner in the element queries.
 */
#pragma once

#include <VORNBase/Export.h>
#include <VORNManufacturingRep/ManufacturingTypes.h>
#include <VORNVeltrax/Representation.h>

/// Reads the manufacturing features of a part. Angles are in degrees when the option
/// `VORNOptionName::XUg_Export_ManufacturingAnglesInDegrees` is set.
class VORN_API VORNManufacturingExporter : public VORNExportRepresentation {
 public:
  // Takes a reference, so a document is required, and passes its address because the base expects
  // a pointer.
  explicit VORNManufacturingExporter(VORNDocument& document)
      : VORNExportRepresentation(&document) {}

  // The same value that VORNManufacturingImporter returns, so both sides name one representation.
  VORNRepType GetType() const override { return VORNRepType::Manufacturing; }

  // Features. Patterns are features too.

  virtual VORNResult GetNumberOfFeatures(int& count);
  virtual VORNResult GetFeatureAt(int index, VORNIdentifier& feature);
  // Tells which data queries fit the feature. A CounterSinkHole, for example, goes with
  // GetHoleData and GetCounterSinkData, and a CircularPattern with GetCircularPatternData.
  virtual VORNResult GetFeatureType(const VORNIdentifier& feature,
                                    VORNManufacturingFeatureType& type);
  virtual VORNResult GetFeatureName(const VORNIdentifier& feature, VORNString& name);

  // Entities of the bodies: those that a feature or an instance consists of, and those from which
  // a hole or an instance starts.

  virtual VORNResult GetNumberOfLinkedElements(const VORNIdentifier& owner, int& count);
  virtual VORNResult GetLinkedElementAt(const VORNIdentifier& owner, int index,
                                        VORNIdentifier& entity);
  virtual VORNResult GetNumberOfTopLimitingElements(const VORNIdentifier& owner, int& count);
  virtual VORNResult GetTopLimitingElementAt(const VORNIdentifier& owner, int index,
                                             VORNIdentifier& entity);

  // Holes and threads.

  virtual VORNResult GetHoleData(const VORNIdentifier& hole, VORNHoleData& data);
  // Answers through a flag of its own, apart from the depth in VORNHoleData, whose "not given"
  // value is a very large number that must not be used as a length.
  virtual VORNResult IsHoleDepthDefined(const VORNIdentifier& hole, bool& defined);
  virtual VORNResult GetTaperAngle(const VORNIdentifier& hole, double& angle);
  virtual VORNResult GetCounterBoreData(const VORNIdentifier& hole, VORNCounterBoreData& data);
  virtual VORNResult GetCounterSinkData(const VORNIdentifier& hole, VORNCounterSinkData& data);
  virtual VORNResult GetCounterDrillData(const VORNIdentifier& hole, VORNCounterDrillData& data);
  virtual VORNResult IsHoleThreaded(const VORNIdentifier& hole, bool& threaded);
  // The diameter here has tolerances, unlike the plain one in VORNThreadData.
  virtual VORNResult GetHoleThreadData(const VORNIdentifier& hole, VORNHoleThreadData& data);
  virtual VORNResult GetThreadData(const VORNIdentifier& thread, VORNThreadData& data);

  // Patterns.

  virtual VORNResult GetPatternName(const VORNIdentifier& pattern, VORNString& name);
  virtual VORNResult GetPatternBaseFeature(const VORNIdentifier& pattern, VORNIdentifier& feature);
  // Fills the same two directions as the circular query, but there the first spacing is an angle
  // and not a length, so the two results cannot be handled alike.
  virtual VORNResult GetRectangularPatternData(const VORNIdentifier& pattern,
                                               VORNIndexedPatternData& data);
  virtual VORNResult GetCircularPatternData(const VORNIdentifier& pattern,
                                            VORNCircularPatternData& data);
  virtual VORNResult GetUserDefinedPatternData(const VORNIdentifier& pattern,
                                               VORNUserDefinedPatternData& data);
  virtual VORNResult IsPatternSimplified(const VORNIdentifier& pattern, bool& simplified);

  // The instances of a pattern. Number 0 is the original of a user-defined one.

  virtual VORNResult GetPatternInstance(const VORNIdentifier& pattern, VORNPatternInstanceKey key,
                                        VORNIdentifier& instance);
  // Takes a bare number where GetPatternInstance takes a key: number 4 here is the key (4, 0)
  // there.
  virtual VORNResult GetPatternInstancePosition(const VORNIdentifier& pattern, int number,
                                                VORNPoint3D& position);
  virtual VORNResult GetNumberOfDeactivatedInstances(const VORNIdentifier& pattern, int& count);
  // Fills in a key that can go straight to GetPatternInstance, already in the order that the kind
  // of pattern calls for.
  virtual VORNResult GetDeactivatedInstanceAt(const VORNIdentifier& pattern, int index,
                                              VORNPatternInstanceKey& key);
  virtual VORNResult GetNumberOfSimplifiedVisibleInstances(const VORNIdentifier& pattern,
                                                           int& count);
  // Has a list and count of its own, so its index must be bounded by
  // GetNumberOfSimplifiedVisibleInstances and not by the count of deactivated instances.
  virtual VORNResult GetSimplifiedVisibleInstanceAt(const VORNIdentifier& pattern, int index,
                                                    VORNPatternInstanceKey& key);
};
