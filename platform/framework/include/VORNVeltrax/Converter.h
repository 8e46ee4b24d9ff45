#pragma once

#include <memory>

#include <VORNBase/Export.h>
#include <VORNBase/Options.h>
#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>
#include <VORNVeltrax/DocumentLink.h>
#include <VORNVeltrax/RepType.h>

class VORNConverter;
class VORNDocument;
class VORNLogger;

using VORNConverterHandle = VORNReferenceHandle<VORNConverter>;

/// Converts one document into another, and is the context in which both are read and written.
/// Documents take a reference to their context, so a converter is always made with `new`.
class VORN_API VORNConverter : public VORNReferenceCount {
 public:
  /// The option that holds the requested representations, joined with "+".
  static constexpr const char* kRepresentationOption = "Representation";

  /// What the converter's source is within its assembly.
  enum class SourceKind : int { Unknown = -1, Part = 1, SubAssembly = 2 };

  VORNConverter();
  VORNConverter(const VORNConverter&) = delete;
  VORNConverter& operator=(const VORNConverter&) = delete;
  ~VORNConverter() override;

  /// Becomes the context of both documents, loads the source, and imports each requested
  /// representation that the source has and the target takes: bodies before whatever refers to
  /// their entities. A target with a file is then saved. A partial failure of an importer is
  /// logged and does not fail the conversion. Answers `Aborted` when the progress hook says so.
  VORNResult Convert(VORNDocument& source, VORNDocument& target);

  /// An option replaces one of exactly the same name.
  VORNResult AddUserOption(const VORNString& name, const VORNValue& value);
  void AddUserOptions(const VORNOptions& options);
  VORNOptions& GetUserOptions() { return options_; }
  /// Takes the requested representations from `kRepresentationOption`. Without that option, a
  /// converter that is not at the top level takes those of its assembly context.
  VORNResult ProcessUserOptions(bool top_level = true, SourceKind kind = SourceKind::Unknown);
  SourceKind GetSourceKind() const { return source_kind_; }

  void SetRepresentation(VORNRepType type) { representations_ = {type}; }
  void SetRepresentations(const VORNRepTypes& types) { representations_ = types; }
  const VORNRepTypes& GetRepresentations() const { return representations_; }

  /// Makes this the converter of a component of that assembly. It takes over the options that the
  /// context has now, but for the requested representations and for those that it has itself.
  void SetAssemblyContext(const VORNConverterHandle& context);
  const VORNConverterHandle& GetAssemblyContext() const { return assembly_context_; }

  /// The documents are not owned; a getter answers null once its document is gone.
  void SetInputDocument(VORNDocument* document) { input_ = vorn::DocumentLink(document); }
  void SetOutputDocument(VORNDocument* document) { output_ = vorn::DocumentLink(document); }
  VORNDocument* GetInputDocument() const { return input_.get(); }
  VORNDocument* GetOutputDocument() const { return output_.get(); }

  /// What a length of the source is multiplied by to give it in the target's unit.
  VORNResult GetScaleFactor(double& factor) const;
  void SetScaleFactor(double factor) { scale_factor_ = factor; }
  /// Changes nothing unless both documents know their unit.
  void SetScaleFactorBetween(const VORNDocument& source, const VORNDocument& target);

  /// Takes the logger over, and ends the previous one.
  void SetLogger(std::unique_ptr<VORNLogger> logger);
  /// Ends the log and closes its file.
  void FinalizeLogger();

 private:
  VORNResult ImportRepresentations(VORNDocument& source, VORNDocument& target);

  VORNOptions options_;
  VORNRepTypes representations_;
  VORNConverterHandle assembly_context_;
  SourceKind source_kind_ = SourceKind::Unknown;
  vorn::DocumentLink input_;
  vorn::DocumentLink output_;
  double scale_factor_ = 1;
  std::unique_ptr<VORNLogger> logger_;
};
