#include "engine/platform/quit_request.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace zestivo {
namespace {

std::atomic<bool> isQuitRequested = false;

}  // namespace

void RequestQuit() { isQuitRequested = true; }

bool IsQuitRequested() { return isQuitRequested; }

void RequestQuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { RequestQuit(); };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    // One that whoever started the game chose to ignore stays ignored.
    if (std::signal(number, SIG_IGN) != SIG_IGN) sigaction(number, &action, nullptr);
  }
}

void ForgetQuitRequest() { isQuitRequested = false; }

}  // namespace zestivo
