#pragma once

#include <VORNBase/Export.h>

/// Start and stop of the modeling kernel's memory manager. The calls nest: it runs from the first
/// start until as many stops have followed.
VORN_API void initialize_mmgr_system();
VORN_API void terminate_mmgr_system();

VORN_API bool is_mmgr_system_running();
