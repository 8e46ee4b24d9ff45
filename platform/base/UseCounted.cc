#include <VORNBase/UseCounted.h>

VORNUseCounted::~VORNUseCounted() = default;

void VORNUseCounted::Release() const noexcept {
  if (DropRef() <= 0) delete this;
}
