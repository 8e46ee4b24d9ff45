#pragma once

#include <memory>

#include <VORNBase/Export.h>

namespace vorn::os {
class ClassicNumericLocale;
}

/// While it lives, the C runtime reads and writes numbers on this thread with a decimal point,
/// whatever the host's locale. Other threads are not affected.
class VORN_API VORNLocalNumericLocaleOverride {
 public:
  VORNLocalNumericLocaleOverride();
  ~VORNLocalNumericLocaleOverride();

 private:
  std::unique_ptr<vorn::os::ClassicNumericLocale> locale_;
};
