#pragma once

#include <optional>
#include <vector>

#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKel/VizImportResult.h>

#include "Console.h"

namespace example {

struct Part {
  VORNKelInputPSReference reference;  // Invalid when the part is missing, or failed.
  // Either may be empty.
  VORNUseCountedHolder<VORNKelPartImportResult> result;
  VORNUseCountedHolder<VORNKelVizImportResultImpl> scene;
};

// Passes over a part whose file `import` lists as missing. A failure, even one that a child process
// throws back, costs this part only: `console` tells of it, naming the part.
Part ImportPart(const VORNKelPolicy& policy, const VORNKelInputPSReference& reference,
                const VORNKelPSImportResult& import, Console& console);

// All parts in the order of the tree, each once for each configuration in which it is placed.
// Nothing when no child process would start.
std::optional<std::vector<Part>> ImportPartsInChildren(const VORNKelPolicy& policy,
                                                       VORNKelInputProductStructure& product,
                                                       const VORNKelPSImportResult& import,
                                                       int processes, Console& console);

// Writes the tree, and the bodies of its parts, to `path`; a lone part is written alone, from
// `parts`, which ImportParts or ImportPartsInChildren gave.
void Export(const VORNKelPolicy& policy, const VORNKelInputProductStructure& product,
            const VORNKelPSImportResult& import, const std::vector<Part>& parts,
            const VORNString& path);

}  // namespace example
