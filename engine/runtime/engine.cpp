/*
 * Builds the engine's systems, advances them a frame at a time and passes focus, pause and quit
 * changes to the scene. `RunFrame` fixes the order in which they see each other's results: input,
 * physics, updates, animation, late updates, then destruction and saving. Changes of focus and
 * pause arrive between frames through their setters, which tell the scene only when the state
 * differs.
 */
#include "engine/runtime/engine.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween_runner.h"
#include "engine/animation/visual_effect.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/platform/haptics.h"
#include "engine/platform/http.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_request.h"
#include "engine/platform/reachability.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"

namespace zestivo {

// Members are built in this order and destroyed in reverse, so the tweens and effects would go
// before the scene. That is why the engine's destructor clears the scene first.
struct Engine::Systems {
  Systems(const Clock& clock, const Preferences::Check& checkPreferences)
      : time(clock), preferences(Paths::Data("preferences.json"), checkPreferences) {}

  Time time;
  Preferences preferences;
  Reachability reachability;
  Haptics haptics;
  Http http;
  Physics physics;
  Physics2D physics2d;
  Touches touches;
  PointerRouter pointers;
  Scene scene;
  TweenRunner tweens;
  EffectRunner effects;
};

Engine::Engine(const Clock& clock, const Settings& settings)
    : _systems(std::make_unique<Systems>(clock, settings.checkPreferences)) {
  Random() = RandomStream(settings.seed);
  Environment::Active() = {};
  Screen::SetRenderScale(1);
}

// Components leave their systems as they are destroyed, so the scene empties while all of them still exist.
Engine::~Engine() {
  _systems->scene.Clear();
  ForgetQuitRequest();
}

void Engine::Load(std::span<const LoadHook> hooks) {
  std::vector<LoadHook> ordered(hooks.begin(), hooks.end());
  // The sort is stable, so hooks of the same phase run in the order in which they were passed.
  std::ranges::stable_sort(ordered, {}, &LoadHook::phase);
  for (const LoadHook& hook : ordered) Guarded(hook.name, hook.run);
}

void Engine::RunFrame() {
  Systems& systems = *_systems;
  Scene& scene = systems.scene;

  systems.time.BeginFrame(Scene::IsSuspended());
  // Comes before responses and input are delivered, so that `OnStart` has run on a new component
  // before either can reach it.
  scene.StartNewComponents();
  systems.http.DeliverResponses();
  systems.pointers.Deliver();

  systems.time.RunFixedSteps([&] {
    scene.FixedUpdate();
    systems.physics.Step();
    systems.physics2d.Step();
    // Inside the step, so routines that wait for physics resume once per step, not once per frame.
    scene.Routines().ResumeAfterPhysicsStep();
  });
  systems.physics.Interpolate();
  systems.physics2d.Interpolate();

  scene.Update();
  scene.Routines().ResumeAfterUpdate();
  systems.tweens.Update();
  Animator::UpdateAll();

  scene.LateUpdate();
  systems.effects.Update();

  // Comes after the last updates, so what was doomed earlier in the frame still exists while they
  // run.
  scene.DestroyDoomed();
  systems.preferences.Commit();
}

void Engine::SetFocused(bool focused) {
  // Touches are cancelled before the scene hears of the loss, and on every such call, even when
  // focus was already lost.
  if (!focused) PointerRouter::CancelAll();
  if (std::exchange(_focused, focused) != focused) _systems->scene.NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) _systems->scene.NotifyPause(paused);
  // No frame follows for a while.
  _systems->preferences.Commit();
}

void Engine::Quit() {
  // Going through the setters means that a game already paused by being minimised is not told so
  // twice.
  SetFocused(false);
  SetPaused(true);
  _systems->scene.NotifyQuit();
}

}  // namespace zestivo
