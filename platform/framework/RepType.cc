#include <algorithm>

#include <VORNVeltrax/RepType.h>

namespace {

constexpr char kSeparator[] = "+";

constexpr VORNRepType kAllTypes[] = {
    VORNRepType::Assembly,      VORNRepType::BRep,    VORNRepType::DocumentFeature,
    VORNRepType::Geometry,      VORNRepType::Header,  VORNRepType::Manufacturing,
    VORNRepType::Mesh,          VORNRepType::PMI,     VORNRepType::ProceduralBody,
    VORNRepType::Visualization, VORNRepType::XMpLant,
};

}  // namespace

VORNRepTypes::VORNRepTypes(std::initializer_list<VORNRepType> types) {
  for (VORNRepType type : types) Add(type);
}

VORNRepTypes::VORNRepTypes(const VORNString& descriptor) {
  for (std::string_view rest = descriptor.str(); !rest.empty();) {
    const std::string_view name = rest.substr(0, rest.find(kSeparator));
    for (VORNRepType type : kAllTypes) {
      if (name == type.GetName()) Add(type);
    }
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
  }
}

void VORNRepTypes::Add(VORNRepType type) {
  if (!Contains(type)) types_.push_back(type);
}

void VORNRepTypes::Remove(VORNRepType type) { std::erase(types_, type); }

bool VORNRepTypes::Contains(VORNRepType type) const {
  return std::find(types_.begin(), types_.end(), type) != types_.end();
}

VORNString VORNRepTypes::GetStringDescriptor() const {
  VORNString descriptor;
  for (VORNRepType type : types_) {
    if (!descriptor.empty()) descriptor += kSeparator;
    descriptor += type.GetName();
  }
  return descriptor;
}
