#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>

/// What views, captures and annotations have in common.
class VORNKEL_API VORNKelPMIObjectData {
 public:
  VORNKelPMIObjectData(const VORNKelPMIObjectData&) = default;
  VORNKelPMIObjectData& operator=(const VORNKelPMIObjectData&) = default;
  virtual ~VORNKelPMIObjectData();

  /// Identifies the object within the PMI of its part: the source's persistent ID where it has
  /// one, else the kind and the name or a running number, as in "Datum.A" or "View.1".
  const VORNString& GetID() const { return id_; }
  VORNString GetName() const { return name_; }
  VORNString GetRootName() const { return root_name_; }
  bool IsHidden() const { return hidden_; }

  /// Free for the host's use; the library never reads through it.
  void* GetUserPointer() const { return user_pointer_; }
  void SetUserPointer(void* pointer) { user_pointer_ = pointer; }

 protected:
  VORNKelPMIObjectData() = default;

 private:
  friend class VORNKelPMIAttributes;

  void* user_pointer_ = nullptr;
  VORNString name_;
  VORNString root_name_;
  VORNString id_;
  bool hidden_ = false;
};

/// Writes the common part of an object, which must outlive it.
class VORNKEL_API VORNKelPMIAttributes {
 public:
  explicit VORNKelPMIAttributes(VORNKelPMIObjectData& object) : object_(&object) {}
  virtual ~VORNKelPMIAttributes() = default;

  void SetID(const VORNString& id);
  void SetName(const VORNString& name, const VORNString& root_name);
  void SetHiddenFlag(bool hidden);

 private:
  VORNKelPMIObjectData* object_;
};
