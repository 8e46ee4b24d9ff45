#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNKel/PartImportResult.h>

#include "core/PartReference.h"
#include "core/Report.h"
#include "translation/assembly/SourceQueries.h"

using vornkel::Report;

const VORNIdentifier* vornkel::DefinitionOf(const VORNKelInputPSReferenceImpl& reference) {
  return reference.GetDefinition();
}

VORNKelInputPSReferenceImpl::VORNKelInputPSReferenceImpl(
    VORNAssemblyExporter* exporter, const VORNIdentifier& definition,
    VORNKelInputProductStructureImpl* structure)
    : source_(exporter, structure), definition_(definition) {
  if (structure) unique_id_ = structure->GetOrCreateUniqueID(this);
}

VORNKelInputPSReferenceImpl::VORNKelInputPSReferenceImpl(const VORNKelInputPSReferenceImpl& other)
    : VORNUseCounted(other), LinkTarget(other), brep_by_part_import_(other.brep_by_part_import_) {
  *this = other;
}

VORNKelInputPSReferenceImpl& VORNKelInputPSReferenceImpl::operator=(
    const VORNKelInputPSReferenceImpl& other) {
  source_ = other.source_;
  definition_ = other.definition_;
  unique_id_ = other.unique_id_;
  is_sub_assembly_ = other.is_sub_assembly_;
  components_count_ = other.components_count_;
  placed_.clear();
  by_name_.reset();
  by_pid_.reset();
  definition_document_ = other.definition_document_;
  brep_document_ = other.brep_document_;
  mapping_ = other.mapping_;
  child_job_ = other.child_job_;
  return *this;
}

bool VORNKelInputPSReferenceImpl::Validate() const {
  const bool readable = exporter() && definition_;
  if (!readable) Report(VORNResult::NotInitialized);
  return readable;
}

VORNString VORNKelInputPSReferenceImpl::GetReferenceName() const {
  VORNString name;
  if (Validate()) exporter()->GetDefinitionName(*definition_, name);
  return name;
}

VORNString VORNKelInputPSReferenceImpl::GetStorageName(bool& is_file) const {
  VORNString name;
  if (Validate()) exporter()->GetDefinitionStorageName(*definition_, /*save=*/false, name, is_file);
  return name;
}

VORNString VORNKelInputPSReferenceImpl::GetDefinitionDocumentType() const {
  VORNString type;
  if (Validate()) exporter()->GetDefinitionDocumentType(*definition_, type);
  return type;
}

bool VORNKelInputPSReferenceImpl::GetPID(VORNString& pid) const {
  if (!definition_ || !Validate()) return false;
  VORNString text;
  const VORNResult result = exporter()->GetPID(*definition_, text);
  if (result == VORNResult::NotHandled) {
    text = VORNStringFromULong(unique_id_);
  } else if (result.IsFailure() || text.empty()) {
    return false;
  }
  pid = std::move(text);
  return true;
}

bool VORNKelInputPSReferenceImpl::GetGUID(VORNString& guid) const {
  return Validate() && vornkel::ReadGUID(*exporter(), *definition_, guid);
}

void VORNKelInputPSReferenceImpl::GetOptions(VORNOptions& options) const {
  if (Validate()) exporter()->GetDefinitionOptions(*definition_, options);
}

bool VORNKelInputPSReferenceImpl::GetOrientation(VORNOrientation& orientation) const {
  return Validate() && exporter()->GetDefinitionOrientation(*definition_, orientation).IsSuccess();
}

bool VORNKelInputPSReferenceImpl::IsPart() const {
  if (!Validate()) return true;
  if (!is_sub_assembly_) {
    bool is_sub_assembly = false;
    exporter()->IsSubAssembly(*definition_, is_sub_assembly);
    is_sub_assembly_ = is_sub_assembly;
  }
  return !*is_sub_assembly_;
}

bool VORNKelInputPSReferenceImpl::IsGenerated() const {
  bool generated = false;
  return Validate() && exporter()->IsGeneratedComponent(*definition_, generated).IsSuccess() &&
         generated;
}

bool VORNKelInputPSReferenceImpl::IsFakeAssembly() const {
  return definition_ && definition_->GetType() ==
                            VORNKelPartFakeAssemblyExporter::VORNPartFakeAssemblyTypeDefinition;
}

bool VORNKelInputPSReferenceImpl::GetMiscData(VORNKelPSReferenceMiscDataImpl& misc_data) const {
  return Validate() && vornkel::ReadUserProperties(vornkel::AttributesOf(*exporter()), *definition_,
                                                   "Reference User Properties", misc_data);
}

bool VORNKelInputPSReferenceImpl::GetOccurrenceData(
    VORNKelInputPSOccurrenceDataImpl& occurrences) const {
  VORNIdentifiers paths;
  if (IsPart() || !structure() || !structure()->GetComponentEntities(*definition_, paths)) {
    return false;
  }
  vornkel::FillOccurrences(source_, paths, structure()->GetModelerUnits(), occurrences);
  return true;
}

int VORNKelInputPSReferenceImpl::GetInstancesCount() const {
  // A walk asks once for every instance; what was counted was an assembly's, and is so still
  // while its source is there.
  if (components_count_ && exporter()) return *components_count_;
  if (IsPart()) {
    // A part has none while its source is there; one that was never read is asked again.
    if (exporter()) components_count_ = 0;
    return 0;
  }
  int count = 0;
  exporter()->GetComponentsCount(*definition_, count);
  components_count_ = count;
  return count;
}

VORNKelInputPSInstance VORNKelInputPSReferenceImpl::GetInstance(int index) const {
  const vornkel::SourceLink::Ends ends = source_.GetEnds();
  const bool is_readable = ends.exporter && ends.structure;
  const auto at = static_cast<std::size_t>(index);
  // What the structure's references place are its references too, and live as long as it does.
  // From the second walk on, what the instance places is known already, and so is its place.
  VORNKelInputPSReferenceImpl* placed =
      is_readable && index >= 0 && at < placed_.size() ? placed_[at] : nullptr;
  const bool is_placed = placed || [&] {
    const int count = GetInstancesCount();
    return index >= 0 && index < count;
  }();
  if (!is_placed) Report(VORNResult::NotInitialized);

  if (is_placed && is_readable) {
    if (!placed) placed = GetPlaced(index);
    // A walk takes what the next instance places soon, and that is seldom in the cache yet.
    if (at + 1 < placed_.size() && placed_[at + 1]) {
      const auto* ahead = reinterpret_cast<const char*>(placed_[at + 1]);
      __builtin_prefetch(ahead, 1);
      __builtin_prefetch(ahead + 64);
    }
  }
  if (!placed) {
    VORNIdentifier component;
    if (ends.exporter && definition_) ends.exporter->GetComponent(*definition_, index, component);
    return VORNKelInputPSInstanceImpl::MakePSInstance(
        VORNMakeHolder<VORNKelInputPSInstanceImpl>(ends.exporter, component, ends.structure));
  }
  // The source writes the component into the instance: a copy of what it has just written would
  // have to wait for the writes to land.
  using Instance = VORNUseCountedHolder<VORNKelInputPSInstanceImpl>;
  Instance instance =
      Instance::Adopt(new VORNKelInputPSInstanceImpl(ends.exporter, *placed, placed->source_));
  if (definition_) ends.exporter->GetComponent(*definition_, index, *instance->component_);
  return VORNKelInputPSInstanceImpl::MakePSInstance(std::move(instance));
}

VORNKelInputPSReferenceImpl* VORNKelInputPSReferenceImpl::GetPlaced(int index) const {
  const int count = GetInstancesCount();
  if (index < 0 || index >= count) return nullptr;
  // A walk asks for the same references over and over; the source need not be asked again.
  placed_.resize(count);
  VORNKelInputPSReferenceImpl*& placed = placed_[index];
  if (!placed) {
    VORNIdentifier component;
    exporter()->GetComponent(*definition_, index, component);
    // Only a reference that the structure numbered lives as long as the structure.
    VORNKelInputPSReferenceImpl* found =
        VORNKelInputPSInstanceImpl(exporter(), component, structure()).GetReference();
    if (found && found->unique_id_ != 0) placed = found;
  }
  return placed;
}

bool VORNKelInputPSReferenceImpl::FindInstanceNamed(const VORNString& name,
                                                    VORNKelInputPSInstance& instance) const {
  return FindInstance(by_name_, &VORNAssemblyExporter::GetInstanceName, name, instance);
}

bool VORNKelInputPSReferenceImpl::FindInstanceWithPID(const VORNString& pid,
                                                      VORNKelInputPSInstance& instance) const {
  return FindInstance(by_pid_, &VORNAssemblyExporter::GetPID, pid, instance);
}

bool VORNKelInputPSReferenceImpl::FindInstance(ComponentIndex& index, TextQuery query,
                                               const VORNString& text,
                                               VORNKelInputPSInstance& instance) const {
  if (!Validate()) return false;
  if (!index) {
    int count = 0;
    if (exporter()->GetComponentsCount(*definition_, count).IsFailure()) return false;
    ComponentIndex::value_type components;
    for (int i = 0; i < count; ++i) {
      VORNIdentifier component;
      VORNString key;
      if (exporter()->GetComponent(*definition_, i, component).IsSuccess() &&
          (exporter()->*query)(component, key).IsSuccess()) {
        components.emplace(std::move(key), component);
      }
    }
    index = std::move(components);
  }

  const auto found = index->find(text);
  if (found == index->end()) return false;
  instance = VORNKelInputPSInstanceImpl::MakePSInstance(exporter(), found->second, structure());
  return true;
}

unsigned VORNKelInputPSReferenceImpl::GetUniqueID() const {
  Validate();
  return unique_id_;
}

void VORNKelInputPSReferenceImpl::SetUniqueID(unsigned id) {
  if (std::exchange(unique_id_, id) == id || !structure() || !exporter()) return;
  // Where the source has no IDs, the number is the PID under which the structure finds this.
  if (VORNString pid; !vornkel::ReadPID(*exporter(), *definition_, pid)) {
    structure()->ForgetReferencePIDs();
  }
}

VORNString VORNKelInputPSReferenceImpl::GetNameForReports() const {
  bool is_file = true;
  const VORNString storage_name = GetStorageName(is_file);
  return storage_name.empty() ? GetReferenceName() : storage_name;
}

void VORNKelInputPSReferenceImpl::ForgetTranslations() {
  combined_viz_ = nullptr;
  mapping_ = nullptr;
  viz_document_ = nullptr;
  SetLoadedBRepDocument(nullptr, true);
  definition_document_ = nullptr;
}

void VORNKelInputPSReferenceImpl::TurnToChildJob(VORNKelPartConvertChildProcessJob* job) {
  if (has_served_a_job_ || child_job_ != job) {
    if (definition_document_ && definition_document_->IsLoaded()) {
      earlier_documents_.push_back(definition_document_);
    }
    ForgetTranslations();
  }
  child_job_ = job;
  has_served_a_job_ = true;
}

VORNKelPartDocument VORNKelInputPSReferenceImpl::GetDocument() {
  Validate();
  if (!definition_ || !definition_->IsInitialized()) return VORNKelPartDocument(this);

  const bool to_be_made = !definition_document_ && exporter() && structure();
  if (to_be_made && (CreateDefinitionDocument().IsFailure() || !definition_document_)) {
    definition_document_ = nullptr;
    Report(VORNResult::CannotCreateDocument);
    return VORNKelPartDocument(nullptr);
  }
  return VORNKelPartDocument(*definition_, definition_document_, this);
}

VORNResult VORNKelInputPSReferenceImpl::CreateDefinitionDocument() {
  if (IsFakeAssembly()) {
    definition_document_ = static_cast<VORNDocument*>(definition_->GetEntity());
    return VORNResult::Success;
  }
  return exporter()->CreateDefinitionEmptyDocument(*definition_, CreateDefinitionContext().get(),
                                                   definition_document_);
}

VORNConverterHandle VORNKelInputPSReferenceImpl::CreateDefinitionContext() const {
  const VORNConverterHandle assembly_context = structure()->GetAssemblyContext();
  if (!assembly_context) return nullptr;

  using Kind = VORNConverter::SourceKind;
  const bool is_part = IsPart();
  auto context = VORNMakeHolder<VORNConverter>();
  context->SetAssemblyContext(assembly_context);
  context->ProcessUserOptions(/*top_level=*/false, is_part ? Kind::Part : Kind::SubAssembly);

  VORNOptions options;
  if (is_part && exporter()->GetDefinitionOptions(*definition_, options).IsSuccess()) {
    for (const VORNOption& option : options) {
      context->AddUserOption(option.GetName(), option.GetValue());
    }
  }
  return context;
}

VORNConverter* VORNKelInputPSReferenceImpl::GetComponentDefConverter() const {
  if (!definition_document_ || IsFakeAssembly()) return nullptr;
  return definition_document_->GetTranslationContext();
}

void VORNKelInputPSReferenceImpl::CacheImportResult(const VORNKelPartImportResult* result) {
  if (result) mapping_ = result->GetMappingDataImpl();
}

bool VORNKelInputPSReferenceImpl::FindTargetPIDsFor(
    const VORNPersistentID& pid, VORNDynamicArray<VORNPersistentID>& targets) const {
  return mapping_ && mapping_->FindTargetPIDsFor(pid, targets);
}

void VORNKelInputPSReferenceImpl::SetLoadedBRepDocument(const VORNDocumentHandle& document,
                                                        bool by_part_import) {
  brep_document_ = document;
  brep_by_part_import_ = by_part_import;
}

VORNDocumentHandle VORNKelInputPSReferenceImpl::GetLoadedBRepDocument(bool& by_part_import) const {
  by_part_import = brep_by_part_import_;
  return brep_document_;
}

void VORNKelInputPSReferenceImpl::SetCombinedVizExporter(
    VORNUseCountedHolder<VORNPMIGeneratedBRepVizExporter> exporter) {
  if (!combined_viz_) combined_viz_ = std::move(exporter);
}
