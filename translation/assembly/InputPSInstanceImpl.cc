#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNAssemblyRep/ComponentTransform.h>
#include <VORNBase/Environment.h>
#include <VORNBase/Messages.h>
#include <VORNKel/InputPSInstanceImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/OptionalValue.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VOROrdoSupport/Tolerance.h>

#include "core/Report.h"
#include "translation/assembly/InstanceWalk.h"
#include "translation/assembly/SourceQueries.h"

// GCC says so by a macro, Clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNKEL_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VORNKEL_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(begin, size) ((void)(begin), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(begin, size) ((void)(begin), (void)(size))
#endif

namespace {

constexpr const char* kDefaultListName = "Instance User Properties";

// The value of the BIM variable that extends it from the top product to instances.
constexpr int kBIMForInstances = 2;

bool WantsBIMData() {
  int level = 0;
  VORNEnvironment::GetVariable(vornkel::kBIMAsUserPropertiesVariable, level);
  return level == kBIMForInstances;
}

constexpr std::array<double, 9> kIdentityRotation = {1, 0, 0, 0, 1, 0, 0, 0, 1};

/// Whether the rotation is the identity, bit for bit: a zero of the other sign, like anything
/// else, is left to the arithmetic.
bool IsIdentity(const vornkel::SourceTransform& transform) {
  std::uint64_t difference = 0;
#pragma GCC unroll 9
  for (std::size_t i = 0; i < kIdentityRotation.size(); ++i) {
    std::uint64_t value = 0, identity = 0;
    std::memcpy(&value, &transform.values[i], sizeof value);
    std::memcpy(&identity, &kIdentityRotation[i], sizeof identity);
    difference |= value ^ identity;
  }
  return difference == 0;
}

// A mirroring rotation passes.
void WarnUnlessRigid(const vornkel::SourceTransform& transform) {
  // Most instances are only moved, and their rotation needs no arithmetic.
  if (transform.scale == 1 && IsIdentity(transform)) return;
  double determinant = 1;
  VORNAssemblyComponentTransform(transform.values.data(), transform.scale)
      .GetDeterminant(determinant);
  if (!Gk_Func::equal(std::abs(determinant), 1.0, Gk_Def::FuzzPos)) {
    VORNWarning::Printf(
        "The rotation matrix of an assembly instance transform is not rigid body transform");
  }
}

// The memory of the last instance dropped in a thread, which the next one made there takes. The
// address sanitizer is told that it is off-limits meanwhile. The thread storage keeps the usual
// model: a host may load the library late, as a plug-in, when the room that the process keeps for
// storage at a fixed place is taken. In that model each look at a variable of the thread's is a
// call (a short one where the build gives it descriptors), so the memory and its flags are one
// variable, looked up once in each use.
struct Spare {
  void* memory = nullptr;
  // Set when the thread ends: what is dropped after that is freed at once.
  bool is_thread_ending = false;
  // Whether the release below is there for this thread.
  bool is_release_armed = false;
};

thread_local Spare spare;

/// Frees the spare memory when the thread ends.
class SpareRelease {
 public:
  ~SpareRelease() {
    Spare& kept = spare;
    kept.is_thread_ending = true;
    if (void* memory = std::exchange(kept.memory, nullptr)) {
      ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(VORNKelInputPSInstanceImpl));
      ::operator delete(memory);
    }
  }
  /// Makes sure that this object is there, and so is destroyed with the thread.
  void Arm() {}
};

thread_local SpareRelease spare_release;

}  // namespace

void* VORNKelInputPSInstanceImpl::operator new(std::size_t size) {
  // Memory of any other size, for a class derived from this one, is taken as usual.
  if (size == sizeof(VORNKelInputPSInstanceImpl)) {
    if (void* memory = std::exchange(spare.memory, nullptr)) {
      ASAN_UNPOISON_MEMORY_REGION(memory, size);
      return memory;
    }
  }
  return ::operator new(size);
}

void VORNKelInputPSInstanceImpl::operator delete(void* memory, std::size_t size) noexcept {
  if (memory && size == sizeof(VORNKelInputPSInstanceImpl)) {
    Spare& kept = spare;
    if (!kept.memory && !kept.is_thread_ending) {
      if (!kept.is_release_armed) {
        spare_release.Arm();
        kept.is_release_armed = true;
      }
      ASAN_POISON_MEMORY_REGION(memory, size);
      kept.memory = memory;
      return;
    }
  }
  ::operator delete(memory);
}

VORNKelInputPSInstanceImpl::VORNKelInputPSInstanceImpl(VORNAssemblyExporter* exporter,
                                                       const VORNIdentifier& component,
                                                       VORNKelInputProductStructureImpl* structure)
    : source_(exporter, structure), component_(component) {}

VORNKelInputPSInstanceImpl::VORNKelInputPSInstanceImpl(VORNAssemblyExporter* exporter,
                                                       VORNKelInputPSReferenceImpl& placed,
                                                       const vornkel::SourceLink& placed_link)
    : source_(exporter),
      component_(std::in_place),
      reference_(&placed),
      placed_(&placed),
      placed_link_(&placed_link) {}

VORNKelInputPSInstanceImpl::VORNKelInputPSInstanceImpl(const VORNKelInputPSInstanceImpl& other)
    : VORNUseCounted(other),
      source_(other.CopyLink()),
      component_(other.component_),
      placed_(other.placed_) {}

VORNKelInputPSInstanceImpl& VORNKelInputPSInstanceImpl::operator=(
    const VORNKelInputPSInstanceImpl& other) {
  // Taken before what is placed goes, as that may be what the other looks through.
  source_ = other.CopyLink();
  component_ = other.component_;
  reference_ = nullptr;
  reference_given_ = false;
  placed_link_ = nullptr;
  placed_ = other.placed_;
  return *this;
}

vornkel::SourceLink VORNKelInputPSInstanceImpl::CopyLink() const {
  if (!placed_link_) return source_;
  const vornkel::SourceLink::Ends ends = GetEnds();
  return vornkel::SourceLink(ends.exporter, ends.structure);
}

VORNKelInputPSInstance VORNKelInputPSInstanceImpl::GetPSInstance() const {
  return VORNKelInputPSInstance(VORNMakeHolder<VORNKelInputPSInstanceImpl>(*this));
}

VORNKelInputPSInstance VORNKelInputPSInstanceImpl::MakePSInstance(
    VORNAssemblyExporter* exporter, const VORNIdentifier& component,
    VORNKelInputProductStructureImpl* structure) {
  return MakePSInstance(VORNMakeHolder<VORNKelInputPSInstanceImpl>(exporter, component, structure));
}

VORNString VORNKelInputPSInstanceImpl::GetInstanceName() const {
  VORNString name;
  if (VORNAssemblyExporter* source = Validate()) source->GetInstanceName(*component_, name);
  return name;
}

bool VORNKelInputPSInstanceImpl::GetPID(VORNString& pid) const {
  return Validate() && vornkel::ReadPID(*exporter(), *component_, pid);
}

bool VORNKelInputPSInstanceImpl::GetPersistentName(VORNString& name) const {
  VORNString text;
  const bool found = Validate() &&
                     exporter()->GetInstancePName(*component_, text).IsCompleteSuccess() &&
                     !text.empty();
  if (found) name = text;
  return found;
}

bool VORNKelInputPSInstanceImpl::GetGUID(VORNString& guid) const {
  return Validate() && vornkel::ReadGUID(*exporter(), *component_, guid);
}

bool VORNKelInputPSInstanceImpl::GetRGBColor(unsigned short& red, unsigned short& green,
                                             unsigned short& blue) const {
  const vornkel::SourceColor color = GetColor();
  if (!color.rgb && !color.alpha) return false;
  red = color.rgb ? (*color.rgb)[0] : vornkel::kUnsetChannel;
  green = color.rgb ? (*color.rgb)[1] : vornkel::kUnsetChannel;
  blue = color.rgb ? (*color.rgb)[2] : vornkel::kUnsetChannel;
  return true;
}

bool VORNKelInputPSInstanceImpl::GetAlphaColor(unsigned short& alpha) const {
  const vornkel::SourceColor color = GetColor();
  return color.alpha != vornkel::kUnsetChannel && vornkel::GetIfSet(color.alpha, alpha);
}

bool VORNKelInputPSInstanceImpl::GetHidden(bool& hidden) const {
  return Validate() && vornkel::ReadHidden(*exporter(), *component_, hidden);
}

bool VORNKelInputPSInstanceImpl::GetSuppressed(bool& suppressed) const {
  VORNAttributeExporter* attributes = Validate() ? vornkel::AttributesOf(*exporter()) : nullptr;
  return attributes && attributes->GetSuppressed(*component_, suppressed).IsCompleteSuccess();
}

void VORNKelInputPSInstanceImpl::GetInstancePositionMatrix(double rotation[3][3],
                                                           double translation[3]) const {
  const auto [source, owner] = GetReadableEnds();
  if (!source) {
    vornkel::SetIdentity(rotation, translation);
    return;
  }

  // What is found is copied over all of the outputs; the identity stands for what is not.
  const vornkel::SourceTransform transform = vornkel::ReadTransform(*source, *component_);
  if (transform.found) {
    const VORNUnit unit = owner ? owner->GetModelerUnits() : vornkel::NativeModelerUnit();
    vornkel::CopyPlacement(transform, *source, unit, rotation, translation);
  } else {
    vornkel::SetIdentity(rotation, translation);
  }
  WarnUnlessRigid(transform);
}

bool VORNKelInputPSInstanceImpl::GetMiscData(VORNKelPSInstanceMiscDataImpl& misc_data) const {
  if (!Validate()) return false;

  const auto read = [&](VORNAttributeExporter* attributes) {
    return vornkel::ReadUserProperties(attributes, *component_, kDefaultListName, misc_data);
  };
  const bool has_properties = read(vornkel::AttributesOf(*exporter())) ||
                              (WantsBIMData() && read(vornkel::BIMAttributesOf(*exporter())));

  VORNString name;
  const bool has_name = exporter()->GetConfigName(*component_, name).IsSuccess() && !name.empty();
  if (has_name) misc_data.SetConfigurationName(name);
  return has_properties || has_name;
}

VORNKelInputPSReferenceImpl* VORNKelInputPSInstanceImpl::GetReference() const {
  if (reference_given_) return reference_.get();
  const auto [source, owner] = GetEnds();
  if (!source || !component_ || !owner) return nullptr;
  if (!reference_ && placed_) reference_ = placed_;
  if (!reference_) {
    VORNIdentifier definition;
    source->GetDefinition(*component_, definition);
    reference_ = owner->FindExistingReferenceFor(definition);
    if (!reference_) {
      reference_ = VORNMakeHolder<VORNKelInputPSReferenceImpl>(source, definition, owner);
    }
  }
  reference_given_ = true;
  return reference_.get();
}

bool VORNKelInputPSInstanceImpl::FindExistingInstanceFor(const VORNIdentifier& component,
                                                         VORNKelInputPSInstance& instance) const {
  return vornkel::InstanceWalk().Until(GetPSInstance(), [&](const VORNKelInputPSInstance& seen) {
    const bool found = seen.GetImpl()->component_ == component;
    if (found) instance = seen;
    return found;
  });
}

void VORNKelInputPSInstanceImpl::ReportNotInitialized() {
  vornkel::Report(VORNResult::NotInitialized);
}

vornkel::SourceColor VORNKelInputPSInstanceImpl::GetColor() const {
  return Validate() ? vornkel::ReadColor(*exporter(), *component_) : vornkel::SourceColor();
}
