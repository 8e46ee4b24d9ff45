#include "tests/support/EndToEnd.h"

#include <memory>
#include <utility>

#include <VORNKel/Document.h>
#include <VORNKel/Log.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>

namespace vornkel::test {

std::string Document(std::string_view members) {
  return R"({"vkel": 1, "unit": "mm", )" + std::string(members) + "}";
}

EndToEndTest::~EndToEndTest() {
  structures_.clear();
  VORNKelLog::ClearActiveLogFilePath();
  for (const VORNResult& report : reports_) ADD_FAILURE() << "Unexpected report: " << report;
}

void EndToEndTest::UseKernel(VORNSystemType kernel) {
  structures_.clear();
  system_.emplace(kernel, [this](const VORNResult& failure) { reports_.push_back(failure); });
}

VORNKelInputProductStructure& EndToEndTest::Import(const VORNString& path,
                                                   const VORNKelPolicy& policy) {
  VORNKelInputProductStructure& structure = structures_.emplace_back();
  ImportInto(structure, path, policy);
  return structure;
}

void EndToEndTest::ImportInto(VORNKelInputProductStructure& structure, const VORNString& path,
                              const VORNKelPolicy& policy) {
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system_->CreateProductStructureImporter());
  VORNKelDocument document(path);
  import_result_ = importer->ImportWithPolicy(policy, document, structure);
}

EndToEndTest::PartResult EndToEndTest::ImportPart(const VORNKelInputPSReference& part,
                                                  const VORNKelPolicy& policy) {
  return modeler::PartImporter().ImportWithPolicy(policy, part.GetDocument());
}

EndToEndTest::PartResult EndToEndTest::ImportLonePart(std::string_view text,
                                                      const VORNKelPolicy& policy) {
  const VORNKelInputProductStructure& structure = Import(Write("part.vkel", text), policy);
  if (structure.GetRootInstancesCount() == 0) return nullptr;
  return ImportPart(structure.GetUniqueReference(0), policy);
}

std::vector<VORNResult> EndToEndTest::TakeReports() { return std::exchange(reports_, {}); }

VORNString EndToEndTest::SamplePath(const VORNString& name) {
  return VORNKEL_SAMPLES_DIRECTORY "/" + name;
}

}  // namespace vornkel::test
