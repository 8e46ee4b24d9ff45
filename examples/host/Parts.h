#pragma once

#include <vector>

#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKel/VizImportResult.h>

namespace example {

struct Part {
  VORNKelInputPSReference reference;  // Invalid when the part is missing, or failed.
  // Either may be empty.
  VORNUseCountedHolder<VORNKelPartImportResult> result;
  VORNUseCountedHolder<VORNKelVizImportResultImpl> scene;
};

// Passes over a part whose file `import` lists as missing.
Part ImportPart(const VORNKelPolicy& policy, const VORNKelInputPSReference& reference,
                const VORNKelPSImportResult& import);

// All parts in the order of the tree, each once for each configuration in which it is placed.
std::vector<Part> ImportPartsInChildren(const VORNKelPolicy& policy,
                                        VORNKelInputProductStructure& product,
                                        const VORNKelPSImportResult& import, int processes);

// Writes the tree, and the bodies of its parts, to `path`.
void Export(const VORNKelPolicy& policy, const VORNKelInputProductStructure& product,
            const VORNKelPSImportResult& import, const VORNString& path);

}  // namespace example
