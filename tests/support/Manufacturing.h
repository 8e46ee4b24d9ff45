#pragma once

#include <functional>
#include <string>
#include <vector>

#include <VORNKel/MfgDataImpl.h>

namespace vornkel::test {

using NameOfID = std::function<std::string(const VORNPersistentID&)>;

/// The number or the text of an ID.
std::string PlainName(const VORNPersistentID& id);

/// Everything that the getters of a store give, as one text for each item. Unset values and empty
/// lists are left out, and whatever comes in the order of hashes is sorted. The original instance
/// of a pattern bears a star.
std::vector<std::string> Describe(const VORNKelMfgDataImpl& store,
                                  const NameOfID& name = PlainName);

}  // namespace vornkel::test
