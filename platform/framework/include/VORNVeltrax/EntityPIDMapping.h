#pragma once

/// Where importers give back the process-wide tables of persistent IDs when they are done. This
/// platform keeps each ID with its entity's document, so there is no such table to free.
class VORNEntityPIDMapping {
 public:
  static void Release() {}
  static void ReleasePartEntityPIDMappping() {}
};
