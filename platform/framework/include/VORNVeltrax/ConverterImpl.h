#pragma once

#include <memory>

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/Result.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/OptionsImpl.h>

/// Runs a converter over documents that need not be open yet.
class VORN_API VORIConverterImpl {
 public:
  /// With a converter of its own. It then fires the start and end of each translation itself.
  VORIConverterImpl();
  /// Around a converter whose maker fires those events.
  explicit VORIConverterImpl(VORNConverterHandle converter);
  ~VORIConverterImpl();

  VORNConverter* GetConverter() const { return converter_.get(); }

  /// Adds the options to the converter, which processes them.
  VORNResult AddOptions(const VORNOptions& options);
  VORNResult AddOptions(const VORIOptionsImpl& options) { return AddOptions(options.GetOptions()); }

  /// Opens both documents and converts; see `VORNConverter::Convert`.
  VORNResult Convert(VORIDocumentImpl& source, VORIDocumentImpl& target);

  /// Dumps every event into a file of its own, beside the converter's log, until `StopLog`.
  VORNResult StartLog(const VORNFilePath& path);
  void StopLog();

 private:
  VORNResult OpenAndConvert(VORIDocumentImpl& source, VORIDocumentImpl& target);

  VORNConverterHandle converter_;
  bool fires_events_;
  std::unique_ptr<VORNLogger> dump_;
};
