#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

/// What the export operations return. It carries no status: the outcome of an export goes to
/// VORNKelSystem::ReportResult.
class VORNKEL_API VORNKelResult : public VORNUseCounted {
 public:
  ~VORNKelResult() override;
};
