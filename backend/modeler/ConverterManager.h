#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include <VORNBase/Options.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Identifier.h>

namespace vornkel::modeler {

/// Converts the queued parts in this process: one each time it is asked for a part that is ready,
/// or when a part is wanted. The documents stay in memory, so it names no files.
class ConverterManager final : public VORNKelConverterMngr {
 public:
  using VORNKelConverterMngr::VORNKelConverterMngr;

  /// Each gives a document of the part with that convert ID, or says why there is none.
  VORNResult GetBodies(unsigned convert_id, VORNDocumentHandle& document);
  VORNResult GetScene(unsigned convert_id, VORNDocumentHandle& document);

 private:
  struct Task {
    unsigned id;
    VORNIdentifier definition;
    VORNOptions options;
    std::optional<VORNResult> outcome = {};  // Empty until the task has run.
    VORNDocumentHandle source = {};
    VORNDocumentHandle target = {};  // Empty when the source's own scene was all that was needed.
  };

  VORNResult DoAddPartDocumentToConvert(unsigned task_id, const VORNIdentifier& definition,
                                        VORNOptions& options) override;
  bool DoIsComplete() override { return not_handed_out_.empty(); }
  bool DoHasDataAvailable(unsigned& task_id) override;
  VORNResult DoGetConvertedPartDocumentMech(unsigned convert_id, VORNString& path,
                                            VORNString& companion_path) override;
  VORNResult DoGetConvertedPartDocumentVisu(unsigned convert_id, VORNString& path) override;
  void DoGetPartOptions(const VORNIdentifier& definition, const VORNString& representations,
                        VORNOptions& options) override;

  const Task& Finish(unsigned task_id);
  VORNResult Run(Task& task) const;

  std::unordered_map<unsigned, Task> tasks_;
  std::deque<unsigned> not_handed_out_;
};

}  // namespace vornkel::modeler
