/*
 * Queues parts for conversion, hands each to the subclass as a task, and reports the convert IDs
 * as their tasks finish. A pass sets the active representation, adds parts, then polls for data
 * until IsComplete answers true, which also ends the pass. Each part has one entry in parts_, with
 * a task ID for each of its two kinds, where 0 means no task. The IDs finished in the first pass
 * are kept, so that a pass over representations already done replays them without asking the
 * subclass.
 */
#include <algorithm>
#include <cstddef>
#include <limits>

#include <VORNBase/Messages.h>
#include <VORNBase/Options.h>
#include <VORNKel/ConverterMngr.h>
#include <VORNKel/Policy.h>
#include <VORNVeltrax/Identifier.h>

#include "core/PartReference.h"
#include "core/PolicyQueries.h"

namespace {

constexpr unsigned kNoId = std::numeric_limits<unsigned>::max();
// Convert IDs below this are found in place even while few parts are queued.
constexpr std::size_t kFewParts = 64;

bool HasVisualization(VORNKelRep rep) {
  return rep == VORNKelRep::Visualization || rep == VORNKelRep::Both;
}

bool HasMechanical(VORNKelRep rep) {
  return rep == VORNKelRep::Mechanical || rep == VORNKelRep::Both;
}

// What is converted while `active` is the active representation.
VORNKelRep RequestedRep(VORNKelRep active) {
  // None asks for both kinds, as Both does, so parts added after a pass has ended get both.
  const bool is_single = active == VORNKelRep::Visualization || active == VORNKelRep::Mechanical;
  return is_single ? active : VORNKelRep::Both;
}

VORNString RepresentationText(VORNKelRep rep) {
  if (rep == VORNKelRep::Visualization) return "Visualization";
  // The text for both kinds is built on the mechanical one, for instance "BRep+PMI+Visualization",
  // or "BRep+Visualization" with the switch on.
  const VORNString mechanical = vornkel::IsBRepOnlySwitchOn() ? "BRep" : "BRep+PMI";
  return rep == VORNKelRep::Mechanical ? mechanical : mechanical + "+Visualization";
}

}  // namespace

VORNKelConverterMngr::VORNKelConverterMngr(VORNAssemblyExporter& source_assembly)
    : source_assembly_(source_assembly) {}

VORNKelConverterMngr::~VORNKelConverterMngr() = default;

void VORNKelConverterMngr::SetActiveRep(VORNKelRep rep) {
  active_rep_ = rep;
  // A replay starts again from the first finished ID.
  replay_cursor_ = 0;
}

VORNResult VORNKelConverterMngr::AddPartDocumentToConvert(
    unsigned convert_id, const VORNKelInputPSReferenceImpl* reference,
    const VORNKelPolicy& policy) {
  const VORNIdentifier* definition = reference ? vornkel::DefinitionOf(*reference) : nullptr;
  if (!definition) return VORNResult::Failure;
  return AddDefinitionToConvert(convert_id, *definition, policy);
}

VORNResult VORNKelConverterMngr::AddDefinitionToConvert(unsigned convert_id,
                                                        const VORNIdentifier& definition,
                                                        const VORNKelPolicy& policy) {
  // A larger ID would lose its top bits when it is shifted to make room for the representation in
  // the task ID.
  if (!definition.IsValid() || convert_id > kNoId >> kTaskRepBits) return VORNResult::Failure;

  VORNOptions options;
  GetPartOptions(definition, options);
  policy.TransferAllOptionsTo(options);

  // A part keeps its entry even if its submission fails, so a second attempt finds it here and
  // adds no duplicate.
  int index = FindConvertIdIndex(convert_id);
  if (index < 0) index = AddPart(convert_id);

  const VORNKelRep rep = RequestedRep(active_rep_);
  if (HasVisualization(rep) && parts_[index].visualization != 0) return VORNResult::Success;
  if (HasMechanical(rep) && parts_[index].mechanical != 0) return VORNResult::Success;

  const auto set_requested_tasks = [&](unsigned id) {
    if (HasVisualization(rep)) parts_[index].visualization = id;
    if (HasMechanical(rep)) parts_[index].mechanical = id;
  };
  // The subclass may look the task up while it submits it.
  const unsigned task_id = (convert_id << kTaskRepBits) + static_cast<unsigned>(rep);
  // The low kTaskRepBits of a task ID hold the representation and the rest the convert ID, which
  // HasDataAvailableFor gets back by shifting right.
  set_requested_tasks(task_id);
  try {
    const VORNResult result = DoAddPartDocumentToConvert(task_id, definition, options);
    // A failed result and an exception both take the task back to 0; otherwise the checks above
    // would answer Success to a retry without submitting anything.
    if (result.IsFailure()) set_requested_tasks(0);
    return result;
  } catch (...) {
    set_requested_tasks(0);
    throw;
  }
}

void VORNKelConverterMngr::GetPartOptions(const VORNIdentifier& definition, VORNOptions& options) {
  DoGetPartOptions(definition, RepresentationText(active_rep_), options);
}

bool VORNKelConverterMngr::HasDataAvailableFor(unsigned& convert_id) {
  convert_id = kNoId;
  if (CanUseIterator()) {
    // In a replay, false means that the list is used up; with the subclass, it means only that
    // nothing is available at this moment.
    if (replay_cursor_ >= finished_ids_.size()) return false;
    convert_id = finished_ids_[replay_cursor_++];
    return true;
  }

  unsigned task_id = kNoId;
  if (!DoHasDataAvailable(task_id)) return false;
  convert_id = task_id >> kTaskRepBits;
  // Later passes add nothing, so the list holds the IDs of the first pass only.
  if (!first_pass_complete_) finished_ids_.push_back(convert_id);
  return true;
}

bool VORNKelConverterMngr::IsComplete() {
  const bool complete = CanUseIterator() ? replay_cursor_ >= finished_ids_.size() : DoIsComplete();
  if (!complete) return false;
  // A true answer changes state: the active representation is marked as done before it is reset to
  // None. SetActiveRep must therefore come before another pass can replay.
  first_pass_complete_ = true;
  visualization_done_ |= HasVisualization(active_rep_);
  mechanical_done_ |= HasMechanical(active_rep_);
  active_rep_ = VORNKelRep::None;
  return true;
}

VORNResult VORNKelConverterMngr::GetConvertedPartDocumentMech(unsigned convert_id, VORNString& path,
                                                              VORNString& companion_path) {
  return DoGetConvertedPartDocumentMech(convert_id, path, companion_path);
}

VORNResult VORNKelConverterMngr::GetConvertedPartDocumentVisu(unsigned convert_id,
                                                              VORNString& path) {
  return DoGetConvertedPartDocumentVisu(convert_id, path);
}

bool VORNKelConverterMngr::FindTaskIdMech(unsigned convert_id, unsigned& task_id,
                                          int& index) const {
  return FindTaskId(&PartTasks::mechanical, convert_id, task_id, index);
}

bool VORNKelConverterMngr::FindTaskIdVisu(unsigned convert_id, unsigned& task_id,
                                          int& index) const {
  return FindTaskId(&PartTasks::visualization, convert_id, task_id, index);
}

void VORNKelConverterMngr::UpdateMechStatus(unsigned index, unsigned task_id) {
  if (index >= parts_.size()) return;
  unsigned& task = parts_[index].mechanical;
  // Only an empty slot is filled; a task that is already there keeps its ID.
  if (task == 0) task = task_id;
  if (task == task_id) VORNTest::Printf("Visu Generated through Mech.");
}

void VORNKelConverterMngr::UpdateVisuStatus(unsigned index, unsigned task_id) {
  if (index >= parts_.size()) return;
  unsigned& task = parts_[index].visualization;
  if (task == 0) task = task_id;
}

// The member pointer picks the kind. For an unknown part the index is -1 and task_id is untouched;
// for a known part without such a task the answer is also false, but the index is valid and can go
// to the Update methods.
bool VORNKelConverterMngr::FindTaskId(unsigned PartTasks::*kind, unsigned convert_id,
                                      unsigned& task_id, int& index) const {
  index = FindConvertIdIndex(convert_id);
  if (index < 0) return false;
  task_id = parts_[index].*kind;
  return task_id != 0;
}

int VORNKelConverterMngr::FindConvertIdIndex(unsigned convert_id) const {
  // An entry of -1 does not prove the part unknown: an ID sent to the map early stays there after
  // the list has grown past it, so the map is asked too.
  if (convert_id < index_by_id_.size() && index_by_id_[convert_id] >= 0) {
    return index_by_id_[convert_id];
  }
  const int* index = part_index_.FindValue(convert_id);
  return index ? *index : -1;
}

int VORNKelConverterMngr::AddPart(unsigned convert_id) {
  const std::size_t count = parts_.size();
  // Room is made before any index is recorded, so the emplace_back at the end allocates nothing
  // and no index is left pointing at an entry that could not be added.
  if (parts_.capacity() == count) parts_.reserve(count < 8 ? 8 : 2 * count);
  // A structure queues its parts by their unique IDs, which run from 1 with few gaps and mostly
  // come in order: found in place, each finds its index beside the last one's, where the map would
  // be probed at random, and miss the caches on nearly every probe once it outgrows them. An ID
  // far above the count would leave the list mostly empty, and goes to the map.
  if (convert_id <= 2 * count + kFewParts) {
    if (convert_id >= index_by_id_.size()) {
      // The list at least doubles, so IDs in order rarely resize it: ID 64 first makes 65 entries,
      // and ID 65 next makes 130. New entries hold -1, for absent.
      index_by_id_.resize(std::max<std::size_t>(convert_id + 1, 2 * index_by_id_.size()), -1);
    }
    index_by_id_[convert_id] = static_cast<int>(count);
  } else {
    part_index_.Add(convert_id, static_cast<int>(count));
  }
  parts_.emplace_back();
  return static_cast<int>(count);
}

// Both can be replayed once each kind is done, even if in separate passes; None never can.
bool VORNKelConverterMngr::CanUseIterator() const {
  switch (active_rep_) {
    case VORNKelRep::Visualization:
      return visualization_done_;
    case VORNKelRep::Mechanical:
      return mechanical_done_;
    case VORNKelRep::Both:
      return visualization_done_ && mechanical_done_;
    default:
      return false;
  }
}
