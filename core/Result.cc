#include <VORNKel/Result.h>

VORNKelResult::~VORNKelResult() = default;
