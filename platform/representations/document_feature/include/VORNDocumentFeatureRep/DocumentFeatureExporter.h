#pragma once

#include <VORNBase/Containers.h>
#include <VORNBase/Export.h>
#include <VORNVeltrax/Representation.h>

/// Reads what a part holds beside its bodies, PMI and features. Entities are those of the
/// document's B-rep representation; lengths are in the document's unit.
class VORN_API VORNDocumentFeatureExporter : public VORNExportRepresentation {
 public:
  // The types of the identifiers.
  static const char VORNDocumentFeatureTypeReferenceAxisSystem[];
  static const char VORNDocumentFeatureTypeSelectionSet[];
  static const char VORNDocumentFeatureTypeLayerFilter[];
  static const char VORNDocumentFeatureTypeGroup[];
  static const char VORNDocumentFeatureTypeNote[];
  static const char VORNDocumentFeatureTypeUserProperties[];
  static const char VORNDocumentFeatureTypeMaterialParameter[];

  /// A display set's name and entities, and whether it is active.
  using DisplaySet = VORNPair<VORNPair<VORNString, VORNIdentifiers>, bool>;

  VORNRepType GetType() const override { return VORNRepType::DocumentFeature; }

  // Coordinate systems. Their name, id, colour, layer and visibility are attributes.
  virtual VORNResult GetNumberOfReferenceAxisSystems(int& count);
  virtual VORNResult GetReferenceAxisSystemAt(int index, VORNIdentifier& system);
  /// The x, y and z axes, then the origin. A source without a scale leaves `scale`.
  virtual VORNResult GetTransformFromReferenceAxisSystem(const VORNIdentifier& system,
                                                         double transform[12], double& scale);
  virtual VORNResult GetStateFromReferenceAxisSystem(const VORNIdentifier& system, bool& active);

  // Selection sets. Their name is an attribute.
  virtual VORNResult GetNumberOfSelectionSets(int& count);
  virtual VORNResult GetIthSelectionSet(int index, VORNIdentifier& set);
  virtual VORNResult GetSelectionSetState(const VORNIdentifier& set, bool& state);
  virtual VORNResult GetNoEntitiesForSelectionSet(const VORNIdentifier& set, int& count);
  virtual VORNResult GetIthEntityFromSelectionSet(const VORNIdentifier& set, int index,
                                                  VORNIdentifier& entity);

  // Layer filters. `type` is 0 for all layers, 1 for the current one, 2 for any other choice.
  virtual VORNResult GetNumberLayerFilters(int& count);
  virtual VORNResult GetIthLayerFilter(int index, VORNIdentifier& filter);
  virtual VORNResult GetNumberOfLayersInLayerFilter(const VORNIdentifier& filter, int& count);
  virtual VORNResult GetIthLayerInLayerFilter(const VORNIdentifier& filter, int index, int& layer);
  virtual VORNResult GetLayerFilterType(const VORNIdentifier& filter, int& type);
  virtual VORNResult GetLayerFilterName(const VORNIdentifier& filter, VORNString& name);
  virtual VORNResult GetIsLayerFilterCurrent(const VORNIdentifier& filter, bool& current);

  // Layers, known by their id. Channels run from 0 to 255.
  virtual VORNResult GetNumberOfLayers(int& count);
  virtual VORNResult GetIthLayer(int index, int& layer);
  virtual VORNResult GetNumberOfEntitiesInLayer(int layer, int& count);
  virtual VORNResult GetIthEntityInLayer(int layer, int index, VORNIdentifier& entity);
  virtual VORNResult GetLayerName(int layer, VORNString& name);
  /// For a source that has no single current layer.
  virtual VORNResult GetLayerState(int layer, bool& current);
  virtual VORNResult GetLayerRGBColor(int layer, unsigned short& red, unsigned short& green,
                                      unsigned short& blue);
  virtual VORNResult GetLayerAlpha(int layer, unsigned short& alpha);
  virtual VORNResult GetCurrentLayer(int& layer);

  // Groups, whose members may be groups again.
  virtual VORNResult GetNumberOfGroups(int& count);
  virtual VORNResult GetIthGroup(int index, VORNIdentifier& group);
  virtual VORNResult GetNoEntitiesInGroup(const VORNIdentifier& group, int& count);
  virtual VORNResult GetIthEntityFromGroup(const VORNIdentifier& group, int index,
                                           VORNIdentifier& entity);
  /// By default, whether the identifier has the type of a group.
  virtual bool IsGroup(const VORNIdentifier& entity);

  // Notes with their parameters. `type` is a `VORNPropertyValueType`.
  virtual VORNResult GetNumberOfNotes(int& count);
  virtual VORNResult GetIthNote(int index, VORNIdentifier& note);
  virtual VORNResult GetNameOfNote(const VORNIdentifier& note, VORNString& name);
  virtual VORNResult GetNumberOfParametersInNote(const VORNIdentifier& note, int& count);
  virtual VORNResult GetIthParameterFromNote(const VORNIdentifier& note, int index,
                                             VORNIdentifier& parameter);
  virtual VORNResult GetParameterInfo(const VORNIdentifier& parameter, VORNString& name,
                                      VORNString& value, int& type);

  // The part's lists of user properties, in the same shape.
  virtual VORNResult GetNumberOfUserProperties(int& count);
  virtual VORNResult GetIthUserProperties(int index, VORNIdentifier& list);
  virtual VORNResult GetNameOfUserProperties(const VORNIdentifier& list, VORNString& name);
  virtual VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count);
  virtual VORNResult GetIthUserProperty(const VORNIdentifier& list, int index,
                                        VORNIdentifier& property);
  virtual VORNResult GetUserPropertyInfo(const VORNIdentifier& property, VORNString& name,
                                         VORNString& value, int& type);

  // The material of the whole part; that of a body is an attribute. A parameter's entity is a
  // `VORNParamInfo`.
  virtual VORNResult GetNumberOfMaterialPropertyParams(int& count);
  virtual VORNResult GetIthMaterialPropertyParam(int index, VORNIdentifier& parameter);

  // Symmetries and display sets. A source may move `index` on, to the item that it gives.
  virtual VORNResult GetNumberOfSymmetryData(int& count);
  /// `mode` is 0 for none, 1 for opposite, 2 for both; `transform` is a matrix row by row, then a
  /// translation.
  virtual VORNResult GetIthSymmetryData(int& index, VORNIdentifier& element, int& mode,
                                        double transform[12]);
  virtual VORNResult GetNumberOfDisplaySets(int& count);
  virtual VORNResult GetIthDisplaySet(int& index, DisplaySet& set);

 protected:
  explicit VORNDocumentFeatureExporter(VORNDocument* document)
      : VORNExportRepresentation(document) {}
};

/// The names of a material's parameters.
struct VORNMaterialParameterName {
  static constexpr const char* Name = "VORATTRIB_MATERIAL_NAME";
  static constexpr const char* Density = "VORATTRIB_MATERIAL_DENSITY";
  static constexpr const char* YoungsModulus = "VORATTRIB_MATERIAL_YOUNG_MODULUS";
  static constexpr const char* PoissonsRatio = "VORATTRIB_MATERIAL_POISSON_RATIO";
  static constexpr const char* YieldStrength = "VORATTRIB_MATERIAL_YIELD_STRENGTH";
  static constexpr const char* TensileStrength = "VORATTRIB_MATERIAL_TENSILE_STRENGTH";
  static constexpr const char* ThermalConductivity = "VORATTRIB_MATERIAL_THERMAL_CONDUCTIVITY";
  static constexpr const char* ThermalExpansion = "VORATTRIB_MATERIAL_THERMAL_EXP_COEFFICIENT";
  static constexpr const char* SpecificHeat = "VORATTRIB_MATERIAL_SPECIFIC_HEAT";
  static constexpr const char* ShearModulus = "VORATTRIB_MATERIAL_SHEAR_MODULUS";
};
