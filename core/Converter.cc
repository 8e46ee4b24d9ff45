#include <VORNBase/Progress.h>
#include <VORNKel/Converter.h>

void VORNKelConverter::SetProgressCallBack(void (*callback)(double, bool&)) {
  VORNProgressReport_fct = callback;
}
