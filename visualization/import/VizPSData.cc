#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <VORNKel/HashIndex.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/OptionalValue.h>
#include <VORNKel/PersistentIDInstance.h>
#include <VORNKel/VizPSData.h>
#include <VORNVeltrax/ImporterSummary.h>

namespace {

using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;

template <class T>
using Held = VORNUseCountedHolder<T>;

/// The pieces of `text` between its "!", into `pieces`, which keeps its room from link to link.
void SplitLink(std::string_view text, std::vector<std::string_view>& pieces) {
  pieces.clear();
  for (std::size_t end = 0; (end = text.find('!')) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
}

Held<VORNKelVizNodeImpl> FirstPMIChild(const VORNKelVizNodeImpl& node) {
  for (int i = 0; i < node.GetChildCount(); ++i) {
    Held<VORNKelVizNodeImpl> child = node.GetChildAt(i);
    if (child && child->GetType() == NodeType::PMI) return child;
  }
  return nullptr;
}

}  // namespace

/// Resolves link texts against a tree, which it indexes once.
class VORNKelVizPSDataImpl::Linker {
 public:
  explicit Linker(const VORNKelInputProductStructure& structure)
      : product_name_(structure.GetProductName()) {
    const int count = std::max(structure.GetRootInstancesCount(), 0);
    roots_.reserve(count);
    root_pids_.reserve(count);
    for (int i = 0; i < count; ++i) {
      const VORNKelInputPSInstance& root = roots_.emplace_back(structure.GetRootInstance(i));
      VORNString pid;
      root_pids_.push_back(root.GetPID(pid) ? std::move(pid) : std::optional<VORNString>());
      IndexReferencesUnder(root);
    }
    IndexRoots();
  }

  /// `links` may be null.
  void Resolve(VORNDynamicArray<VORNPersistentID>* links) {
    if (!links) return;
    for (VORNPersistentID& link : *links) {
      if (VORNString text; link.GetPIDString(text)) {
        SplitLink(text.str(), pieces_);
        Resolve(link);
      }
    }
  }

 private:
  /// Indexes every root that has a PID; a PID stands for its first root.
  void IndexRoots() {
    root_index_.Reserve(static_cast<int>(root_pids_.size()));
    is_first_of_pid_.reserve(root_pids_.size());
    for (int i = 0; i < static_cast<int>(root_pids_.size()); ++i) {
      // The index of a large tree is far larger than the cache: fetching the slot of a root some
      // way ahead lets the memory work while this one is indexed.
      if (const std::size_t ahead = i + vornkel::kPrefetchAhead;
          ahead < root_pids_.size() && root_pids_[ahead]) {
        root_index_.Prefetch(*root_pids_[ahead]);
      }
      const bool first = root_pids_[i] && FindRoot(*root_pids_[i]) == vornkel::kNoPosition;
      if (first) root_index_.Add(*root_pids_[i], i);
      is_first_of_pid_.push_back(first);
    }
  }

  /// The index of the first root instance whose PID is `pid`, or vornkel::kNoPosition.
  int FindRoot(const VORNString& pid) const {
    return root_index_.Find(pid, [this](int at) -> const VORNString& { return *root_pids_[at]; });
  }

  /// The same, trying first the root after the last one found: links most often name the roots in
  /// their order, and are then resolved without a search of the index.
  int FindNextRoot(const VORNString& pid) {
    if (next_root_ < is_first_of_pid_.size() && is_first_of_pid_[next_root_] &&
        *root_pids_[next_root_] == pid) {
      return static_cast<int>(next_root_++);
    }
    const int root = FindRoot(pid);
    if (root != vornkel::kNoPosition) next_root_ = static_cast<std::size_t>(root) + 1;
    return root;
  }

  /// Under each root, a name stands for the first reference that bears it, depth first.
  void IndexReferencesUnder(const VORNKelInputPSInstance& root) {
    std::unordered_set<VORNString> names;
    std::vector<VORNKelInputPSReference> pending = {root.GetReference()};
    while (!pending.empty()) {
      const VORNKelInputPSReference reference = pending.back();
      pending.pop_back();
      if (!reference.IsValid() || !indexed_.insert(reference.GetUniqueID()).second) continue;
      const VORNString name = reference.GetReferenceName();
      if (names.insert(name).second) named_[name].push_back(reference);
      for (int i = reference.GetInstancesCount() - 1; i >= 0; --i) {
        pending.push_back(reference.GetInstance(i).GetReference());
      }
    }
  }

  bool FindFirstInstance(std::string_view owner, const VORNString& pid,
                         VORNKelInputPSInstance& instance) {
    if (owner == product_name_.str()) {
      const int root = FindNextRoot(pid);
      if (root != vornkel::kNoPosition) instance = roots_[root];
      return root != vornkel::kNoPosition;
    }
    const auto references = named_.find(VORNString(owner));
    if (references == named_.end()) return false;
    for (const VORNKelInputPSReference& reference : references->second) {
      if (reference.FindInstanceWithPID(pid, instance)) return true;
    }
    return false;
  }

  /// Resolves the link whose text `pieces_` holds.
  void Resolve(VORNPersistentID& link) {
    if (pieces_.size() < 3) return;
    path_.resize(pieces_.size() - 2);
    if (!FindFirstInstance(pieces_[0], VORNString(pieces_[1]), path_[0])) return;
    for (std::size_t i = 1; i < path_.size(); ++i) {
      if (!path_[i - 1].GetReference().FindInstanceWithPID(VORNString(pieces_[i + 1]), path_[i])) {
        return;
      }
    }

    const std::string_view entity = pieces_.back();
    link = entity.empty()
               ? VORNPersistentID()
               : VORNPersistentID::Make<VORNPersistentIDVisualization>(VORNString(entity));
    for (auto instance = path_.rbegin(); instance != path_.rend(); ++instance) {
      link = VORNPersistentID::Make<VORNKelPersistentIDInstance>(*instance, link);
    }
  }

  VORNString product_name_;
  std::vector<VORNKelInputPSInstance> roots_;
  std::vector<std::optional<VORNString>> root_pids_;  // Of each root instance, when it has one.
  vornkel::HashIndex<VORNString> root_index_;
  std::vector<bool> is_first_of_pid_;  // Whether a root is the one that its PID stands for.
  std::size_t next_root_ = 0;          // Where FindNextRoot looks first.
  std::unordered_map<VORNString, std::vector<VORNKelInputPSReference>> named_;
  std::unordered_set<unsigned> indexed_;
  // The pieces of the link at hand, and the instances along its path.
  std::vector<std::string_view> pieces_;
  std::vector<VORNKelInputPSInstance> path_;
};

VORNKelVizPSReferenceImpl::VORNKelVizPSReferenceImpl(
    const VORNVisualizationAsmReferenceHandle& reference) {
  if (!reference) return;
  is_part_ = reference->is_part;
  sharing_ = reference->sharing;
  name_ = reference->name;
  pid_ = reference->pid;

  const vorn::viz::Scene& scene = reference->scene;
  unit_ = scene.unit;
  if (scene.root) StoreSceneRoot(new VORNKelVizNodeImpl(scene.root));
  if (scene.views) views_ = new VORNKelVizViewIterImpl(scene.views);
  if (scene.captures) captures_ = new VORNKelVizCaptureIterImpl(scene.captures);
}

bool VORNKelVizPSReferenceImpl::GetIsPart(bool& is_part) const {
  return vornkel::GetIfSet(is_part_, is_part);
}

bool VORNKelVizPSReferenceImpl::GetDataSharingMode(DataSharing& mode) const {
  if (sharing_ == DataSharing::None) return false;
  mode = sharing_;
  return true;
}

bool VORNKelVizPSReferenceImpl::GetVisualizationUnit(VORNUnit& unit) const {
  if (unit_ == VORNUnit::Unknown) return false;
  unit = unit_;
  return true;
}

VORNKelVizPSReferenceIterImpl* VORNKelVizPSDataImpl::GetPSReferenceIterator() const {
  return references_ ? new VORNKelVizPSReferenceIterImpl(references_->GetArray()) : nullptr;
}

VORNResult VORNKelVizPSDataImpl::GetSummary(VORNImporterSummary*& summary) const {
  auto made = std::make_unique<VORNDefaultImporterSummary>();
  if (references_)
    made->AddItem("Assembly Visualization Data References ", references_->GetCount());
  summary = made.release();
  return VORNResult::Success;
}

void VORNKelVizPSDataImpl::ResolvePSLinkages(const VORNKelInputProductStructure& structure) {
  const Held<VORNKelVizPSReferenceIterImpl> references = GetPSReferenceIterator();
  if (!references || !references->Next()) return;
  Linker linker(structure);
  while (references->Next()) {
    const Held<VORNKelVizPSReferenceImpl> reference = references->Current();
    if (!reference) continue;

    for (const Held<VORNKelVizCaptureIterImpl> captures = reference->GetCaptureIterator();
         captures->Next();) {
      const Held<VORNKelVizCaptureImpl> capture = captures->Current();
      if (capture) linker.Resolve(capture->AccessBodyArray());
    }
    for (const Held<VORNKelVizNodeIterImpl> nodes = reference->GetSceneIterator(); nodes->Next();) {
      if (nodes->Current()->GetType() != NodeType::Root) continue;
      if (const auto pmi = FirstPMIChild(*nodes->Current())) ResolvePSLinkagesOnPMI(*pmi, linker);
    }
  }
}

void VORNKelVizPSDataImpl::ResolvePSLinkagesOnPMI(const VORNKelVizNodeImpl& node, Linker& linker) {
  if (node.GetChildCount() == 0) {
    if (const Held<VORNKelVizPMIImpl> body = node.GetPMI()) linker.Resolve(body->AccessLinkArray());
  }
  for (int i = 0; i < node.GetChildCount(); ++i) {
    if (const Held<VORNKelVizNodeImpl> child = node.GetChildAt(i)) {
      ResolvePSLinkagesOnPMI(*child, linker);
    }
  }
}

bool VORNKelVizPSImportResultImpl::GetSavedVisualizationData(VORNKelVizDataImpl*& data) const {
  data = saved_.get();
  return data != nullptr;
}
