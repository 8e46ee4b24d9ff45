#pragma once

#include <string>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNCommon/Event.h>

/// The start or the end of a task. Subclasses supply the description and `Clone`.
class VORN_API VORCTaskEvent : public VORCEvent {
 public:
  /// Whether listeners should measure how long the task takes.
  virtual bool IsTimed() const;
  /// The task's name, valid as long as the event.
  virtual void GetTaskIdentifier(const char*& identifier) const;

  const std::string& GetDetail() const { return detail_; }

 protected:
  /// `detail` may be null.
  VORCTaskEvent(const char* name, const char* detail, VORNEventLevel level);

 private:
  std::string name_;
  std::string detail_;
};

class VORN_API VORCStartTaskEvent : public VORCTaskEvent {
 public:
  VORCEventKind GetKind() const override;

 protected:
  VORCStartTaskEvent(const char* name, const char* detail, VORNEventLevel level)
      : VORCTaskEvent(name, detail, level) {}
};

class VORN_API VORNEndTaskEvent : public VORCTaskEvent {
 public:
  VORCEventKind GetKind() const override;

  const VORNResult& GetResult() const { return result_; }
  /// True when the task was a step of a larger one, whose log goes on.
  bool IsAppended() const { return appended_; }

 protected:
  VORNEndTaskEvent(const VORNResult& result, const char* name, const char* detail,
                   VORNEventLevel level, bool appended)
      : VORCTaskEvent(name, detail, level), result_(result), appended_(appended) {}

 private:
  VORNResult result_;
  bool appended_;
};
