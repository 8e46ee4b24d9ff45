#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/Unit.h>

#include "backend/format/JsonValue.h"

class VORNAssemblyExporter;
class VORNDocument;
class VORNExportRepresentation;
class VORNVisualizationExporter;

// The writer reads its source through the framework's exporters only. Whatever stops it is thrown
// as a `FormatError`.

namespace vornkel::format {

/// The factory's entry for an empty document that writes a model.
unsigned CreateWriteDocument(VORNDocument** document) noexcept;

/// Adds to `model` the section that a pre-processed exporter stands for, with lengths in `unit`.
void WriteSection(VORNExportRepresentation& exporter, VORNUnit unit, JsonValue& model);

/// The scene keeps its own unit.
JsonValue WriteScene(VORNVisualizationExporter& exporter);
void WriteAssembly(VORNAssemblyExporter& exporter, VORNUnit unit, JsonValue& model);

/// Throws unless `result` is a success.
void Require(const VORNResult& result);

/// JSON has no other numbers than finite ones.
double Finite(double number);

/// A channel from 0 to 255 as a short fraction that reads back as that channel, whether the reader
/// rounds or truncates.
double Fraction(int channel);

}  // namespace vornkel::format
