#pragma once

#include <cstdint>

#include <VORNCommon/Event.h>

namespace vorn {

/// How far the bus has told one event: every listener that subscribed before the one numbered
/// `next` has had it. Subscriptions are numbered in their order.
struct EventProgress {
  std::uint64_t next = 0;
};

/// Tells `event` to the listeners that `progress` has not reached, as `VORCEventBus::Fire` tells
/// everyone, and moves `progress` past each listener that returns. One that throws leaves it where
/// it is, so that the event told again goes on from that listener and earlier ones are not told
/// twice.
void FireOnwards(const VORCEvent& event, EventProgress& progress);

}  // namespace vorn
