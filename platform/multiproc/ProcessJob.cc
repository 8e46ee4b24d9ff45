/*
 * Defines both base classes' virtual destructors out of line, anchoring their vtables here.
 */
#include <VORNMultiProc/ProcessJob.h>

VORNProcessJobDefinition::~VORNProcessJobDefinition() = default;

VORNProcessJob::~VORNProcessJob() = default;
