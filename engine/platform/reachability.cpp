/*
 * Answers from the fixed override if there is one, and otherwise looks through the system's
 * interface list for one that leads out.
 */
#include "engine/platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace zestivo {
namespace {

bool LeadsOut(const ifaddrs& interface) {
  // An interface without an address is listed with a null pointer, so that is tested before the
  // family is read.
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  // A device that will not say must not keep the player waiting.
  if (getifaddrs(&first) != 0) return true;
  // Frees the whole list on either return below.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOut(*interface)) return true;
  }
  return false;
}

}  // namespace

bool Reachability::IsReachable() { return Get()._override ? *Get()._override : HasNetwork(); }

}  // namespace zestivo
