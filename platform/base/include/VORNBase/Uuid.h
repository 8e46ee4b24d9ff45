#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

/// A new random UUID in lower-case groups of 8, 4, 4, 4 and 12 digits. Empty when the system cannot
/// make one.
VORN_API VORNString VORNCreateUuid();
