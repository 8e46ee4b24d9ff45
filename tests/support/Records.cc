#include "tests/support/Records.h"

namespace vornkel::test {

VORNPersistentID SourceID(const VORNString& text) {
  return VORNPersistentID::Make<VORNPersistentIDSource>("Test", text);
}

VORNPersistentID TargetID(unsigned number) {
  return VORNPersistentID::Make<VORNPersistentIDQMX>(number);
}

}  // namespace vornkel::test
