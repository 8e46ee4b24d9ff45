#pragma once

#include <string>
#include <vector>

#include <VORNKel/MiscDataImpl.h>

namespace vornkel::test {

using Lines = std::vector<std::string>;

/// One "name=value:Type" for each property.
Lines Describe(VORNKelMiscPropertyDataIter properties);

/// One line for each item of the store, with everything that its getters give. A source ID reads
/// as its text, a modeler's numeric ID as "#7".
Lines Describe(const VORNKelMiscDataImpl& store);

}  // namespace vornkel::test
