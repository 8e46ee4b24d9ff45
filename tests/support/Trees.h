#pragma once

#include <functional>
#include <string>

#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>

namespace vornkel::test {

/// What a test reads of a part where the tree places it; nothing by default.
using DescribePart = std::function<std::string(const VORNKelInputPSReference&)>;

/// The imported tree as text, a line for each instance: its name, its reference's name and unique
/// ID, its placement and its own attributes, then what `describe_part` says of a part, then the
/// instances that it holds.
std::string DescribeTree(const VORNKelInputProductStructure& product,
                         const DescribePart& describe_part = {});

}  // namespace vornkel::test
