#include <VORNKel/MfgDataImpl.h>

template <class Visitor>
void VORNKelMfgDataImpl::ForEachTable(Visitor visit) const {
  visit(simple_holes_);
  visit(taper_holes_);
  visit(counter_bore_holes_);
  visit(counter_sink_holes_);
  visit(counter_drill_holes_);
  visit(internal_threads_);
  visit(external_threads_);
  visit(unclassified_);
  visit(technological_results_);
}

bool VORNKelMfgDataImpl::HasData() const {
  bool has_data = false;
  ForEachTable([&](const auto& table) { has_data = has_data || !table.empty(); });
  return has_data;
}

void VORNKelMfgDataImpl::SetImportedBrepContainer(VORNKelBRepContainer* container) {
  const unsigned changes = vornkel::MfgLinkedData::GetContainerChanges();
  const bool unchanged = container == GetImportedBrepContainer() && changes == attached_changes_;
  PartStore::SetImportedBrepContainer(container);
  if (!container) return;

  const auto attach = [&](VORNKelMfgObjectData* item) { AttachContainer(*item, container); };
  if (unchanged) {
    for (VORNKelMfgObjectData* item : unattached_) attach(item);
  } else {
    ForEachTable([&](const auto& table) {
      for (int i = 0; i < table.size(); ++i) attach(table[i]);
    });
  }
  unattached_.clear();
  attached_changes_ = changes;
}
