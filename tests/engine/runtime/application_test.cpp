/*
 * Runs the real application loop on scripted SDL events and checks what a component in the scene
 * noticed of them. The fixture puts the script into the scene, runs the application until it quits
 * and returns the notes as a list of strings, so one expectation covers both content and order.
 * Events pushed during one update can show up in the next at the earliest. Haptics and frame
 * pacing are tested without the loop, at times that the tests set themselves.
 */
#include "engine/runtime/application.h"

#include <SDL.h>
#include <fmt/core.h>

#include <deque>
#include <thread>

#include "engine/core/time.h"
#include "engine/input/touches.h"
#include "engine/platform/rumble.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Frames = std::deque<std::vector<SDL_Event>>;

SDL_Event Desktop(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

// SDL gives a finger's place as a fraction of the window. An x of 0.625 is pixel 180 of 288, which
// is 108 past the 72 pixels of letterbox, and at 7.5 units a pixel that makes 810.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5f, .windowID = 1}};
}

/// Sends the window a frame's events after each frame, then closes it. It notes what the game sees.
class Script : public Component {
 public:
  Frames frames;
  std::vector<std::string> seen;

 private:
  void OnUpdate() override {
    for (const Touch& touch : Touches::All()) {
      if (touch.phase == TouchPhase::Began) See("down {} at {},{}", touch.id, touch.position.x, touch.position.y);
      if (touch.phase == TouchPhase::Ended) See("up {}", touch.id);
    }
    if (Touches::WasKeyPressed(Key::Escape)) See("escape");
    // With the script used up, this update has already noted what the last batch caused, so
    // quitting now loses nothing.
    if (frames.empty()) frames.push_back({{.type = SDL_QUIT}});
    for (SDL_Event& event : frames.front()) SDL_PushEvent(&event);
    frames.pop_front();
  }
  void OnFocusChanged(bool focused) override { See("focus {}", focused); }
  void OnPauseChanged(bool paused) override {
    See("pause {} after frame {}", paused, Time::FrameCount());
    // No update runs during the pause, so the script cannot send the restoring event itself and a
    // thread does it. Being a jthread, it is joined when the component is destroyed.
    if (paused) _restorer = std::jthread(RestoreSoon);
  }

  static void RestoreSoon() {
    SDL_Delay(100);
    SDL_Event restored = Desktop(SDL_WINDOWEVENT_RESTORED);
    SDL_PushEvent(&restored);
  }

  template <class... Args>
  void See(fmt::format_string<Args...> format, Args&&... args) {
    seen.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::jthread _restorer;
};

class ApplicationTest : public EngineTest {
 protected:
  std::vector<std::string> Play(Frames frames) {
    Script& script = Scene::AddNode("Script").Add<Script>();
    script.frames = std::move(frames);
    Application(engine, window, renderer).Run();
    return script.seen;
  }

  // Twice as wide as 9:16, so a quarter on each side is letterbox.
  Window window{{.size = glm::ivec2(288, 256), .offscreen = true}};
  // Must stay below the window, which it is built from; members are destroyed in reverse, so the
  // renderer goes first.
  Renderer renderer{window};
};

TEST_F(ApplicationTest, TheLeftButtonIsFingerZeroOnTheLogicalScreen) {
  const SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};

  // The picture is 144 pixels wide and starts at x 72, with 1920 / 256 = 7.5 units to a pixel. So
  // x is (144 - 72) * 7.5 = 540, and y, counted from the bottom, is 1920 - 64 * 7.5 = 1440. If the
  // right button's release counted, "up 0" would come before "escape".
  EXPECT_THAT(Play({{Button(SDL_MOUSEBUTTONDOWN, 144, 64)},
                    {Button(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT), escape},
                    {Button(SDL_MOUSEBUTTONUP, 144, 64)}}),
              ElementsAre("down 0 at 540,1440", "escape", "up 0"));
}

TEST_F(ApplicationTest, TouchesTakeTheLowestFreeNumberAndTheirMouseEchoIsIgnored) {
  const SDL_Event echo = Button(SDL_MOUSEBUTTONDOWN, 144, 128, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);

  // Finger 77 takes 0 and finger -1 takes 1. Lifting 77 frees 0 for finger 78, while 1 is still
  // held.
  EXPECT_THAT(Play({{echo, Finger(SDL_FINGERDOWN, 77, 0.5f), Finger(SDL_FINGERDOWN, -1, 0.625f)},
                    {Finger(SDL_FINGERUP, 77, 0.5f)},
                    {Finger(SDL_FINGERDOWN, 78, 0.375f)}}),
              ElementsAre("down 0 at 540,960", "down 1 at 810,960", "up 0", "down 0 at 270,960"));
}

TEST_F(ApplicationTest, LosingFocusLiftsTheFingersAndNoFrameRunsWhileMinimised) {
  EXPECT_THAT(Play({{Button(SDL_MOUSEBUTTONDOWN, 144, 128)},
                    {Desktop(SDL_WINDOWEVENT_FOCUS_LOST)},
                    {Desktop(SDL_WINDOWEVENT_MINIMIZED)},
                    {Desktop(SDL_WINDOWEVENT_FOCUS_GAINED)}}),
              ElementsAre("down 0 at 540,960", "focus false", "up 0", "pause true after frame 3",
                          "pause false after frame 3", "focus true"));
}

TEST_F(ApplicationTest, HapticsReachAGamePad) {
  // Static because SDL takes a plain function pointer, so the lambda below cannot capture
  // anything.
  static std::vector<std::pair<Uint16, Uint16>> speeds;
  SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER};
  pad.Rumble = [](void*, Uint16 heavy, Uint16 light) {
    speeds.emplace_back(heavy, light);
    return 0;
  };
  Rumble rumble(Haptics::Get());
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "A real game pad would be chosen first";
  ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0) << SDL_GetError();

  Haptics::PlayPattern({{0.1f, 1, 0}, {0.1f, 1, 1}, {0.1f, 1, 0}});
  // The updates fall at 0.06 and 0.12 seconds, inside the first and the second pulse. The third
  // pulse is cut off by StopAll, which leaves only the call that sets both motors to zero.
  for (int step = 0; step < 2; ++step) {
    clock.Advance(0.06);
    rumble.Update();
  }
  Haptics::StopAll();
  clock.Advance(1);
  rumble.Update();

  EXPECT_THAT(speeds, ElementsAre(Pair(UINT16_MAX, 0), Pair(0, UINT16_MAX), Pair(0, 0)));
}

TEST(FramePacerTest, MakesUpForALateFrameButNotForAStall) {
  FramePacer pacer;
  // Frames are due at 10, 20, 30. The one at 23 is late for 20 and runs at once, yet the next
  // stays due at 30, hence 5 at time 25. At 500 the old beat is given up and a new one starts
  // there, so 504 waits for 510.
  EXPECT_EQ(pacer.SecondsUntilNextFrame(4, 10), 6);
  EXPECT_EQ(pacer.SecondsUntilNextFrame(23, 10), 0);
  EXPECT_EQ(pacer.SecondsUntilNextFrame(25, 10), 5);
  EXPECT_EQ(pacer.SecondsUntilNextFrame(500, 10), 0);
  EXPECT_EQ(pacer.SecondsUntilNextFrame(504, 10), 6);
}

}  // namespace
}  // namespace zestivo
