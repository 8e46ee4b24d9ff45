#pragma once

#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

class VORNIdentifier;
class VORNKelInputPSInstanceImpl;
class VORNKelInputPSReference;
class VORNKelPSInstanceMiscDataImpl;

/// One placement of a part or sub-assembly in its parent. A handle: copies share what they read,
/// and all are good for as long as the product structure lives.
///
/// A getter that answers `bool` answers false, and leaves its outputs, when the source has no
/// value.
class VORNKEL_API VORNKelInputPSInstance : public VORNUseCounted {
 public:
  /// An instance of nothing: its getters report `NotInitialized`.
  VORNKelInputPSInstance();
  /// A copy shares the implementation and the user properties of the original.
  VORNKelInputPSInstance(const VORNKelInputPSInstance& other);
  VORNKelInputPSInstance(VORNKelInputPSInstance&& other) noexcept = default;
  VORNKelInputPSInstance& operator=(const VORNKelInputPSInstance& other);
  VORNKelInputPSInstance& operator=(VORNKelInputPSInstance&& other) noexcept = default;
  ~VORNKelInputPSInstance() override;

  VORNString GetInstanceName() const;
  bool GetPID(VORNString& pid) const;
  bool GetPersistentName(VORNString& name) const;
  bool GetGUID(VORNString& guid) const;

  /// Channels run from 0 to 255, and 256 means "not set". A colour that has only an alpha answers
  /// true here, with all three channels 256.
  bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const;
  bool GetAlphaColor(unsigned short& alpha) const;
  bool GetHidden(bool& hidden) const;
  bool GetSuppressed(bool& suppressed) const;

  /// The placement in the parent, its translation in the modeler's unit; the identity when the
  /// source has none. One that is not rigid is given all the same, with a warning in the log.
  void GetInstancePositionMatrix(double rotation[3][3], double translation[3]) const;

  /// What is placed.
  VORNKelInputPSReference GetReference() const;

  /// Looks for the instance of a source component: this one, then those below it, depth first.
  bool FindExistingInstanceFor(const VORNIdentifier& component,
                               VORNKelInputPSInstance& instance) const;

  /// The user properties and the configuration name, read anew at each call. They belong to this
  /// handle and its copies.
  VORNKelPSInstanceMiscDataImpl* GetMiscDataImpl() const;

  VORNKelInputPSInstanceImpl* GetImpl() const { return impl_.get(); }

 private:
  friend class VORNKelInputPSInstanceImpl;
  explicit VORNKelInputPSInstance(VORNUseCountedHolder<VORNKelInputPSInstanceImpl> impl);

  /// Made on first use, so that a walk that reads no user properties makes none.
  VORNKelPSInstanceMiscDataImpl* MiscData() const;

  VORNUseCountedHolder<VORNKelInputPSInstanceImpl> impl_;
  mutable VORNUseCountedHolder<VORNKelPSInstanceMiscDataImpl> misc_data_;
};
