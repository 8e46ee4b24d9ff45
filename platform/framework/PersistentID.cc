#include <ostream>
#include <utility>

#include <VORNVeltrax/PersistentID.h>

using EntityType = VORNPersistentID::PersistentIDEntityType;
using ThreeInts = std::array<int, 3>;

VORNPersistentID::VORNPersistentID(VORNPersistentIDImpl* impl) : impl_(impl) {}

VORNPersistentID::PIDType VORNPersistentID::GetPIDType() const {
  return impl_ ? impl_->GetPIDType() : PIDType::None;
}

EntityType VORNPersistentID::GetPIDEntityType() const {
  return impl_ ? impl_->GetPIDEntityType() : EntityType::None;
}

const char* VORNPersistentID::GetDescription() const {
  return impl_ ? impl_->GetDescription() : "";
}

bool VORNPersistentID::IsPartEntity() const {
  const EntityType type = GetPIDEntityType();
  return type == EntityType::Ordo || type == EntityType::QMX || type == EntityType::Parasolid;
}

unsigned VORNPersistentID::HashCode() const { return impl_ ? impl_->HashCode() : 0; }

bool VORNPersistentID::GetPIDUInt(unsigned& number) const {
  return impl_ && impl_->GetPIDUInt(number);
}

bool VORNPersistentID::GetPIDString(VORNString& text) const {
  return impl_ && impl_->GetPIDString(text);
}

bool VORNPersistentID::GetPIDParasolid(int& first, int& second, int& third) const {
  return impl_ && impl_->GetPIDParasolid(first, second, third);
}

// `inner` may be this ID itself, as when a caller peels a path, so both hold on to the
// implementation while it answers.
bool VORNPersistentID::GetInstancePID(void*& instance, VORNPersistentID& inner) const {
  const auto impl = impl_;
  return impl && impl->GetInstancePID(instance, inner);
}

bool VORNPersistentID::GetInstanceNamePID(VORNString& instance_name,
                                          VORNPersistentID& inner) const {
  const auto impl = impl_;
  return impl && impl->GetInstanceNamePID(instance_name, inner);
}

bool VORNPersistentID::operator==(const VORNPersistentID& other) const {
  return impl_ == other.impl_ || (impl_ && other.impl_ && impl_->IsSameAs(*other.impl_));
}

std::ostream& operator<<(std::ostream& out, const VORNPersistentID& id) {
  VORNString text;
  VORNPersistentID inner;
  if (id.GetInstanceNamePID(text, inner)) return out << text << '/' << inner;
  if (id.GetPIDString(text)) return out << text;
  if (unsigned number = 0; id.GetPIDUInt(number)) return out << '#' << number;
  if (int a = 0, b = 0, c = 0; id.GetPIDParasolid(a, b, c)) {
    return out << '#' << a << '.' << b << '.' << c;
  }
  return out << "(none)";
}

VORNPersistentIDImpl::VORNPersistentIDImpl(PIDType type, VORNString description)
    : type_(type), description_(std::move(description)) {}

VORNPersistentIDImpl::~VORNPersistentIDImpl() = default;

bool VORNPersistentIDImpl::GetPIDUInt(unsigned&) const { return false; }
bool VORNPersistentIDImpl::GetPIDString(VORNString&) const { return false; }
bool VORNPersistentIDImpl::GetPIDParasolid(int&, int&, int&) const { return false; }
bool VORNPersistentIDImpl::GetInstancePID(void*&, VORNPersistentID&) const { return false; }
bool VORNPersistentIDImpl::GetInstanceNamePID(VORNString&, VORNPersistentID&) const {
  return false;
}

VORNPersistentIDValue::VORNPersistentIDValue(EntityType entity_type, VORNString description,
                                             Value value)
    : VORNPersistentIDImpl(std::holds_alternative<unsigned>(value)     ? PIDType::UInt
                           : std::holds_alternative<VORNString>(value) ? PIDType::String
                                                                       : PIDType::ThreeInts,
                           std::move(description)),
      entity_type_(entity_type),
      value_(std::move(value)) {}

unsigned VORNPersistentIDValue::HashCode() const {
  // Kernels number their entities in a row; an odd multiplier spreads them over a hash table.
  constexpr unsigned kSpread = 0x9E3779B1;
  if (const auto* number = std::get_if<unsigned>(&value_)) return *number * kSpread;
  if (const auto* text = std::get_if<VORNString>(&value_)) return text->hashCode() * kSpread;
  unsigned hash = 0;
  for (const int part : std::get<ThreeInts>(value_)) {
    hash = (hash + static_cast<unsigned>(part)) * kSpread;
  }
  return hash;
}

bool VORNPersistentIDValue::IsSameAs(const VORNPersistentIDImpl& other) const {
  const auto* same_form = dynamic_cast<const VORNPersistentIDValue*>(&other);
  return same_form && entity_type_ == same_form->entity_type_ && value_ == same_form->value_;
}

bool VORNPersistentIDValue::GetPIDUInt(unsigned& number) const {
  const auto* held = std::get_if<unsigned>(&value_);
  if (held) number = *held;
  return held != nullptr;
}

bool VORNPersistentIDValue::GetPIDString(VORNString& text) const {
  const auto* held = std::get_if<VORNString>(&value_);
  if (held) text = *held;
  return held != nullptr;
}

bool VORNPersistentIDValue::GetPIDParasolid(int& first, int& second, int& third) const {
  const auto* held = std::get_if<ThreeInts>(&value_);
  if (!held) return false;
  first = (*held)[0];
  second = (*held)[1];
  third = (*held)[2];
  return true;
}

VORNPersistentIDSource::VORNPersistentIDSource(VORNString description, VORNString text)
    : VORNPersistentIDValue(EntityType::Source, std::move(description), std::move(text)) {}

VORNPersistentIDOrdo::VORNPersistentIDOrdo(unsigned number)
    : VORNPersistentIDValue(EntityType::Ordo, "Ordo", number) {}

VORNPersistentIDOrdo::VORNPersistentIDOrdo(VORNString text)
    : VORNPersistentIDValue(EntityType::Ordo, "Ordo", std::move(text)) {}

VORNPersistentIDQMX::VORNPersistentIDQMX(unsigned number)
    : VORNPersistentIDValue(EntityType::QMX, "QMX", number) {}

VORNPersistentIDParasolid::VORNPersistentIDParasolid(int first, int second, int third)
    : VORNPersistentIDValue(EntityType::Parasolid, "Parasolid", ThreeInts{first, second, third}) {}

VORNPersistentIDVisualization::VORNPersistentIDVisualization(VORNString text)
    : VORNPersistentIDValue(EntityType::Visualization, "Visualization", std::move(text)) {}

VORNPersistentIDManufacturingFeature::VORNPersistentIDManufacturingFeature(VORNString text)
    : VORNPersistentIDValue(EntityType::ManufacturingFeature, "Manufacturing", std::move(text)) {}
