#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKelModeler/System.h>

#include <gtest/gtest.h>

#include "tests/support/Files.h"

namespace vornkel::test {

/// A whole model in millimetres: `Document(R"("bodies": [{"id": "b"}])")`.
std::string Document(std::string_view members);

/// The fixture of the tests that run from real files to a host: a live modeler, QMX at first, and a
/// scratch directory. A test fails if it leaves a report that it did not take.
class EndToEndTest : public testing::Test {
 protected:
  using PartResult = VORNUseCountedHolder<VORNKelPartImportResult>;

  EndToEndTest() { UseKernel(VORNSystemType::QMX); }
  ~EndToEndTest() override;

  /// Starts the modeler anew. Whatever was imported before is gone.
  void UseKernel(VORNSystemType kernel);

  /// Writes a file into the scratch directory, and answers its path.
  VORNString Write(const VORNString& name, std::string_view text) const {
    return scratch_.Write(name, text);
  }

  /// Imports the tree of a file into a new structure, which lives to the end of the test.
  VORNKelInputProductStructure& Import(const VORNString& path, const VORNKelPolicy& policy = {});
  /// Imports it into `structure`.
  void ImportInto(VORNKelInputProductStructure& structure, const VORNString& path,
                  const VORNKelPolicy& policy = {});
  /// What the last of these answered.
  const VORNKelPSImportResult& import_result() const { return import_result_; }

  /// Imports a part into the modeler; empty after a failure.
  static PartResult ImportPart(const VORNKelInputPSReference& part,
                               const VORNKelPolicy& policy = {});
  /// Writes `text` as "part.vkel" and imports it as a lone part.
  PartResult ImportLonePart(std::string_view text, const VORNKelPolicy& policy = {});

  /// The failures that the modeler handed to the host since the last call.
  std::vector<VORNResult> TakeReports();

  /// The path of a file in examples/samples.
  static VORNString SamplePath(const VORNString& name);

  ScratchDirectory scratch_;

 private:
  std::vector<VORNResult> reports_;
  std::optional<modeler::System> system_;
  std::list<VORNKelInputProductStructure> structures_;
  VORNKelPSImportResult import_result_;
};

}  // namespace vornkel::test
