#include <algorithm>
#include <mutex>
#include <vector>

#include <VORNCommon/Event.h>

namespace {

struct Bus {
  bool Has(const VORCEventListener* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
  }

  std::recursive_mutex mutex;
  std::vector<VORCEventListener*> listeners;
};

// Never destroyed: static objects may fire events and unsubscribe while the process ends.
Bus& TheBus() {
  static auto* const bus = new Bus;
  return *bus;
}

}  // namespace

VORCEvent::~VORCEvent() = default;

VORCEventListener::~VORCEventListener() = default;

void VORCEventBus::Fire(const VORCEvent& event) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  // A listener may change the list while it handles the event.
  const std::vector<VORCEventListener*> listeners = bus.listeners;
  for (VORCEventListener* listener : listeners) {
    if (bus.Has(listener)) listener->HandleEvent(event);
  }
}

void VORCEventBus::Subscribe(VORCEventListener& listener) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  if (!bus.Has(&listener)) bus.listeners.push_back(&listener);
}

void VORCEventBus::Unsubscribe(VORCEventListener& listener) {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  std::erase(bus.listeners, &listener);
}

bool VORCEventBus::HasListeners() {
  Bus& bus = TheBus();
  const std::lock_guard lock(bus.mutex);
  return !bus.listeners.empty();
}
