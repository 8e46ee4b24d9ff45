// Writes seeds for the fuzz targets of records, with the library's own writers, from the samples:
//
//   fuzz_seeds SAMPLES_DIRECTORY OUTPUT_DIRECTORY
//
// Each target's seeds go to a folder of its name. The documents and the XML exchange need no
// writer: the samples and the committed corpus seed them.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <VORNKel/Document.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/Options.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKel/PolicyFileStreamXML.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKelModeler/Model.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/System.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "backend/modeler/ModelFile.h"

namespace {

namespace fs = std::filesystem;
using Job = VORNKelPartConvertChildProcessJob;

// The status goes onto the stream as a plain int, ahead of whatever belongs to it.
constexpr int kConverted = static_cast<int>(Job::ImportErrorType_t::Converted);
constexpr int kException = static_cast<int>(Job::ImportErrorType_t::Exception);
constexpr int kLogOnly = static_cast<int>(Job::ImportErrorType_t::LogOnly);

class Seeds {
 public:
  explicit Seeds(fs::path directory) : directory_(std::move(directory)) {}

  // Puts the stream's bytes at directory/target/name and creates the folder on first use.
  // Truncation makes a second write under the same name replace the first, so the tool can run
  // again over its old output.
  void Write(const std::string& target, const std::string& name, const VORNIPCOutStream& out) {
    const fs::path folder = directory_ / target;
    fs::create_directories(folder);
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    const auto bytes = out.GetBytes();
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  const fs::path& Directory() const { return directory_; }

 private:
  fs::path directory_;
};

// Imports one part as the document target does, then stores up to four seeds under the same name:
// the part, its bodies, its scene, and a reply that joins part and scene. A part or scene that the
// import did not deliver gets no seed of its own, but the reply is still written.
void WritePart(Seeds& seeds, const std::string& name, const VORNKelInputPSReference& reference) {
  const VORNKelPolicy policy;
  VORNKelPartDocument document = reference.GetDocument();
  const auto part = vornkel::modeler::PartImporter().ImportWithPolicy(policy, document);
  const VORNUseCountedHolder<VORNKelVizImportResultImpl> scene(
      vornkel::modeler::VisualizationImporter().ImportWithPolicy(policy, document));
  if (part) {
    VORNIPCOutStream out;
    out << *part;
    seeds.Write("part_result", name, out);

    // The bodies get a seed only if the part's container yields a model of this modeler.
    const auto* model =
        vornkel::modeler::Model::From(part->GetEntityDataImpl()->GetImportedBrepContainer());
    // WriteModel takes a path and not a stream, so Seeds::Write cannot serve here and the folder
    // has to be made first.
    const fs::path bodies = seeds.Directory() / "bodies_file" / name;
    fs::create_directories(bodies.parent_path());
    if (model) vornkel::modeler::WriteModel(*model, VORNFilePath(bodies.string()));
  }
  if (scene) {
    VORNIPCOutStream out;
    out << *scene;
    seeds.Write("scene_result", name, out);
  }
  // A reply names no file of bodies: the parent's job would refuse any outside its directory.
  VORNIPCOutStream reply;
  // The reply's order is fixed: status, a flag for the part, the file name and the part if there
  // is one, a flag for the scene, then the scene. With a scene but no part it reads status, false,
  // true, scene.
  reply << kConverted << part.IsValid();
  if (part) reply << VORNString() << *part;
  reply << scene.IsValid();
  if (scene) reply << *scene;
  seeds.Write("child_reply", name, reply);
}

// Writes the records that depend on no sample: an exception, the two replies without a result, and
// two policies.
void WriteRecords(Seeds& seeds) {
  const VORNException error("No logging mode defined.", "A diagnostic", "An advice", 1110,
                            "message", "catalog", "child.log");
  VORNIPCOutStream out;
  out << error;
  seeds.Write("exception_record", "error", out);

  VORNIPCOutStream failed;
  // After this status comes the exception alone, with no flags for part or scene; after kLogOnly
  // comes just the name of the log.
  failed << kException << error;
  seeds.Write("child_reply", "exception", failed);
  VORNIPCOutStream log_only;
  log_only << kLogOnly << VORNString("KEL_QMX_Part_1.log");
  seeds.Write("child_reply", "log", log_only);

  VORNKelPolicy policy;
  policy.SetPolicyName("Seed");
  VORNKelOptions options;
  // Numbers and text both occur as values, and the same options go into the general, modeler and
  // mechanical groups, so that the record has entries in each.
  options.AddOption({"*.*.*.LoggingMode", 2});
  options.AddOption({"*.*.*.LogFileName", "all.log"});
  options.AddOption({"*.*.Modeler.Units", 4});
  policy.AddOrUpdateGeneralOptions("*", &options);
  policy.AddOrUpdateModelerOptions("QMX", &options);
  policy.AddOrUpdateMechanicalOptions("*", &options);
  VORNIPCOutStream policies;
  policies << policy;
  seeds.Write("policy_record", "options", policies);
  VORNIPCOutStream empty;
  empty << VORNKelPolicy();
  seeds.Write("policy_record", "empty", empty);
}

// Builds the exchange from the inside out, parameter, option, then policy, and lets the library
// write the XML to a path.
void WriteExchange(const Seeds& seeds) {
  VORNKelParameterExchange parameter;
  parameter.SetOrdinality(1);
  parameter.SetType("int");
  parameter.SetValue("2");
  VORNKelOptionExchange option;
  option.SetGroupType("General");
  option.SetFunctionName("LoggingMode");
  option.AddOptionParameterExchange(parameter);
  VORNKelPolicyExchange exchange;
  exchange.SetPolicyName("Seed");
  exchange.AddOptionExchange(option);
  const fs::path folder = seeds.Directory() / "policy_exchange";
  fs::create_directories(folder);
  VORNKelPolicyExchangeToXmlDoc(exchange, (folder / "written.xml").string());
}

}  // namespace

int main(int argc, char** argv) {
  // Two arguments and the program's own name make three.
  if (argc != 3) {
    std::cerr << "usage: fuzz_seeds SAMPLES_DIRECTORY OUTPUT_DIRECTORY\n";
    return 2;
  }
  const fs::path samples = argv[1];
  Seeds seeds(argv[2]);
  vornkel::modeler::System system(VORNSystemType::QMX);

  // Takes the entries directly in the folder and does not descend into others. The system above
  // has to exist first, as it creates the importer for each document.
  for (const auto& entry : fs::directory_iterator(samples / "parts")) {
    VORNKelDocument document(VORNString(entry.path().string()));
    VORNKelInputProductStructure product;
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        system.CreateProductStructureImporter());
    importer->ImportWithPolicy(VORNKelPolicy(), document, product);
    for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
      WritePart(seeds, entry.path().stem().string(), product.GetUniqueReference(i));
    }
  }
  WriteRecords(seeds);
  WriteExchange(seeds);
  return 0;
}
