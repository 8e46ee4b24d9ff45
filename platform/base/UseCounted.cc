#include <VORNBase/UseCounted.h>

VORNUseCounted::~VORNUseCounted() = default;
