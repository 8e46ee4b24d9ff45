// A host of VORNKel, from start to end: start a modeler, read the tree of a document, then import
// each of its parts once.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <VORNBase/Exception.h>
#include <VORNKel/Document.h>
#include <VORNKel/Log.h>
#include <VORNKel/Options.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/System.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "Topics.h"

namespace example {
namespace {

constexpr int kExitUsage = 2;
constexpr std::string_view kUsage = R"(Usage: example_host FILE

Imports FILE, a .vkel assembly or part, and prints its tree, the files that it
names but that are missing, what each part holds, and the path of the log.

  -h, --help   print this text

Exits with 1 when something could not be imported, and with 2 after wrong usage.
)";

// A policy holds the settings of a translation. This one asks for a single log, which the library
// names, for the assembly and all its parts.
VORNKelPolicy MakePolicy() {
  const std::u8string directory = std::filesystem::temp_directory_path().u8string();

  VORNKelOptions options;
  options.AddOption({"*.*.*.LoggingOutputDirectory",
                     VORNString(std::string(directory.begin(), directory.end()))});
  options.AddOption({"*.*.*.LoggingMode", static_cast<int>(VORNKelLoggingModeType::Append)});

  VORNKelPolicy policy;
  policy.AddOrUpdateGeneralOptions("*", &options);
  return policy;
}

void PrintPart(const VORNKelPartImportResult& part) {
  PrintBodies(part);
  PrintMiscData(part);
  PrintPMI(VORNKelPMIData(part.GetPMIDataImpl()));
  PrintManufacturing(part);
}

// However often a part is placed, it is one unique reference, and is translated once.
void ImportParts(const VORNKelPolicy& policy, const VORNKelInputProductStructure& product,
                 const VORNKelPSImportResult& import) {
  vornkel::modeler::PartImporter importer;
  vornkel::modeler::VisualizationImporter scene_importer;
  for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
    const VORNKelInputPSReference reference = product.GetUniqueReference(i);
    bool is_file = false;
    if (import.GetMissingFileIterator()->ContainsPath(reference.GetStorageName(is_file))) continue;

    VORNKelPartDocument document = reference.GetDocument();
    const auto part = importer.ImportWithPolicy(policy, document);
    if (importer.HasFailed()) continue;
    std::cout << "\nPart #" << reference.GetUniqueID() << ": " << reference.GetReferenceName()
              << '\n';
    if (part) PrintPart(*part);

    // A part without a scene of its own gets one from the bodies that were just imported.
    if (const VORNUseCountedHolder scene = scene_importer.ImportWithPolicy(policy, document)) {
      PrintScene(*scene);
    }
  }
}

// The assembly's own PMI refers to the entities of its parts, so it is imported after them.
void ImportAssemblyData(const VORNKelPolicy& policy, VORNKelInputProductStructure& product) {
  const auto data = VORNKelProductStructureDataImporter().ImportWithPolicy(policy, product);
  const VORNKelPMIData pmi(data.GetPMIDataImpl());
  if (!pmi.GetSetIterator().Next()) return;
  std::cout << "\nAssembly: " << product.GetProductName() << '\n';
  PrintPMI(pmi);
}

// Answers whether all went well.
bool Run(const VORNString& path) {
  // The system object comes first and goes last. Imports do not return their failures: they hand
  // them to it, and it hands them to the host.
  bool failed = false;
  vornkel::modeler::System system(VORNSystemType::QMX, [&](const VORNResult& failure) {
    std::cerr << "error: " << failure.GetMessage() << '\n';
    failed = true;
  });

  // Reading the tree opens no part. References and instances live as long as `product`.
  const VORNKelPolicy policy = MakePolicy();
  VORNKelDocument document(path);
  VORNKelInputProductStructure product;
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system.CreateProductStructureImporter());
  const VORNKelPSImportResult import = importer->ImportWithPolicy(policy, document, product);
  if (failed) return false;

  PrintTree(product);
  PrintMissingFiles(import);
  ImportParts(policy, product, import);
  ImportAssemblyData(policy, product);
  std::cout << "\nLog: " << import.GetLogFilePath()->GetManagedString() << '\n';
  return !failed;
}

}  // namespace
}  // namespace example

int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argument == "-h" || argument == "--help") {
    std::cout << example::kUsage;
    return EXIT_SUCCESS;
  }
  if (argument.empty() || argument.starts_with('-')) {
    std::cerr << example::kUsage;
    return example::kExitUsage;
  }

  try {
    return example::Run(VORNString(argument)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const VORNException& error) {
    // Faults of the set-up, such as a log directory that does not exist, are thrown.
    std::cerr << "error: " << error.GetRequest() << '\n'
              << error.GetDiagnostic() << '\n'
              << error.GetAdvice() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
