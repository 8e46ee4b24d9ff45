#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

std::vector<VORNString> SplitLink(std::string_view text) {
  std::vector<VORNString> pieces;
  for (std::size_t end = 0; (end = text.find('!')) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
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
    for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
      const VORNKelInputPSInstance root = structure.GetRootInstance(i);
      if (VORNString pid; root.GetPID(pid)) roots_.try_emplace(pid, root);
      IndexReferencesUnder(root);
    }
  }

  /// `links` may be null.
  void Resolve(VORNDynamicArray<VORNPersistentID>* links) const {
    if (!links) return;
    for (VORNPersistentID& link : *links) {
      if (VORNString text; link.GetPIDString(text)) Resolve(SplitLink(text.str()), link);
    }
  }

 private:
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

  bool FindFirstInstance(const VORNString& owner, const VORNString& pid,
                         VORNKelInputPSInstance& instance) const {
    if (owner == product_name_) {
      const auto root = roots_.find(pid);
      if (root != roots_.end()) instance = root->second;
      return root != roots_.end();
    }
    const auto references = named_.find(owner);
    if (references == named_.end()) return false;
    for (const VORNKelInputPSReference& reference : references->second) {
      if (reference.FindInstanceWithPID(pid, instance)) return true;
    }
    return false;
  }

  void Resolve(const std::vector<VORNString>& pieces, VORNPersistentID& link) const {
    if (pieces.size() < 3) return;
    std::vector<VORNKelInputPSInstance> path(pieces.size() - 2);
    if (!FindFirstInstance(pieces[0], pieces[1], path[0])) return;
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (!path[i - 1].GetReference().FindInstanceWithPID(pieces[i + 1], path[i])) return;
    }

    const VORNString& entity = pieces.back();
    link = entity.empty() ? VORNPersistentID()
                          : VORNPersistentID::Make<VORNPersistentIDVisualization>(entity);
    for (auto instance = path.rbegin(); instance != path.rend(); ++instance) {
      link = VORNPersistentID::Make<VORNKelPersistentIDInstance>(*instance, link);
    }
  }

  VORNString product_name_;
  std::unordered_map<VORNString, VORNKelInputPSInstance> roots_;  // By PID.
  std::unordered_map<VORNString, std::vector<VORNKelInputPSReference>> named_;
  std::unordered_set<unsigned> indexed_;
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
