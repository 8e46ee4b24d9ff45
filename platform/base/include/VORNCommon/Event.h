#pragma once

#include <VORNBase/Export.h>

class VORNOutputStream;

/// How much an event matters. A log takes the events at or above its threshold.
enum class VORNEventLevel : int {
  All = 0,
  Trace = 10,
  Debug = 20,
  Entity = 30,  ///< one translated entity
  Task = 50,    ///< the start and end of tasks, and information
  Warning = 70,
  EntityFailure = 80,
  Error = 90,
  None = 999,  ///< as a threshold: no event at all
};

enum class VORCEventKind : int { Message, StartTask, EndTask };

/// Something that happened during a translation. An event is built on the stack and fired; it may
/// point to objects that live only until `VORCEventBus::Fire` returns.
class VORN_API VORCEvent {
 public:
  /// Writes whole lines.
  virtual void GetFormattedDescription(VORNOutputStream* stream) const = 0;
  virtual ~VORCEvent();

  /// A new copy, owned by the caller.
  virtual VORCEvent* Clone() const = 0;
  virtual VORCEventKind GetKind() const { return VORCEventKind::Message; }

  VORNEventLevel GetLevel() const { return level_; }

 protected:
  explicit VORCEvent(VORNEventLevel level) : level_(level) {}
  VORCEvent(const VORCEvent&) = default;
  VORCEvent& operator=(const VORCEvent&) = default;

 private:
  VORNEventLevel level_;
};

class VORN_API VORCEventListener {
 public:
  virtual void HandleEvent(const VORCEvent& event) = 0;
  virtual ~VORCEventListener();
};

/// The process-wide bus. It may be used from any thread, and from within `HandleEvent`.
class VORN_API VORCEventBus {
 public:
  /// Hands the event to every listener, in the order in which they subscribed.
  static void Fire(const VORCEvent& event);

  /// The bus does not own the listener, which must unsubscribe before it is destroyed. Subscribing
  /// twice, or unsubscribing a stranger, does nothing.
  static void Subscribe(VORCEventListener& listener);
  static void Unsubscribe(VORCEventListener& listener);

  static bool HasListeners();
};
