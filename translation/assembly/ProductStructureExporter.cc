/*
 * Writes an output product structure to a file. Before the conversion it goes through the unique
 * references and tries to import from storage those parts that are undefined and that the target
 * format cannot take as they are. The document is then converted with options drawn from the
 * policy and the target's extension. Import problems with single parts are swallowed, while the
 * status of the conversion goes through ExportA, which reports it where required.
 */
#include <memory>

#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/Document.h>
#include <VORNKel/DocumentInformation.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/OutputProductStructure.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureExporter.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/System.h>
#include <VORNVeltrax/DocumentFactory.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "core/PolicyQueries.h"
#include "core/Report.h"
#include "translation/parts/ExportConversion.h"

namespace {

using Exporter = VORNKelProductStructureExporter;

// True for an undefined part that cannot be written in its own format. With a PELMOV5 target and a
// part type supported there, the answer is false and the file is not opened. Assemblies and
// references without a readable part type are left out too.
bool NeedsImport(VORNKelAsmPSReference& reference, const VORNString& target_type) {
  VORNString part_type;
  if (reference.GetPartType(part_type).IsFailure() || reference.IsAssembly()) return false;
  const bool written_as_it_is = target_type.compareToIgnoreCase("PELMOV5") == 0 &&
                                VORNDocumentFactory::IsFormatSupportedByPELMOV5Kerenl(part_type);
  return !reference.IsDefined() && !written_as_it_is;
}

}  // namespace

VORNKelResult Exporter::Export(VORNKelOutputProductStructure& output,
                               const VORNString& target_path) const {
  return ExportWithPolicy(VORNKelPolicy(), output, target_path);
}

VORNKelResult Exporter::ExportWithPolicy(const VORNKelPolicy& policy,
                                         VORNKelOutputProductStructure& output,
                                         const VORNString& target_path) const {
  return ExportA(policy, output, target_path);
}

// The returned object is a default one and carries no status. A failed export shows itself only
// through Report.
VORNKelResult Exporter::ExportA(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                                const VORNString& target_path) const {
  const VORNResult result = ExportBase(policy, output, target_path);
  if (vornkel::MustBeReported(result)) vornkel::Report(result);
  return {};
}

// Does nothing with the reference and says so. ImportFromStorage ignores the status, so with this
// implementation the part reaches the writer unchanged.
VORNResult Exporter::ImportPartReference(const VORNKelPolicy&, const VORNKelInputPSReference&,
                                         VORNKelAsmPSReference*) const {
  return VORNResult::NotHandled;
}

VORNResult Exporter::ExportBase(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                                const VORNString& target_path) const {
  // Parts are filled in first so that the conversion below can see them.
  ImportPSReferences(policy, output, target_path);
  if (!output.GetDocument()) return VORNResult::NoDocument;

  VORNOptions options = vornkel::ExportOptions(vornkel::AssemblyRepresentations(policy));
  const VORNString extension = VORNFilePath(target_path).GetExtension().toLowerCase();
  // The extension was lower-cased above, so "Model.OBIN" matches as well.
  if (extension == "otxt" || extension == "obin") options.AddOption("Flatten", false);

  VORIDocumentImpl source(output.GetDocument());
  return vornkel::ConvertToFile(source, target_path, options, policy);
}

void Exporter::ImportPSReferences(const VORNKelPolicy& policy,
                                  VORNKelOutputProductStructure& output,
                                  const VORNString& target_path) const {
  VORNString target_type;
  VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(VORNFilePath(target_path),
                                                             target_type);
  const int count = output.GetUniqueReferenceCount();
  for (int i = 0; i < count; ++i) {
    VORNKelAsmPSReference& reference = *output.GetPSReferenceAt(i);
    VORNString storage_name;
    // The order matters: the storage name is fetched only for references that need an import, and
    // is filled by the time ImportFromStorage uses it.
    if (!NeedsImport(reference, target_type) ||
        reference.GetStorageName(storage_name).IsFailure()) {
      continue;
    }
    try {
      ImportFromStorage(policy, reference, storage_name);
    } catch (...) {
      // The writer gets the reference as it is.
    }
  }
}

// Reads the stored file as a product structure of its own and passes its part on to
// ImportPartReference. Files holding anything other than exactly one unique reference, or whose
// root is not a part, are skipped silently.
void Exporter::ImportFromStorage(const VORNKelPolicy& policy, VORNKelAsmPSReference& part,
                                 const VORNString& storage_name) const {
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      VORNKelSystem::GetTheSystem().CreateProductStructureImporter());
  if (!importer) return;
  VORNKelDocument document(storage_name);
  VORNKelInputProductStructure input;
  importer->Import(document, input);
  if (input.GetUniqueReferencesCount() != 1) return;
  const VORNKelInputPSReference source = input.GetRootInstance(0).GetReference();
  if (!source.IsPart()) return;

  // A copy, so that options added for this part do not carry over to the next one.
  VORNKelPolicy part_policy = policy;
  VORNOptions options;
  part.GetOptions(options);
  // The part's own options are filed under the format of the file just read. They are added only
  // if that format is known and there is at least one option.
  if (VORNString format;
      document.GetPartInformation().GetFormatType(format) && options.Size() > 0) {
    const VORNKelOptions list(options);
    part_policy.AddOrUpdateExportOptions(format, &list);
  }
  ImportPartReference(part_policy, source, &part);
}
