#include "engine/platform/quit_request.h"

#include <atomic>

namespace zestivo {
namespace {

std::atomic<bool> isQuitRequested = false;

}  // namespace

void RequestQuit() { isQuitRequested = true; }

bool IsQuitRequested() { return isQuitRequested; }

void ForgetQuitRequest() { isQuitRequested = false; }

}  // namespace zestivo
