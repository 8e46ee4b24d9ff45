#include "benchmarks/Host.h"

#include <unistd.h>

#include <memory>

#include <VORNBase/Exception.h>
#include <VORNBase/TemporaryFile.h>
#include <VORNKel/Document.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>

#include "benchmarks/Figures.h"

namespace vornkel::bench {

std::string Repeat(int count, std::string_view item) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ',';
    const std::string index = std::to_string(i);
    for (const char c : item) c == '#' ? list += index : list += c;
  }
  return list;
}

Host::Host()
    : system_(VORNSystemType::QMX,
              [](const VORNResult& failure) { throw VORNException(failure.GetMessage()); }),
      directory_(
          VORNTemporaryDirectory::CreateAndGetPath("VORNKelBench_" + std::to_string(getpid()))) {
  Check(!directory_.empty(), "cannot make a temporary directory");
}

Host::~Host() { VORNTemporaryDirectory::Remove(directory_); }

VORNString Host::PathOf(const VORNString& name) const {
  return (VORNFilePath(directory_) + name).GetPath();
}

VORNString Host::Write(const VORNString& name, const std::string& members) const {
  const std::string text = R"({"vkel": 1, "unit": "mm", )" + members + "}";
  Check(VORNFilePath(PathOf(name)).WriteFile("w", text), "cannot write a document");
  return PathOf(name);
}

VORNKelPSImportResult Host::Import(const VORNString& path, VORNKelInputProductStructure& product) {
  VORNKelDocument document(path);
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system_.CreateProductStructureImporter());
  return importer->ImportWithPolicy(policy, document, product);
}

VORNUseCountedHolder<VORNKelPartImportResult> Host::ImportPart(
    const VORNKelInputPSReference& part) {
  auto result = modeler::PartImporter().ImportWithPolicy(policy, part.GetDocument());
  Check(result.IsValid(), "a part is empty");
  return result;
}

std::string ManyInstances(int count) {
  return R"("definitions": [{"id": "bolt", "part": {"bodies": [{"id": "b", "faces": [{"id": "f"}]}]}}],
            "instances": [)" +
         Repeat(count, R"({"id": "i#", "name": "Hexagon bolt M8 x 40, number #",
                           "definition": "bolt", "translation": [#, 0, 0]})") +
         "]";
}

std::string ManyParts(int count) {
  return R"("definitions": [)" +
         Repeat(count, R"({"id": "p#", "part": {"bodies": [{"id": "b"}]}})") +
         R"(], "instances": [)" + Repeat(count, R"({"id": "i#", "definition": "p#"})") + "]";
}

}  // namespace vornkel::bench
