#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <VORNKel/PMIDataImpl.h>

namespace vornkel::test {

/// Where the items of a data iterator lie.
template <class Iter>
auto AddressesOf(Iter items) {
  std::vector<std::remove_reference_t<decltype(items.Current())>*> addresses;
  for (auto& item : items) addresses.push_back(&item);
  return addresses;
}

/// The one item of a data iterator. Any other number of items fails the test.
template <class Iter>
auto& Only(Iter items) {
  const auto addresses = AddressesOf(items);
  if (addresses.size() != 1) {
    throw std::length_error("expected one item, found " + std::to_string(addresses.size()));
  }
  return *addresses.front();
}

inline std::vector<VORNPersistentID> IDsOf(VORNKelEntityPIDIter ids) {
  std::vector<VORNPersistentID> list;
  for (const VORNPersistentID& id : ids) list.push_back(id);
  return list;
}

inline std::vector<VORNPersistentID> SourceIDsOf(const VORNKelPMIAnnotationData& annotation) {
  std::vector<VORNPersistentID> list;
  for (int i = 0; i < annotation.GetLinkedElementsCount(); ++i) {
    list.push_back(annotation.GetLinkedElementSourceId(i));
  }
  return list;
}

/// The IDs of views, captures or annotations.
template <class Iter>
std::vector<VORNString> ObjectIDsOf(Iter objects) {
  std::vector<VORNString> ids;
  for (const auto& object : objects) ids.push_back(object.GetID());
  return ids;
}

}  // namespace vornkel::test
