#include "translation/assembly/InputPSReferenceTable.h"

#include <unordered_set>
#include <utility>

#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>

#include "translation/assembly/InstanceWalk.h"

namespace {

template <class Visit>
void ForEachInstance(VORNKelInputProductStructureImpl& structure, Visit visit) {
  vornkel::InstanceWalk walk;
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    walk.Until(structure.GetRootInstance(i), [&](const VORNKelInputPSInstance& instance) {
      visit(*instance.GetImpl());
      return false;
    });
  }
}

}  // namespace

VORNKelInputPSReferenceTable::~VORNKelInputPSReferenceTable() {
  // A handle may keep a reference alive for longer, but not the source that it reads.
  for (unsigned id = 1; id <= numbering_.GetUniqueIDCount(); ++id) {
    numbering_.GetReferenceFromUniqueID(id)->CutLinks();
  }
}

void VORNKelInputPSReferenceTable::Initialize() {
  // An instance makes the reference of a new definition, and a new reference asks for its number:
  // depth first, entering each definition where it is first met, as a walk of the instances would.
  // Each newly numbered reference is asked whether it is a part while the walk has just read it:
  // asked after the walk, the references of a large structure are no longer in the caches.
  struct Level {
    const VORNKelInputPSReferenceImpl* reference;
    int next;
    int count;  // counted once: the source answers the same while the structure reads it
  };
  std::unordered_set<const VORNKelInputPSReferenceImpl*> entered;
  std::vector<Level> path;
  unsigned listed = 0;  // References up to this ID are in parts_ if they are parts.
  const auto enter = [&](const VORNKelInputPSReferenceImpl* reference) {
    const int count = reference ? reference->GetInstancesCount() : 0;
    if (count > 0 && entered.insert(reference).second) path.push_back({reference, 0, count});
    for (; listed < numbering_.GetUniqueIDCount(); ++listed) {
      VORNKelInputPSReferenceImpl* numbered = numbering_.GetReferenceFromUniqueID(listed + 1);
      if (numbered->IsPart()) parts_.push_back(numbered);
    }
  };
  for (int i = 0; i < owner_.GetRootInstancesCount(); ++i) {
    enter(owner_.GetRootInstance(i).GetImpl()->GetReference());
    while (!path.empty()) {
      Level& level = path.back();
      if (level.next == level.count) {
        path.pop_back();
      } else {
        enter(level.reference->GetPlaced(level.next++));
      }
    }
  }
  enter(nullptr);  // Lists what was numbered without an instance to place it.
}

VORNKelInputPSReferenceImpl* VORNKelInputPSReferenceTable::FindByDefinition(
    const VORNIdentifier& definition) const {
  unsigned id = 0;
  numbering_.FindUniqueID(definition, id);
  return numbering_.GetReferenceFromUniqueID(id);
}

VORNKelInputPSReferenceImpl* VORNKelInputPSReferenceTable::FindByPID(const VORNString& pid) {
  const TextReader read = [](const auto& reference, VORNString& text) {
    return reference.GetPID(text);
  };
  return Find(by_pid_, read, pid);
}

VORNKelInputPSReferenceImpl* VORNKelInputPSReferenceTable::FindByName(const VORNString& name) {
  const TextReader read = [](const auto& reference, VORNString& text) {
    text = reference.GetReferenceName();
    return true;
  };
  return Find(by_name_, read, name);
}

const VORNIdentifier* VORNKelInputPSReferenceTable::FindComponent(const VORNIdentifier& component) {
  if (!components_) {
    Components components;
    std::vector<VORNIdentifier>& in_order = components.in_order;
    ForEachInstance(owner_, [&](const VORNKelInputPSInstanceImpl& instance) {
      in_order.push_back(*instance.GetComponent());
    });
    // A component that is met again, as in a sub-assembly placed twice, is dropped from the list
    // where it stands, so that each is listed once, where first met.
    const auto at = [&](int position) -> const VORNIdentifier& { return in_order[position]; };
    components.first.Reserve(static_cast<int>(in_order.size()));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < in_order.size(); ++i) {
      // The index of a large tree is far larger than the cache: the slot of a component some way
      // ahead is fetched while this one is indexed.
      if (i + vornkel::kPrefetchAhead < in_order.size()) {
        components.first.Prefetch(in_order[i + vornkel::kPrefetchAhead]);
      }
      if (components.first.Find(in_order[i], at) == vornkel::kNoPosition) {
        in_order[kept] = in_order[i];
        components.first.Add(in_order[kept], static_cast<int>(kept));
        ++kept;
      }
    }
    in_order.resize(kept);
    components_ = std::move(components);
  }
  // Components are most often asked for in the order of the walk: the one after the last found is
  // tried first.
  Components& components = *components_;
  const std::vector<VORNIdentifier>& in_order = components.in_order;
  if (components.next < in_order.size() && in_order[components.next] == component) {
    return &in_order[components.next++];
  }
  const int found = components.first.Find(
      component, [&](int at) -> const VORNIdentifier& { return in_order[at]; });
  if (found == vornkel::kNoPosition) return nullptr;
  components.next = static_cast<std::size_t>(found) + 1;
  return &in_order[found];
}

VORNKelInputPSReferenceImpl* VORNKelInputPSReferenceTable::Find(TextIndex& index, TextReader read,
                                                                const VORNString& text) {
  // References may be numbered after the tree was read, such as one for the top product.
  while (!index.first.contains(text)) {
    VORNKelInputPSReferenceImpl* next = numbering_.GetReferenceFromUniqueID(index.last_id + 1);
    if (!next) return nullptr;
    if (VORNString key; read(*next, key)) index.first.emplace(std::move(key), next);
    ++index.last_id;
  }
  return index.first.at(text);
}
