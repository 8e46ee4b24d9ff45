#pragma once

#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNVeltrax/RepType.h>

class VORIDocumentImpl;
class VORNKelPolicy;

// What the exporters of parts and of product structures share.

namespace vornkel {

/// The options with which every export starts.
VORNOptions ExportOptions(const VORNRepTypes& representations);

/// Converts `source` into the file, with the policy's options laid over `options`.
VORNResult ConvertToFile(VORIDocumentImpl& source, const VORNString& target_path,
                         VORNOptions options, const VORNKelPolicy& policy);

}  // namespace vornkel
