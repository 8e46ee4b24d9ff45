#pragma once

#include <string>

#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizOutputData.h>

namespace vornkel::test {

/// Holds a wrapper that an operation has handed out.
template <class T>
VORNUseCountedHolder<T> Hold(T* wrapper) {
  return wrapper;
}

/// Gives `output` a new root, and answers it, borrowed.
VORNKelVizOutputNodeImpl& AddRoot(VORNKelVizOutputDataImpl& output);

/// Builds a scene with something of every kind that the write side offers.
void BuildRichScene(VORNKelVizOutputDataImpl& output);

/// Fills `result` with that scene, its materials, a background and a log path.
void FillRichResult(VORNKelVizImportResultImpl& result);

/// What the read side shows of `data`, a line for each object, so that tests can compare texts.
/// Follows every index into its arrays, so a sanitizer sees one that is out of range.
std::string DescribeVisualization(const VORNKelVisualizationDataImpl& data);

}  // namespace vornkel::test
