#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace zestivo {
class Button;
class Canvas;
class Image;
class Node;
}  // namespace zestivo

namespace zestivo::console {

class InGameConsoleCommandsPanel;
class InGameConsoleLogsPanel;
class InGameConsoleView;

/// Makes, on the main thread, a routine for the console's pumps to run.
using RoutineFactory = std::function<Routine()>;

/// Owns the console's persistent root "~InGameConsole" and everything the console shows. Any thread may hand it
/// routines for the main thread; once the device is allowed it builds the console's canvas with the two panels and
/// the corner button that switches between them.
class InGameConsoleViewManager {
 public:
  enum class ActivePanelTypes { None = 0, Logs = 1, Commands = 2 };
  static constexpr int kPanelTypeCount = 3;

  /// Above every overlay window, and below the commands panel's open dropdown lists.
  static constexpr int kSortingOrder = 32766;
  /// The canvas units scale with the screen between these two sides.
  static constexpr float kReferenceWidth = 2436;
  static constexpr float kReferenceHeight = 1125;
  static constexpr float kMatchWidthOrHeight = 0.5f;
  /// The corner button's side, as a share of the screen's shorter side.
  static constexpr float kSwitchingButtonShare = 0.125f;

  /// The root and its component, made with both pumps on the first call. Main thread.
  static InGameConsoleView& Instance();
  /// The console's canvas, or null before the view is built.
  static zestivo::Canvas* Canvas();

  /// Any thread. The plain pump calls the factory on the main thread and runs its routine.
  static void StartCoroutineOnMain(RoutineFactory factory);
  /// Any thread. From then on the looped pump runs a fresh routine from the factory whenever the condition holds.
  static void StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory);
  /// Any thread: has the console's main-thread work build the view.
  static void Initialize();
  /// Stops both pumps for good and drops whatever is queued then or later: a refused device runs nothing more.
  static void Retire();

  /// The canvas units for each logical screen unit on a screen of that size.
  static float ScaleFactor(Vec2 screen);

 private:
  friend class InGameConsoleView;

  using LoopedRoutine = std::pair<std::function<bool()>, RoutineFactory>;

  static void Init();
  static Routine PlainPump();
  static Routine LoopedPump();
  static Routine RunOnce(RoutineFactory factory);
  static Routine RunLooped(std::function<bool()> condition, RoutineFactory factory);
  static void ForgetAll();

  static inline InGameConsoleView* _instance = nullptr;
  static inline std::mutex _mainThreadRoutinesMutex;
  static inline std::deque<RoutineFactory> _mainThreadRoutines;
  static inline std::mutex _mainThreadLoopedRoutinesMutex;
  static inline std::deque<LoopedRoutine> _mainThreadLoopedRoutines;
  static inline std::atomic<bool> _retired = false;
};

/// The component on the console's root. Everything but the root is made only on an allowed device.
class InGameConsoleView final : public Component {
 public:
  using ActivePanelTypes = InGameConsoleViewManager::ActivePanelTypes;

  InGameConsoleView() = default;
  ~InGameConsoleView() override;
  InGameConsoleView(const InGameConsoleView&) = delete;
  InGameConsoleView& operator=(const InGameConsoleView&) = delete;

  zestivo::Canvas* Canvas() const { return _canvas; }
  Button* SwitchingButton() const { return _switchingButton; }
  InGameConsoleLogsPanel* LogsPanel() const { return _logsPanel; }
  InGameConsoleCommandsPanel* CommandsPanel() const { return _commandsPanel; }
  ActivePanelTypes ActivePanel() const { return _activePanel; }

  void SetCanvas(zestivo::Canvas& canvas) { _canvas = &canvas; }
  void SetSwitchingButton(Button& button) { _switchingButton = &button; }
  void SetActivePanel(ActivePanelTypes type) { _activePanel = type; }
  /// Also lets the switching button show it.
  void SetLogsPanel(InGameConsoleLogsPanel& panel);
  void SetCommandsPanel(InGameConsoleCommandsPanel& panel);

  /// The panel shown for each value; None shows none.
  std::map<ActivePanelTypes, Node*> PanelsDict{{ActivePanelTypes::None, nullptr}};

 private:
  zestivo::Canvas* _canvas = nullptr;
  Button* _switchingButton = nullptr;
  InGameConsoleLogsPanel* _logsPanel = nullptr;
  InGameConsoleCommandsPanel* _commandsPanel = nullptr;
  ActivePanelTypes _activePanel = ActivePanelTypes::None;
};

}  // namespace zestivo::console
