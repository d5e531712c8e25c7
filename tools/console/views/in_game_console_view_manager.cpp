/*
 * Sets up the console's view and runs routines that other code queues for the main thread.
 * `Instance` makes the root node and starts two pumps, which take factories from two locked queues
 * and start at most one from each per frame; `Init` adds the canvas, the panels and the button
 * that cycles through them. `Retire` closes the queues and stops what runs, and the destructor of
 * the registered view opens them again for the next one.
 */
#include "tools/console/views/in_game_console_view_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/core/kit_node.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/views/commands_panel.h"
#include "tools/console/views/logs_panel.h"

namespace zestivo::console {
namespace {

constexpr Color kSwitchingButtonColor{1, 1, 1, 0.05f};
constexpr Color kAlertColor{1, 0, 1, 1};

/// Sizes the console's canvas in canvas units that scale with the screen, as the reference resolution sets them.
class CanvasScaler final : public Component {
 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

  void Fit() {
    const Vec2 screen = Screen::Size();
    if (screen == _fitted) return;
    _fitted = screen;
    const float factor = InGameConsoleViewManager::ScaleFactor(screen);
    GetNode().Get<Widget>().Size = screen / factor;
    GetNode().SetLocalScale(factor);
  }

  Vec2 _fitted{0, 0};
};

}  // namespace

InGameConsoleView& InGameConsoleViewManager::Instance() {
  if (_instance) return *_instance;
  Node& root = sdk::AddKitNode("~InGameConsole");
  _instance = &root.Add<InGameConsoleView>();
  _instance->StartRoutine(PlainPump());
  _instance->StartRoutine(LoopedPump());
  return *_instance;
}

zestivo::Canvas* InGameConsoleViewManager::Canvas() { return _instance ? _instance->Canvas() : nullptr; }

// Takes the lock, since the pump shares this queue. After `Retire` the factory is dropped without
// an error.
void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
  const std::scoped_lock lock(_mainThreadRoutinesMutex);
  if (!_retired) _mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory) {
  const std::scoped_lock lock(_mainThreadLoopedRoutinesMutex);
  if (!_retired) _mainThreadLoopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

void InGameConsoleViewManager::Initialize() { InGameConsole::RunOnMainThread(&InGameConsoleViewManager::Init); }

void InGameConsoleViewManager::Retire() {
  {
    // With the flag set under both locks, a factory is either queued before it, and cleared by
    // `ForgetAll`, or meets the flag and isn't queued.
    const std::scoped_lock plain(_mainThreadRoutinesMutex);
    const std::scoped_lock looped(_mainThreadLoopedRoutinesMutex);
    _retired = true;
  }
  ForgetAll();
  if (_instance) _instance->StopAllRoutines();
}

void InGameConsoleViewManager::ForgetAll() {
  // Declared ahead of the locks, so the factories are destroyed after both are released. What
  // their destructors run may then queue again without blocking on a mutex held here.
  std::deque<RoutineFactory> plain;
  std::deque<LoopedRoutine> looped;
  {
    const std::scoped_lock lock(_mainThreadRoutinesMutex);
    plain.swap(_mainThreadRoutines);
  }
  const std::scoped_lock lock(_mainThreadLoopedRoutinesMutex);
  looped.swap(_mainThreadLoopedRoutines);
}

// Blends the two ratios as logarithms, so doubling and halving weigh the same. If the width is
// twice its reference, the height equal to its own and the match 0.5, the factor is 2^0.5, about
// 1.41. Both sides of the screen must be above zero.
float InGameConsoleViewManager::ScaleFactor(Vec2 screen) {
  const float width = std::log2(screen.x / kReferenceWidth);
  const float height = std::log2(screen.y / kReferenceHeight);
  return std::exp2(width + (height - width) * kMatchWidthOrHeight);
}

// Starts one queued routine per frame without waiting for it to end: three queued together start
// over three frames.
Routine InGameConsoleViewManager::PlainPump() {
  const std::function<bool()> hasRoutines = [] {
    const std::scoped_lock lock(_mainThreadRoutinesMutex);
    return !_mainThreadRoutines.empty();
  };
  for (;;) {
    co_await Until(hasRoutines);
    RoutineFactory factory;
    {
      const std::scoped_lock lock(_mainThreadRoutinesMutex);
      factory = std::move(_mainThreadRoutines.front());
      _mainThreadRoutines.pop_front();
    }
    // The lock is released by now, so a routine that queues another doesn't wait on this pump.
    _instance->StartRoutine(RunOnce(std::move(factory)));
    co_await NextFrame();
  }
}

Routine InGameConsoleViewManager::LoopedPump() {
  const std::function<bool()> hasRoutines = [] {
    const std::scoped_lock lock(_mainThreadLoopedRoutinesMutex);
    return !_mainThreadLoopedRoutines.empty();
  };
  for (;;) {
    co_await Until(hasRoutines);
    LoopedRoutine looped;
    {
      const std::scoped_lock lock(_mainThreadLoopedRoutinesMutex);
      looped = std::move(_mainThreadLoopedRoutines.front());
      _mainThreadLoopedRoutines.pop_front();
    }
    _instance->StartRoutine(RunLooped(std::move(looped.first), std::move(looped.second)));
    co_await NextFrame();
  }
}

// A routine that fails ends alone: the engine logs it, and the pumps go on.
Routine InGameConsoleViewManager::RunOnce(RoutineFactory factory) {
  // The factory stays in this coroutine's frame while the routine runs, so a lambda coroutine can
  // still reach its captures.
  Routine routine = factory();
  co_await routine;
}

// Waits for the condition, runs a fresh routine to its end and starts over, so runs of one
// registration never overlap.
Routine InGameConsoleViewManager::RunLooped(std::function<bool()> condition, RoutineFactory factory) {
  for (;;) {
    co_await Until(condition);
    const int64_t started = Time::FrameCount();
    try {
      Routine routine = factory();
      co_await routine;
    } catch (const std::exception& exception) {
      // One failed run leaves the registration in place.
      Log::Exception(exception, "a looped console routine");
    }
    // A routine that ends at once would otherwise run again within the same frame.
    if (Time::FrameCount() == started) co_await NextFrame();
  }
}

void InGameConsoleViewManager::Init() {
  InGameConsoleView& view = Instance();
  Node& root = view.GetNode();
  // A canvas marks a view that is set up already, so a second call adds nothing.
  if (view.Canvas()) return;
  MakeWidget(root, {.anchor = Anchor::kCenter});
  root.Add<CanvasScaler>();
  view.SetCanvas(root.Add<zestivo::Canvas>({.order = kSortingOrder}));

  view.SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(root));
  view.SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(root));

  const float side = kSwitchingButtonShare * std::min(Screen::Width(), Screen::Height());
  Button& button =
      AddButton(root, "~_switchingButton", {.anchor = Anchor::kTopLeft, .size = {side, side}, .pivot = {0, 1}});
  button.GetNode().Add<Image>(Image::Settings{.tint = kSwitchingButtonColor});
  view.SetSwitchingButton(button);

  // The logging thread may be any; the colour changes on the main thread.
  static const std::function<void()> alert = [] {
    // Looked up when the alert runs, as the view may be gone by then.
    if (Button* switching = _instance ? _instance->SwitchingButton() : nullptr) {
      switching->GetNode().Get<Image>().Tint = kAlertColor;
    }
  };
  if (InGameConsole* console = InGameConsole::Instance()) {
    console->ExceptionOccured.Connect([] { InGameConsole::RunOnMainThread(alert); });
  }

  button.Clicked.DisconnectAll();
  button.Clicked.Connect([] {
    InGameConsoleView& shown = *_instance;
    // Wraps round at the count: with three types, 0, 1 and 2 lead back to 0. A type without an
    // entry in `PanelsDict` leaves the panels hidden.
    shown.SetActivePanel(static_cast<ActivePanelTypes>((static_cast<int>(shown.ActivePanel()) + 1) % kPanelTypeCount));
    for (const auto& [type, panel] : shown.PanelsDict) {
      if (panel) panel->SetActive(type == shown.ActivePanel());
    }
  });
}

InGameConsoleView::~InGameConsoleView() {
  if (InGameConsoleViewManager::_instance != this) return;
  InGameConsoleViewManager::_instance = nullptr;
  // Empties the queues before the flag is cleared, so that what was queued for this view doesn't
  // reach the next.
  InGameConsoleViewManager::ForgetAll();
  InGameConsoleViewManager::_retired = false;
}

void InGameConsoleView::SetLogsPanel(InGameConsoleLogsPanel& panel) {
  _logsPanel = &panel;
  PanelsDict[ActivePanelTypes::Logs] = &panel.GetNode();
}

void InGameConsoleView::SetCommandsPanel(InGameConsoleCommandsPanel& panel) {
  _commandsPanel = &panel;
  PanelsDict[ActivePanelTypes::Commands] = &panel.GetNode();
}

}  // namespace zestivo::console
