#include <VORNBase/LocalNumericLocaleOverride.h>

#include "platform/os/System.h"

VORNLocalNumericLocaleOverride::VORNLocalNumericLocaleOverride()
    : locale_(std::make_unique<vorn::os::ClassicNumericLocale>()) {}

VORNLocalNumericLocaleOverride::~VORNLocalNumericLocaleOverride() = default;
