#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FileHeader.h>
#include <VORNBase/FilePath.h>
#include <VORNCommon/TaskEvent.h>
#include <VORNVeltrax/Identifier.h>
#include <VORNVeltrax/ImporterSummary.h>
#include <VORNVeltrax/RepType.h>

/// The start of a translation. Its description leaves out what is empty.
class VORN_API VORNStartTranslationTaskEvent : public VORCStartTaskEvent {
 public:
  /// `target` is a document type or the name of a task. `appended` says that the translation is a
  /// step of a larger one, whose log goes on.
  static void Fire(const VORNString& source, const VORNString& target, bool appended,
                   const VORNFilePath& source_path = {}, const VORNFilePath& target_path = {});

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

  bool IsAppended() const { return appended_; }

 private:
  VORNStartTranslationTaskEvent();

  VORNString source_;
  VORNString target_;
  bool appended_ = false;
  VORNFilePath source_path_;
  VORNFilePath target_path_;
};

class VORN_API VORNEndTranslationTaskEvent : public VORNEndTaskEvent {
 public:
  static void Fire(const VORNResult& result, bool appended);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  VORNEndTranslationTaskEvent(const VORNResult& result, bool appended);
};

class VORN_API VORNStartReadFileTaskEvent : public VORCStartTaskEvent {
 public:
  static void Fire(const VORNString& file_name);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  explicit VORNStartReadFileTaskEvent(const VORNString& file_name);
};

/// Its description lists the file's header.
class VORN_API VORNEndReadFileTaskEvent : public VORNEndTaskEvent {
 public:
  static void Fire(const VORNResult& result, const VORNFileHeader& header);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  VORNEndReadFileTaskEvent(const VORNResult& result, const VORNFileHeader& header);

  const VORNFileHeader* header_;
};

/// The start of one representation's import.
class VORN_API VORNStartRepresentationEvent : public VORCStartTaskEvent {
 public:
  explicit VORNStartRepresentationEvent(VORNRepType type);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;
};

class VORN_API VORNEndRepresentationEvent : public VORNEndTaskEvent {
 public:
  /// `summary` may be null.
  VORNEndRepresentationEvent(const VORNResult& result, VORNRepType type,
                             const VORNImporterSummary* summary);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

 private:
  const VORNImporterSummary* summary_;
};

/// One entity was translated, or failed to be; `target` is invalid when nothing was made.
class VORN_API VORNEndTranslateEntityEvent : public VORNEndTaskEvent {
 public:
  static void Fire(const VORNResult& result, const VORNIdentifier& source,
                   const VORNIdentifier& target);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

  const VORNIdentifier& GetSource() const { return source_; }
  const VORNIdentifier& GetTarget() const { return target_; }

 private:
  VORNEndTranslateEntityEvent(const VORNResult& result, const VORNIdentifier& source,
                              const VORNIdentifier& target);

  VORNIdentifier source_;
  VORNIdentifier target_;
};
