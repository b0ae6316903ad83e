/*
 * Walks the system's list of interfaces for one that is running and is not loopback.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace brevanta {

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    // A failed query counts as unreachable, and leaves no list to free.
    if (getifaddrs(&first) != 0) return false;
    bool isReachable = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        isReachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return isReachable;
}

}  // namespace brevanta
