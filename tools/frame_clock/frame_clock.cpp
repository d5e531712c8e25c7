// Loaded into another program with LD_PRELOAD, it times the frames that the program shows through SDL: from one
// buffer swap to the next, less what it slept in between, after FRAME_CLOCK_SKIP seconds (2) and for
// FRAME_CLOCK_SECONDS more (20). Then it prints "frames N median_ms M p99_ms P" and ends the program.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double SecondsSetting(const char* name, double otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atof(value) : otherwise;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Clock {
  const double skip = SecondsSetting("FRAME_CLOCK_SKIP", 2);
  const double seconds = SecondsSetting("FRAME_CLOCK_SECONDS", 20);
  double start = 0;
  double last = 0;
  double sleptMs = 0;
  std::vector<double> frameMs;

  void Tick() {
    const double now = Now();
    if (start == 0) start = now;
    if (now - start > skip && last > 0) frameMs.push_back((now - last) * 1000 - sleptMs);
    last = now;
    sleptMs = 0;
    if (now - start > skip + seconds) Report();
  }

  [[noreturn]] void Report() {
    std::ranges::sort(frameMs);
    const auto at = [this](double share) {
      return frameMs.empty() ? 0 : frameMs[size_t(share * (frameMs.size() - 1))];
    };
    std::printf("frames %zu median_ms %.2f p99_ms %.2f\n", frameMs.size(), at(0.5), at(0.99));
    std::fflush(stdout);
    _exit(0);
  }
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
  static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  TheClock().Tick();
}

// A program that waits to keep its pace, as a replay does, is timed by its work alone.
extern "C" void SDL_Delay(unsigned milliseconds) {
  static const auto delay = reinterpret_cast<void (*)(unsigned)>(dlsym(RTLD_NEXT, "SDL_Delay"));
  const double before = Now();
  delay(milliseconds);
  TheClock().sleptMs += (Now() - before) * 1000;
}
