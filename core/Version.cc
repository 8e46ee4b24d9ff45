#include <VORNKel/Version.h>

// Built into the library, so that it answers for the library rather than for the host's headers.
const char* VORNKelGetVersion() { return VORNKEL_VERSION_STRING; }
