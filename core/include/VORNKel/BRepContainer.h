#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

/// The bodies of one imported part, as a pointer that only the modeler's library understands.
///
/// The part import result, its stores and every entity made on the container each hold a reference;
/// the delete callback runs once, when the last of them goes.
class VORNKEL_API VORNKelBRepContainer : public VORNUseCounted {
 public:
  using DeleteCallBack = void (*)(void* data);

  /// `kind` is the modeler's to choose, from 1 on. `delete_callback` may be null.
  VORNKelBRepContainer(int kind, void* data, DeleteCallBack delete_callback);
  VORNKelBRepContainer(const VORNKelBRepContainer&) = delete;
  VORNKelBRepContainer& operator=(const VORNKelBRepContainer&) = delete;
  ~VORNKelBRepContainer() override;

  /// Fills both outputs in every case, and answers whether they describe usable data.
  bool GetBRepContainerData(int& kind, void*& data) const;
  DeleteCallBack GetBRepContainerDeleteCallBack() const { return delete_callback_; }

 private:
  int kind_;
  void* data_;
  DeleteCallBack delete_callback_;
};

namespace vornkel {

/// The base of a part's stores: knows, and keeps alive, the bodies in which the store's persistent
/// IDs resolve.
class VORNKEL_API PartStore : public VORNUseCounted {
 public:
  PartStore(const PartStore&) = delete;
  PartStore& operator=(const PartStore&) = delete;

  /// Null until the part import result has attached one.
  VORNKelBRepContainer* GetImportedBrepContainer() const { return container_.get(); }
  void SetImportedBrepContainer(VORNKelBRepContainer* container) { container_ = container; }

 protected:
  PartStore() = default;

 private:
  VORNUseCountedHolder<VORNKelBRepContainer> container_;
};

}  // namespace vornkel
