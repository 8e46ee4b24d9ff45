#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/ReferenceUniqueID.h>

VORNKelReferenceUniqueID::VORNKelReferenceUniqueID(const VORNKelReferenceUniqueID& other)
    : ids_(other.ids_), references_(other.references_) {}

VORNKelReferenceUniqueID& VORNKelReferenceUniqueID::operator=(
    const VORNKelReferenceUniqueID& other) {
  ids_ = other.ids_;
  references_ = other.references_;
  enumeration_.reset();
  return *this;
}

unsigned VORNKelReferenceUniqueID::GetOrCreateUniqueID(VORNKelInputPSReferenceImpl* reference) {
  const VORNIdentifier* definition = reference ? reference->GetDefinition() : nullptr;
  if (!definition) return 0;
  if (const unsigned* known = ids_.FindValue(*definition)) return *known;

  // The reference is usually still being constructed. It is held last, and by the vector itself:
  // a holder that an exception unwound would delete it.
  const unsigned id = GetUniqueIDCount() + 1;
  ids_.Add(*definition, id);
  enumeration_.reset();
  references_.emplace_back(reference);
  return id;
}

bool VORNKelReferenceUniqueID::FindUniqueID(const VORNIdentifier& definition, unsigned& id) const {
  id = 0;
  return ids_.Get(definition, id);
}

VORNKelInputPSReferenceImpl* VORNKelReferenceUniqueID::GetReferenceFromUniqueID(unsigned id) const {
  return id >= 1 && id <= GetUniqueIDCount() ? references_[id - 1].get() : nullptr;
}

void VORNKelReferenceUniqueID::InitEnumeration() { enumeration_ = ids_.GetConstIterator(); }

bool VORNKelReferenceUniqueID::GetNext(VORNPair<VORNIdentifier, unsigned>& pair) const {
  if (!enumeration_ || !enumeration_->HasNext()) return false;
  pair = enumeration_->Next();
  return true;
}
