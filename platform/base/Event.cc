/*
 * Delivers an event to the subscribed listeners one after another, on the firing thread and in the
 * order of subscribing. One list and one lock serve the whole process. The lock is held while
 * handlers run, so other threads wait to fire, subscribe or unsubscribe.
 */
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include <VORNCommon/Event.h>

#include "platform/base/EventProgress.h"

namespace {

struct Subscription {
  VORCEventListener* listener;
  std::uint64_t number;  // in the order of subscribing, from 0
};

struct Bus {
  bool Has(const VORCEventListener* listener) const {
    return std::ranges::any_of(listeners, [&](const Subscription& subscription) {
      return subscription.listener == listener;
    });
  }

  // Recursive, since a handler runs with it held and may itself fire, subscribe or unsubscribe.
  std::recursive_mutex mutex;
  std::vector<Subscription> listeners;
  std::uint64_t subscriptions = 0;  // made so far
};

// Never destroyed: static objects may fire events and unsubscribe while the process ends.
Bus& TheBus() {
  static auto* const bus = new Bus;
  return *bus;
}

}  // namespace

VORCEvent::~VORCEvent() = default;

VORCEventListener::~VORCEventListener() = default;

void vorn::FireOnwards(const VORCEvent& event, EventProgress& progress) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  // A listener may change the list while it handles the event.
  const std::vector<Subscription> listeners = bus.listeners;
  for (const Subscription& subscription : listeners) {
    // With `next` at 2, numbers 0 and 1 are passed over. `Has` looks at the live list, so a
    // listener that an earlier handler unsubscribed, and perhaps destroyed, is not called.
    if (subscription.number < progress.next || !bus.Has(subscription.listener)) continue;
    subscription.listener->HandleEvent(event);
    progress.next = subscription.number + 1;
  }
}

void VORCEventBus::Fire(const VORCEvent& event) {
  vorn::EventProgress everyone;
  vorn::FireOnwards(event, everyone);
}

void VORCEventBus::Subscribe(VORCEventListener& listener) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  // A repeated subscription keeps its first number. The list holds bare pointers, so a listener
  // must unsubscribe before it is destroyed.
  if (!bus.Has(&listener)) bus.listeners.push_back({&listener, bus.subscriptions++});
}

void VORCEventBus::Unsubscribe(VORCEventListener& listener) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  std::erase_if(bus.listeners, [&](const Subscription& subscription) {
    return subscription.listener == &listener;
  });
}

bool VORCEventBus::HasListeners() {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  return !bus.listeners.empty();
}
