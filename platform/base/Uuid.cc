#include <VORNBase/Uuid.h>

#include "platform/os/System.h"

VORNString VORNCreateUuid() { return vorn::os::NewUuid(); }
