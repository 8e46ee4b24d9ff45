#include <new>
#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Environment.h>
#include <VORNBase/Messages.h>
#include <VORNBase/NewHandler.h>
#include <VORNBase/Progress.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/MultiProcess.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNKel/System.h>

#include "core/Report.h"
#include "translation/assembly/InputPSReferenceTable.h"
#include "translation/assembly/SourceQueries.h"

using vornkel::Report;

namespace {

bool WantsBIMData() {
  int level = 0;
  VORNEnvironment::GetVariable(vornkel::kBIMAsUserPropertiesVariable, level);
  return level > 0 || VORNEnvironment::IsSwitchedOn(vornkel::kBIMAsUserPropertiesVariable);
}

void PrintAbort(const char* message) noexcept {
  VORNNewHandler::ReleaseBuffer();
  try {
    VORNError::Printf("%s", message);
  } catch (...) {
    // Printing takes memory and calls the host's listeners. There is nobody left to tell.
  }
}

}  // namespace

VORNKelInputProductStructureImpl::VORNKelInputProductStructureImpl() = default;

VORNKelInputProductStructureImpl::~VORNKelInputProductStructureImpl() { ReleaseData(); }

void VORNKelInputProductStructureImpl::SetAssemblyRep(VORNAssemblyExporter* exporter) {
  // Held first, since they may be the ones that are let go next.
  VORNReferenceHandle<VORNAssemblyExporter> new_exporter = exporter;
  VORNDocumentHandle new_document = exporter ? exporter->GetDocument() : nullptr;
  ReleaseAssemblyRep();
  RenewLinks();
  if (!new_exporter) return;

  references_ = std::make_unique<VORNKelInputPSReferenceTable>(*this);
  exporter_ = std::move(new_exporter);
  document_ = std::move(new_document);
  ReadTopProduct();
  is_fake_assembly_ = root_definition_.GetType() ==
                      VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeDummyRootDefinition;
  references_->Initialize();
  ResolveComponents();
}

void VORNKelInputProductStructureImpl::ReadTopProduct() {
  int root_count = 0;
  if (exporter_->GetComponentsCount(root_count).IsFailure() || root_count < 1) return;
  if (root_count > 1) {
    VORNWarningEvent::Fire("This file contains multiple root. Only the first one has been opened.");
  }

  VORNIdentifier root;
  exporter_->GetComponent(0, root);
  exporter_->GetDefinition(root, root_definition_);
  if (int count = 0; exporter_->GetComponentsCount(root_definition_, count).IsSuccess()) {
    root_instances_count_ = count;
  }
  exporter_->GetDefinitionName(root_definition_, product_name_);
}

void VORNKelInputProductStructureImpl::ResolveComponents() {
  int count = 0;
  if (exporter_->GetComponentDefinitionPathCount(count).IsFailure()) return;
  for (int i = 0; i < count; ++i) {
    VORNIdentifier path;
    VORNIdentifier owner;
    if (exporter_->GetComponentDefinitionPath(i, path).IsSuccess() && path.IsValid() &&
        exporter_->GetOwnerComponentDefinition(path, owner).IsSuccess() && owner.IsValid()) {
      paths_by_owner_[owner].push_back(path);
    }
  }
}

VORNUnit VORNKelInputProductStructureImpl::GetModelerUnits() const {
  if (modeler_units_ != VORNUnit::Unknown) return modeler_units_;
  // A walk asks for every placement.
  switch (const VORNSystemType type = VORNQ9System::GetSystemType()) {
    case VORNSystemType::Ordo:
    case VORNSystemType::QMX:
    case VORNSystemType::Parasolid:
      return vornkel::NativeModelerUnit(type);
    default:
      return VORNUnit::Unknown;
  }
}

VORNKelInputPSInstance VORNKelInputProductStructureImpl::GetRootInstance(int index) {
  if (index < 0 || index >= root_instances_count_) Report(VORNResult::NotInitialized);
  VORNIdentifier component;
  if (exporter_) exporter_->GetComponent(root_definition_, index, component);
  return VORNKelInputPSInstanceImpl::MakePSInstance(exporter_.get(), component, this);
}

bool VORNKelInputProductStructureImpl::FindExistingInstanceFor(const VORNIdentifier& component,
                                                               VORNKelInputPSInstance& instance) {
  const VORNIdentifier* found = Validate() ? references_->FindComponent(component) : nullptr;
  if (found) instance = VORNKelInputPSInstanceImpl::MakePSInstance(exporter_.get(), *found, this);
  return found != nullptr;
}

int VORNKelInputProductStructureImpl::GetUniqueReferencesCount() const {
  return Validate() ? static_cast<int>(references_->GetParts().size()) : -1;
}

VORNKelInputPSReferenceImpl* VORNKelInputProductStructureImpl::GetUniqueReference(int index) const {
  if (references_ && index >= 0 && index < GetUniqueReferencesCount()) {
    return references_->GetParts()[index];
  }
  Report(VORNResult::NotInitialized);
  return nullptr;
}

unsigned VORNKelInputProductStructureImpl::GetUniqueIDCount() const {
  return references_ ? references_->GetNumbering().GetUniqueIDCount() : 0;
}

VORNKelInputPSReferenceImpl* VORNKelInputProductStructureImpl::GetReferenceFromId(
    unsigned unique_id) const {
  VORNKelInputPSReferenceImpl* reference =
      references_ ? references_->GetNumbering().GetReferenceFromUniqueID(unique_id) : nullptr;
  if (!reference) Report(VORNResult::NotInitialized);
  return reference;
}

VORNKelInputPSReferenceImpl* VORNKelInputProductStructureImpl::FindExistingReferenceFor(
    const VORNIdentifier& definition) const {
  return Validate() ? references_->FindByDefinition(definition) : nullptr;
}

VORNKelInputPSReferenceImpl* VORNKelInputProductStructureImpl::FindExistingReferenceFor(
    const VORNString& pid) const {
  return Validate() ? references_->FindByPID(pid) : nullptr;
}

VORNKelInputPSReferenceImpl* VORNKelInputProductStructureImpl::FindExistingReferenceForRefName(
    const VORNString& name) const {
  return Validate() ? references_->FindByName(name) : nullptr;
}

unsigned VORNKelInputProductStructureImpl::GetOrCreateUniqueID(
    VORNKelInputPSReferenceImpl* reference) {
  return Validate() ? references_->GetNumbering().GetOrCreateUniqueID(reference) : 0;
}

void VORNKelInputProductStructureImpl::ForgetReferencePIDs() {
  if (references_) references_->ForgetPIDs();
}

bool VORNKelInputProductStructureImpl::GetComponentEntities(const VORNIdentifier& definition,
                                                            VORNIdentifiers& paths) const {
  const auto found = paths_by_owner_.find(definition);
  if (found == paths_by_owner_.end()) return false;
  paths = found->second;
  return true;
}

VORNString VORNKelInputProductStructureImpl::GetProductConfigurationName() const {
  VORNIdentifier root;
  if (!Validate() || exporter_->GetComponent(0, root).IsFailure()) return {};

  VORNString name;
  if (VORNString root_name; exporter_->GetInstanceName(root, root_name).IsSuccess()) {
    exporter_->GetRootConfigName(root_name, name);
  }
  if (name.empty()) exporter_->GetConfigName(root, name);
  return name;
}

bool VORNKelInputProductStructureImpl::GetPID(VORNString& pid) const {
  return Validate() && vornkel::ReadPID(*exporter_, root_definition_, pid);
}

bool VORNKelInputProductStructureImpl::GetGUID(VORNString& guid) const {
  return Validate() && vornkel::ReadGUID(*exporter_, root_definition_, guid);
}

bool VORNKelInputProductStructureImpl::GetOrientation(VORNOrientation& orientation) const {
  return Validate() &&
         exporter_->GetDefinitionOrientation(root_definition_, orientation).IsSuccess();
}

bool VORNKelInputProductStructureImpl::GetMiscData(
    VORNKelPSReferenceMiscDataImpl& misc_data) const {
  if (!Validate()) return false;
  const auto read = [&](VORNAttributeExporter* attributes) {
    return vornkel::ReadUserProperties(attributes, root_definition_, "Product User Properties",
                                       misc_data);
  };
  return read(vornkel::AttributesOf(*exporter_)) ||
         (WantsBIMData() && read(vornkel::BIMAttributesOf(*exporter_)));
}

bool VORNKelInputProductStructureImpl::GetOccurrenceData(
    VORNKelInputPSOccurrenceDataImpl& occurrences) {
  VORNIdentifiers paths;
  if (!Validate() || !GetComponentEntities(root_definition_, paths)) return false;
  vornkel::FillOccurrences({exporter_.get(), this}, paths, modeler_units_, occurrences);
  return true;
}

void VORNKelInputProductStructureImpl::InitiateConverterManager(const VORNKelPolicy& policy,
                                                                VORNKelRep rep) {
  if (!exporter_ || !VORNKelMultiProcess::IsMultiProcessAllowed()) return;
  if (!converter_manager_) {
    converter_manager_.reset(VORNKelSystem::GetTheSystem().CreateConverterManager(exporter_.get()));
    if (!converter_manager_) return;
  }
  converter_manager_->SetActiveRep(rep);
  for (VORNKelInputPSReferenceImpl* part : references_->GetParts()) {
    converter_manager_->AddPartDocumentToConvert(part->GetUniqueID(), part, policy);
  }
}

bool VORNKelInputProductStructureImpl::Validate() const {
  if (!exporter_) Report(VORNResult::NotInitialized);
  return exporter_.IsValid();
}

void VORNKelInputProductStructureImpl::ReleaseAssemblyRep() {
  converter_manager_.reset();
  CutLinks();
  references_.reset();
  paths_by_owner_.clear();
  root_definition_ = {};
  root_instances_count_ = 0;
  product_name_ = {};
  is_fake_assembly_ = false;

  // Both are let go even if a format's post-processing throws.
  const VORNDocumentHandle document = std::exchange(document_, nullptr);
  if (const auto exporter = std::exchange(exporter_, nullptr)) exporter->PostProcess();
  if (document) document->PostProcess();
}

void VORNKelInputProductStructureImpl::ReleaseData() noexcept {
  const VORNNewHandler reserve;
  try {
    ReleaseAssemblyRep();
    if (context_) {
      context_->SetInputDocument(nullptr);
      context_->SetOutputDocument(nullptr);
    }
  } catch (const std::bad_alloc&) {
    PrintAbort("Translation aborted due to out of memory allocation problem");
  } catch (const VORNAbortException&) {
    PrintAbort("Translation aborted due to forced interruption");
  } catch (...) {
    PrintAbort("Translation aborted due to unexpected exception");
  }
}
