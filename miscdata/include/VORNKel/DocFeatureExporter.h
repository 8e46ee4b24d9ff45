#pragma once

#include <memory>
#include <vector>

#include <VORNBase/Property.h>
#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>
#include <VORNKel/Export.h>
#include <VORNKel/MiscOutputAttributeExporter.h>
#include <VORNKel/MiscOutputData.h>

/// Presents the coordinate systems and the user properties of a part that is being written: the
/// `VORNKelMiscOutputPartData` of its document, as it is at the first `PreProcess`.
///
/// A count of 0 comes with a failure. Lists without properties are left out.
class VORNKEL_API VORNKelDocFeatureExporter : public VORNDocumentFeatureExporter {
 public:
  explicit VORNKelDocFeatureExporter(VORNDocument* document);

  /// The assembly's attribute exporter, which answers for the coordinate systems; null when it
  /// could not be made.
  VORNResult GetAttributeExporter(VORNAttributeExporter*& attributes) override;
  /// The first call fails when there are no user properties, though the coordinate systems are
  /// presented all the same.
  VORNResult DoPreProcess() override;

  VORNResult GetNumberOfReferenceAxisSystems(int& count) override;
  VORNResult GetReferenceAxisSystemAt(int index, VORNIdentifier& system) override;
  VORNResult GetTransformFromReferenceAxisSystem(const VORNIdentifier& system, double transform[12],
                                                 double& scale) override;
  VORNResult GetStateFromReferenceAxisSystem(const VORNIdentifier& system, bool& active) override;

  VORNResult GetNumberOfUserProperties(int& count) override;
  VORNResult GetIthUserProperties(int index, VORNIdentifier& list) override;
  VORNResult GetNameOfUserProperties(const VORNIdentifier& list, VORNString& name) override;
  VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count) override;
  /// Succeeds also for an index outside the list, with an identifier that is not valid.
  VORNResult GetIthUserProperty(const VORNIdentifier& list, int index,
                                VORNIdentifier& property) override;
  VORNResult GetUserPropertyInfo(const VORNIdentifier& property, VORNString& name,
                                 VORNString& value, int& type) override;

 private:
  void PopulateWCS(const VORNKelMiscOutputPartData& data);
  void PopulateUserProperties(const VORNKelMiscOutputPartData& data);
  VORNIdentifier PropertyIdentifier(const void* entity);

  bool populated_ = false;
  std::vector<VORNPropertyContainerHandle> user_properties_;
  std::vector<VORNUseCountedHolder<VORNKelMiscOutputWCS>> coordinate_systems_;
  std::unique_ptr<vornkel::MiscOutputAttributeExporter> attributes_;
};

/// Makes a `VORNKelDocFeatureExporter` on `document`, which nobody holds yet. The framework finds
/// this function by its name.
extern "C" VORNKEL_API unsigned VORNCreateKelDocFeatureExporter(
    VORNDocument* document, VORNExportRepresentation** exporter);
