#pragma once

#include <cstddef>
#include <span>

#include <VORNBase/FilePath.h>
#include <VORNKelModeler/Model.h>

// The file in which a child process hands a model to its parent.

namespace vornkel::modeler {

bool WriteModel(const Model& model, const VORNFilePath& path);

/// Empty when the file is missing or damaged. It comes from another process, so everything in it is
/// checked: a kernel or unit that has no name, a count that the bytes left cannot hold, a triangle
/// outside its face's points, a tag that the model did not give out, or bytes after the end.
VORNUseCountedHolder<Model> ReadModel(const VORNFilePath& path);
/// The same, for the file's bytes.
VORNUseCountedHolder<Model> ReadModel(std::span<const std::byte> bytes);

}  // namespace vornkel::modeler
