/*
 * Declares how PMI is read, as a walk along identifiers. A reader starts from the annotation sets,
 * goes on to the views and captures of a set and from these to annotations, whose type decides
 * which of the detailed queries make sense. Many lists come as a count and a query by index, and
 * the identifier returned there is the key to the next level. The queries are virtual but not
 * pure, so a derived exporter overrides just those its source can answer. Values come back through
 * reference parameters, and the result says how the query went.
 */
#pragma once

#include <array>

#include <VORNBase/Export.h>
#include <VORNPMIRep/Types.h>
#include <VORNPMIRep/Values.h>
#include <VORNVeltrax/Representation.h>

/// Reads the product and manufacturing information of a part or an assembly.
///
/// Queries may come in any order and any number of times, and an object always has the same
/// identifier. An entity has the identifier that the B-rep or the assembly exporter gives it. A
/// list that an object lacks has the count 0, which is a success. What the source does not know, it
/// leaves untouched.
class VORN_API VORNPMIExporter : public VORNExportRepresentation {
 public:
  // Taking a reference means that the base is handed a non-null document.
  explicit VORNPMIExporter(VORNDocument& document) : VORNExportRepresentation(&document) {}

  // `VORNDefaultPMIImporter::SetExporter` compares this value before it casts. An override that
  // returned another type would be refused, even though the object is a PMI exporter.
  VORNRepType GetType() const override { return VORNRepType::PMI; }

  // Sets and views.

  virtual VORNResult GetAnnotationSetCount(int& count);
  // `set` is an output here and an input in the queries below. Only this query and its count need
  // no identifier, because the sets are the roots of the walk.
  virtual VORNResult GetAnnotationSet(int index, VORNIdentifier& set);
  virtual VORNResult GetSetName(const VORNIdentifier& set, VORNString& name);
  /// `NotAvailable` for a set that names no standard.
  virtual VORNResult GetSetStandard(const VORNIdentifier& set, VORNString& standard);
  virtual VORNResult GetSetGeometryCount(const VORNIdentifier& set, int& count);
  virtual VORNResult GetSetGeometry(const VORNIdentifier& set, int index, VORNIdentifier& entity);
  virtual VORNResult GetViewCount(const VORNIdentifier& set, int& count);
  virtual VORNResult GetView(const VORNIdentifier& set, int index, VORNIdentifier& view);
  // Placements hold their position as a point in the plane of the view, so they cannot be located
  // in space without this axis.
  virtual VORNResult GetViewAxis(const VORNIdentifier& view, VORNPMIAxis& axis);
  virtual VORNResult GetAnnotationCount(const VORNIdentifier& view, int& count);
  // Called with the identifier of a view, not of a set; a capture lists its annotations through
  // `GetCaptureAnnotation`.
  virtual VORNResult GetAnnotation(const VORNIdentifier& view, int index,
                                   VORNIdentifier& annotation);

  // Any view, annotation or capture. A set has a hidden flag too.

  virtual VORNResult GetObjectName(const VORNIdentifier& object, VORNString& name);
  virtual VORNResult GetRootName(const VORNIdentifier& object, VORNString& name);
  // Takes a set as well, unlike the two name queries above, since a set has its own `GetSetName`.
  virtual VORNResult IsHidden(const VORNIdentifier& object, bool& hidden);

  // Any annotation.

  virtual VORNResult GetAnnotationType(const VORNIdentifier& annotation,
                                       VORNPMIAnnotationType& type);
  virtual VORNResult GetPlacement(const VORNIdentifier& annotation, VORNPMIPlacement& placement);
  virtual VORNResult GetTextHeight(const VORNIdentifier& annotation, float& height);
  virtual VORNResult GetLeaderCount(const VORNIdentifier& annotation, int& count);
  virtual VORNResult GetLeader(const VORNIdentifier& annotation, int index, VORNIdentifier& leader);
  virtual VORNResult GetLeaderPointCount(const VORNIdentifier& leader, int& count);
  // Takes the identifier that `GetLeader` returned, not that of the annotation.
  virtual VORNResult GetLeaderPoint(const VORNIdentifier& leader, int index, double& x, double& y);
  /// An owner is a feature that the annotation applies to; it is made of one or more entities.
  virtual VORNResult GetOwnerCount(const VORNIdentifier& annotation, int& count);
  // One index yields all the entities of one owner. An annotation with two owners, made of three
  // entities and one, takes two calls that give lists of 3 and 1.
  virtual VORNResult GetOwnerEntities(const VORNIdentifier& annotation, int index,
                                      VORNIdentifiers& entities);
  /// An associate is a further entity that the annotation refers to.
  virtual VORNResult GetAssociateCount(const VORNIdentifier& annotation, int& count);
  // Gives one entity for an index, so here the count is a number of entities, whereas
  // `GetOwnerCount` is a number of groups.
  virtual VORNResult GetAssociate(const VORNIdentifier& annotation, int index,
                                  VORNIdentifier& entity);

  // Notes.

  virtual VORNResult GetTextRunCount(const VORNIdentifier& note, int& count);
  // The run's identifier is the key for both its string and its attributes, which are queried
  // separately.
  virtual VORNResult GetTextRun(const VORNIdentifier& note, int index, VORNIdentifier& run);
  virtual VORNResult GetTextRunString(const VORNIdentifier& run, VORNString& text);
  virtual VORNResult GetTextRunAttributes(const VORNIdentifier& run,
                                          VORNPMITextAttributes& attributes);

  // Dimensions.

  virtual VORNResult GetDimensionMainType(const VORNIdentifier& dimension,
                                          VORNPMIDimensionMainType& type);
  // Main type and sub type are answered separately and may disagree.
  // `VORNPMIUtilities::GetDimensionTypes` reconciles a pair, for example `Tolerance` with
  // `CoordDimension3D` into `CoordDim`.
  virtual VORNResult GetDimensionSubType(const VORNIdentifier& dimension,
                                         VORNPMIDimensionType& type);
  virtual VORNResult GetDimensionValue(const VORNIdentifier& dimension,
                                       VORNPMIDimensionValue& value);
  virtual VORNResult GetDimensionTolerances(const VORNIdentifier& dimension,
                                            VORNPMIDimensionTolerances& tolerances);
  // The point has three double components, while those of `GetDimensionPoints` are float pairs in
  // the plane of the view. The two must not be mixed.
  virtual VORNResult GetDimensionCoordinates(const VORNIdentifier& dimension, VORNPMIVector& point);
  virtual VORNResult GetDimensionFakeValue(const VORNIdentifier& dimension, VORNPMIFakeValue& fake);
  // The array type fixes the number of texts at eight, so there is no count query. An override
  // leaves the slots that its source does not state, and their positions must not be shifted to
  // close gaps.
  virtual VORNResult GetDimensionTexts(const VORNIdentifier& dimension,
                                       std::array<VORNString, 8>& texts);
  virtual VORNResult IsDimensionDriving(const VORNIdentifier& dimension, bool& driving);
  virtual VORNResult GetDimensionLine(const VORNIdentifier& dimension, VORNPMIDimensionLine& line);
  virtual VORNResult GetDimensionPoints(const VORNIdentifier& dimension,
                                        std::array<VORNPMIPoint, 3>& points);

  // Feature control frames. `composite` asks for the second line.

  virtual VORNResult GetTolerance(const VORNIdentifier& gdt, VORNPMITolerance& tolerance);
  // Meant for a frame whose `VORNPMITolerance::composite` is set. It brings only a value type and
  // lengths, so the rest of the second line comes from the queries with a `composite` flag.
  virtual VORNResult GetCompositeTolerance(const VORNIdentifier& gdt,
                                           VORNPMICompositeTolerance& tolerance);
  // Reports the three modifiers as they are stated, including codes that say one does not apply.
  // `VORNPMIUtilities::GetZoneModifiers` reduces them to at most two.
  virtual VORNResult GetZoneModifiers(const VORNIdentifier& gdt, bool composite,
                                      VORNPMIZoneModifiers& modifiers);
  /// Succeeds, and leaves its outputs, for a line that refers to no datum.
  virtual VORNResult GetReferenceFrame(const VORNIdentifier& gdt, bool composite, VORNString& label,
                                       VORNIdentifier& frame);
  // Returns the whole list at once, so there is no count query for the references of a frame.
  virtual VORNResult GetDatumReferences(const VORNIdentifier& frame, VORNIdentifiers& references);
  virtual VORNResult GetDatumReferenceLabel(const VORNIdentifier& reference, VORNString& label);
  virtual VORNResult GetReferencedDatumCount(const VORNIdentifier& reference, int& count);
  // The modifier belongs to this use of the datum, not to the datum itself, so one datum can have
  // different modifiers in two frames.
  virtual VORNResult GetReferencedDatum(const VORNIdentifier& reference, int index,
                                        VORNIdentifier& datum, VORNPMIToleranceModifier& modifier);

  // Datums and their targets.

  virtual VORNResult GetDatumLabel(const VORNIdentifier& datum, VORNString& label);
  virtual VORNResult GetDatumTargetCount(const VORNIdentifier& datum, int& count);
  // The target gets its own identifier, which the label and info queries take in place of the
  // datum's.
  virtual VORNResult GetDatumTarget(const VORNIdentifier& datum, int index, VORNIdentifier& target);
  virtual VORNResult GetDatumTargetLabel(const VORNIdentifier& target, VORNString& label);
  virtual VORNResult GetDatumTargetInfo(const VORNIdentifier& target, VORNPMIDatumTargetInfo& info);

  // Roughness.

  virtual VORNResult GetRoughnessObtention(const VORNIdentifier& roughness,
                                           VORNPMIRoughnessObtentionType& obtention);
  virtual VORNResult GetRoughnessApplicability(const VORNIdentifier& roughness,
                                               VORNPMIRoughnessApplicabilityType& applicability);
  virtual VORNResult GetRoughnessFieldCount(const VORNIdentifier& roughness, int& count);
  // Fields are told apart only by their index, so an override must keep their order stable between
  // calls.
  virtual VORNResult GetRoughnessField(const VORNIdentifier& roughness, int index,
                                       VORNString& field);

  // Captures.

  virtual VORNResult GetCaptureCount(const VORNIdentifier& set, int& count);
  virtual VORNResult GetCapture(const VORNIdentifier& set, int index, VORNIdentifier& capture);
  virtual VORNResult GetCaptureAnnotationCount(const VORNIdentifier& capture, int& count);
  // An annotation has the same identifier here as in its view, so a reader that walks both can
  // match the two instead of creating it twice.
  virtual VORNResult GetCaptureAnnotation(const VORNIdentifier& capture, int index,
                                          VORNIdentifier& annotation);
  virtual VORNResult GetCamera(const VORNIdentifier& capture, VORNPMICamera& camera);
  virtual VORNResult GetCaptureAttributeText(const VORNIdentifier& capture, VORNString& text);
  virtual VORNResult HasClippingPlane(const VORNIdentifier& capture, bool& clips);
  // Ask `HasClippingPlane` first, because an untouched plane has a zero normal.
  virtual VORNResult GetClippingPlane(const VORNIdentifier& capture, VORNPMIPlane& plane);
  virtual VORNResult GetCaptureGeometryCount(const VORNIdentifier& capture, int& count);
  virtual VORNResult GetCaptureGeometry(const VORNIdentifier& capture, int index,
                                        VORNIdentifier& entity);
  virtual VORNResult GetCaptureBodyCount(const VORNIdentifier& capture, int& count);
  virtual VORNResult GetCaptureBody(const VORNIdentifier& capture, int index, VORNIdentifier& body);
  // Tells a reader whether the capture's body list is meant to control visibility, which an empty
  // list alone could not show.
  virtual VORNResult ManagesBodyVisibility(const VORNIdentifier& capture, bool& manages);
};
