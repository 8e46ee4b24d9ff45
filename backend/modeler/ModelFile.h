#pragma once

#include <VORNBase/FilePath.h>
#include <VORNKelModeler/Model.h>

// The file in which a child process hands a model to its parent.

namespace vornkel::modeler {

bool WriteModel(const Model& model, const VORNFilePath& path);

/// Empty when the file is missing or damaged.
VORNUseCountedHolder<Model> ReadModel(const VORNFilePath& path);

}  // namespace vornkel::modeler
