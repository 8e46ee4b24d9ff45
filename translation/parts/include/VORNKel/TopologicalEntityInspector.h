#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/String.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelEntityDataImpl;

using VORNKelPersistentNameIter = vornkel::DataIter<VORNKelString>;

/// What the source said of one body, face, edge or vertex. A getter answers false, and leaves its
/// output, when the source did not say.
class VORNKEL_API VORNKelTopologicalEntityInspectorData : public VORNUseCounted {
 public:
  VORNKelTopologicalEntityInspectorData() = default;
  VORNKelTopologicalEntityInspectorData(VORNKelEntityDataImpl* owner, VORNPersistentID id);

  /// Null once the store is gone.
  VORNKelEntityDataImpl* OwningEntityData() const { return owner_.get(); }
  const VORNPersistentID& GetPersistentID() const { return id_; }

  bool GetName(VORNString& name) const;
  bool GetIsHidden(bool& hidden) const;
  bool GetLineType(VORN_Attribute_Line_Font& line_type) const;
  bool GetLineThickness(double& thickness) const;

  /// Both always answer true; the output says whether the value is set.
  bool HasLineType(bool& has) const;
  bool HasLineThickness(bool& has) const;

  int GetPersistentNameCount() const { return static_cast<int>(persistent_names_.size()); }
  /// Null outside the count.
  VORNKelString* GetPersistentNameAt(int index) const {
    return index >= 0 && index < GetPersistentNameCount() ? persistent_names_[index].get()
                                                          : nullptr;
  }
  VORNKelPersistentNameIter GetPersistentNameIterator() const;

 private:
  friend class VORNKelTopologicalEntityInspector;

  vornkel::WeakLink<VORNKelEntityDataImpl> owner_;
  VORNPersistentID id_;
  std::vector<VORNUseCountedHolder<VORNKelString>> persistent_names_;
  std::optional<VORNString> name_;
  std::optional<bool> hidden_;
  std::optional<double> line_thickness_;
  std::optional<VORN_Attribute_Line_Font> line_type_;
};

/// Fills one inspector, which must outlive it. Every setter answers true.
class VORNKEL_API VORNKelTopologicalEntityInspector {
 public:
  explicit VORNKelTopologicalEntityInspector(VORNKelTopologicalEntityInspectorData* data)
      : data_(data) {}

  bool SetName(const VORNString& name);
  bool SetShowState(bool show);
  bool SetLineType(VORN_Attribute_Line_Font line_type);
  /// A negative thickness means none.
  bool SetLineThickness(double thickness);
  bool AddPersistentName(const VORNString& name);

 private:
  VORNKelTopologicalEntityInspectorData* data_;
};

using VORNKelTopologicalEntityInspectorDataIter =
    vornkel::DataIter<VORNKelTopologicalEntityInspectorData>;

/// Inspectors in the order of their arrival, at most one for each persistent ID.
class VORNKEL_API VORNKelTopologicalEntityInspectorHashList {
 public:
  using Inspectors = std::vector<VORNUseCountedHolder<VORNKelTopologicalEntityInspectorData>>;

  /// Takes a reference to `inspector`, unless the list has one for its ID already.
  bool Add(VORNKelTopologicalEntityInspectorData* inspector);
  bool GetInspector(const VORNPersistentID& id,
                    VORNKelTopologicalEntityInspectorData*& inspector) const;
  const Inspectors& GetTopologicalEntityInspectors() const { return inspectors_; }
  /// Replaces the contents of `set`, and takes no references.
  void GetInspectorSet(std::unordered_set<VORNKelTopologicalEntityInspectorData*>& set) const;
  int Size() const { return static_cast<int>(inspectors_.size()); }
  /// Starts fetching what `Add` or `GetInspector` of `id` will look at first; a loop over many
  /// IDs asks it a few IDs ahead.
  void Prefetch(const VORNPersistentID& id) const { by_id_.Prefetch(id); }
  void Reserve(int count);
  void Clear();

 private:
  friend class VORNKelEntityDataImpl;

  /// Drops the inspectors after the first `count`, and allocates nothing.
  void KeepFirst(int count) noexcept;

  Inspectors inspectors_;
  vornkel::HashIndex<VORNPersistentID> by_id_;  // Positions in `inspectors_`.
};
