// A host of VORNKel, from start to end: start a modeler, read the tree of a document, then import
// each of its parts once.

#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VORNBase/Exception.h>
#include <VORNBase/Logger.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/Document.h>
#include <VORNKel/Log.h>
#include <VORNKel/Options.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/System.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "Console.h"
#include "Parts.h"
#include "Topics.h"

namespace example {
namespace {

constexpr int kExitUsage = 2;
constexpr std::string_view kUsage = R"(Usage: example_host [--jobs N] [--out FILE] FILE

Imports FILE, a .vkel assembly or part, and prints its tree, the files that it
names but that are missing, what each part holds, and the path of the log.
Failures and warnings go to the standard error, each failure with its part; on
a terminal, a line tells how far the work is.

  --jobs N     convert the parts in up to N child processes; a part that is
               placed in several configurations is then printed for each
  --out FILE   then write the assembly, or the lone part, to FILE, which ends
               in .vkel
  -h, --help   print this text

Exits with 1 when something could not be imported or written, and with 2 after
wrong usage.
)";

struct Arguments {
  VORNString path;
  VORNString out;  // Empty: write nothing.
  int jobs = 0;    // None: convert in this process.
};

// Nothing after wrong usage.
std::optional<Arguments> Parse(const std::vector<std::string_view>& words) {
  Arguments arguments;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "--jobs" && ++word != words.end()) {
      const char* end = word->data() + word->size();
      if (std::from_chars(word->data(), end, arguments.jobs).ptr != end || arguments.jobs < 1) {
        return std::nullopt;
      }
    } else if (word != words.end() && *word == "--out" && ++word != words.end()) {
      arguments.out = VORNString(*word);
    } else if (word == words.end() || word->starts_with('-') || !arguments.path.empty()) {
      return std::nullopt;
    } else {
      arguments.path = VORNString(*word);
    }
  }
  return arguments.path.empty() ? std::nullopt : std::optional(arguments);
}

// A policy holds the settings of a translation. This one asks for a single log, which the library
// names, for the assembly and all its parts. A directory alone is not enough: without a mode, the
// import throws "No logging mode defined.".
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

void PrintPart(const Part& part) {
  std::cout << "\nPart #" << part.reference.GetUniqueID() << ": "
            << Escaped(part.reference.GetReferenceName()) << '\n';
  if (part.result) {
    PrintBodies(*part.result);
    PrintMiscData(*part.result);
    PrintPMI(VORNKelPMIData(part.result->GetPMIDataImpl()));
    PrintManufacturing(*part.result);
  }
  if (part.scene) PrintScene(*part.scene);
}

// However often a part is placed, it is one unique reference, and is translated once.
std::vector<Part> ImportParts(const VORNKelPolicy& policy,
                              const VORNKelInputProductStructure& product,
                              const VORNKelPSImportResult& import, Console& console) {
  std::vector<Part> parts;
  parts.reserve(product.GetUniqueReferencesCount());
  console.BeginStage("Converting parts", product.GetUniqueReferencesCount());
  for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
    parts.push_back(ImportPart(policy, product.GetUniqueReference(i), import, console));
    console.Step();
  }
  console.EndStage();
  return parts;
}

// The import's result names no log when it failed, but the log may hold the reason.
VORNString LogPath(const VORNKelPSImportResult& import) {
  const VORNString path = import.GetLogFilePath()->GetManagedString();
  return path.empty() ? VORNLogger::GetLastKnownLogFilePath() : path;
}

// The assembly's own PMI refers to the entities of its parts, so it is imported after them.
void ImportAssemblyData(const VORNKelPolicy& policy, VORNKelInputProductStructure& product) {
  const auto data = VORNKelProductStructureDataImporter().ImportWithPolicy(policy, product);
  const VORNKelPMIData pmi(data.GetPMIDataImpl());
  if (!pmi.GetSetIterator().Next()) return;
  std::cout << "\nAssembly: " << Escaped(product.GetProductName()) << '\n';
  PrintPMI(pmi);
}

// Answers whether all went well.
bool Run(const Arguments& arguments, Console& console) {
  // The system object comes first and goes last. Imports do not return their failures: they hand
  // them to it, and it hands them to the host. The message names the file, the console the part.
  vornkel::modeler::System system(VORNSystemType::QMX, [&](const VORNResult& failure) {
    console.Failure(failure.GetMessage().str());
  });

  // Reading the tree opens no part. References and instances live as long as `product`.
  const VORNKelPolicy policy = MakePolicy();
  VORNKelDocument document(arguments.path);
  VORNKelInputProductStructure product;
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system.CreateProductStructureImporter());
  // Every converter of the process reports to the one hook, which outlives the importer.
  console.HookProgress(*importer);
  const vorn::ScopeExit unhook([&] { importer->SetProgressCallBack(nullptr); });

  console.BeginStage("Reading the tree");
  const VORNKelPSImportResult import = importer->ImportWithPolicy(policy, document, product);
  console.EndStage();
  if (console.HasFailed()) {
    if (const VORNString log = LogPath(import); !log.empty()) std::cout << "Log: " << log << '\n';
    return false;
  }

  PrintTree(product);
  PrintMissingFiles(import);
  std::optional<std::vector<Part>> parts;
  if (arguments.jobs > 0) {
    parts = ImportPartsInChildren(policy, product, import, arguments.jobs, console);
  }
  if (!parts) parts = ImportParts(policy, product, import, console);
  for (const Part& part : *parts) {
    if (part.reference.IsValid()) PrintPart(part);
  }
  ImportAssemblyData(policy, product);
  if (!arguments.out.empty()) {
    console.BeginStage("Writing " + Escaped(arguments.out));
    Export(policy, product, import, *parts, arguments.out);
    console.EndStage();
  }
  std::cout << "\nLog: " << LogPath(import) << '\n';
  return !console.HasFailed();
}

}  // namespace

Part ImportPart(const VORNKelPolicy& policy, const VORNKelInputPSReference& reference,
                const VORNKelPSImportResult& import, Console& console) {
  bool is_file = false;
  if (import.GetMissingFileIterator()->ContainsPath(reference.GetStorageName(is_file))) return {};

  console.SetSubject("Part #" + std::to_string(reference.GetUniqueID()) + " \"" +
                     Escaped(reference.GetReferenceName()) + '"');
  const vorn::ScopeExit forget([&] { console.SetSubject({}); });
  try {
    VORNKelPartDocument document = reference.GetDocument();
    vornkel::modeler::PartImporter importer;
    const auto result = importer.ImportWithPolicy(policy, document);
    if (importer.HasFailed()) return {};
    // A part without a scene of its own gets one from its bodies.
    return {reference, result,
            vornkel::modeler::VisualizationImporter().ImportWithPolicy(policy, document)};
  } catch (const VORNException& error) {
    // What a child process threw back, as the library passes it on.
    console.Failure(error);
    return {};
  }
}

}  // namespace example

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  if (words.size() == 1 && (words[0] == "-h" || words[0] == "--help")) {
    std::cout << example::kUsage;
    return EXIT_SUCCESS;
  }
  const auto arguments = example::Parse(words);
  if (!arguments) {
    std::cerr << example::kUsage;
    return example::kExitUsage;
  }

  example::Console console;
  try {
    return example::Run(*arguments, console) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const VORNException& error) {
    // Faults of the set-up, such as a log directory that does not exist, are thrown.
    console.Failure(error);
  } catch (const std::exception& error) {
    console.Failure(error.what());
  }
  return EXIT_FAILURE;
}
