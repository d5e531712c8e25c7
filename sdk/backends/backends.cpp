/*
 * Keeps the process's single set of back ends; installing again destroys the earlier services, so
 * pointers to them must not be kept across it.
 */
#include "sdk/backends/backends.h"

#include "engine/core/errors.h"

namespace zestivo::sdk {
namespace {

std::optional<Backends>& Installed() {
  static std::optional<Backends> backends;
  return backends;
}

}  // namespace

void Backends::Install(Backends backends) { Installed() = std::move(backends); }

Backends& Backends::Get() {
  if (!Installed()) throw NullError("No back ends are installed");
  return *Installed();
}

}  // namespace zestivo::sdk
