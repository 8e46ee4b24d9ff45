#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNVeltrax/Identifier.h>

/// The pattern of a line.
enum class VORN_Attribute_Line_Font : int {
  Unknown = 0,
  Solid = 1,
  Dashed = 2,
  Dotted = 3,
  DashDotted = 4,
  Phantom = 5,
  Center = 6,
};

/// Answers for the attributes of a source's entities. A query that a source does not override
/// answers `NotHandled`; a query that fails leaves its outputs.
class VORN_API VORNAttributeExporter {
 public:
  /// The type of the identifiers that stand for a list of user properties.
  static const char VORNAttributeTypePropertyContainer[];

  VORNAttributeExporter() = default;
  VORNAttributeExporter(const VORNAttributeExporter&) = delete;
  VORNAttributeExporter& operator=(const VORNAttributeExporter&) = delete;
  virtual ~VORNAttributeExporter();

  /// Whether this is a `VORNKELAttributeExporter`.
  virtual bool IsReady() const { return false; }

  /// Red, green, blue and alpha from 0 to 1; a negative channel is not set.
  virtual VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]);
  virtual VORNResult GetLayer(const VORNIdentifier& entity, int& layer);
  /// Also the name of a list of user properties.
  virtual VORNResult GetName(const VORNIdentifier& entity, VORNString& name);
  virtual VORNResult GetThickness(const VORNIdentifier& entity, double& thickness);
  virtual VORNResult GetPick(const VORNIdentifier& entity, bool& pickable);
  virtual VORNResult GetShow(const VORNIdentifier& entity, bool& show);
  virtual VORNResult GetSuppressed(const VORNIdentifier& entity, bool& suppressed);
  virtual VORNResult GetId(const VORNIdentifier& entity, VORNString& id);
  virtual VORNResult GetLineStyle(const VORNIdentifier& entity, VORN_Attribute_Line_Font& font);
  virtual VORNResult GetGUID(const VORNIdentifier& entity, VORNString& guid);
  /// Appends identifiers whose entities are `VORNParamInfo`s.
  virtual VORNResult GetMaterialProperties(const VORNIdentifier& entity,
                                           VORNIdentifiers& parameters);

  // Persistent names.
  virtual VORNResult GetNumberOfPNames(const VORNIdentifier& entity, int& count);
  virtual VORNResult GetPNameAt(const VORNIdentifier& entity, int index, VORNString& name);

  // An entity has lists of user properties; `type` is a `VORNPropertyValueType`.
  virtual VORNResult GetNumberOfUserProperties(const VORNIdentifier& entity, int& count);
  virtual VORNResult GetIthUserProperties(int index, const VORNIdentifier& entity,
                                          VORNIdentifier& list);
  virtual VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count);
  virtual VORNResult GetUserPropertyAt(const VORNIdentifier& list, int index, VORNString& name,
                                       VORNString& value, int& type);

  // These answer `NotAvailable` unless they are overridden.
  virtual VORNResult GetNativePointer(const VORNIdentifier& entity, void*& native);
  virtual VORNResult GetBlink(const VORNIdentifier& entity, bool& blinks);
  virtual VORNResult GetLayerColor(const VORNIdentifier& entity, double rgba[4]);
  virtual VORNResult GetSetColor(const VORNIdentifier& entity, double rgba[4]);
};

/// The base of attribute exporters that were written for this toolkit.
class VORN_API VORNKELAttributeExporter : public VORNAttributeExporter {
 public:
  bool IsReady() const override;
};
