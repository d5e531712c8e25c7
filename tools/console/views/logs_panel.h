#pragma once

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "tools/console/core/log_entry.h"

namespace zestivo {
class Image;
class Label;
class Node;
class RichLabel;
class ScrollView;
class Widget;
}  // namespace zestivo

namespace zestivo::console {

/// One row of the logs list. Rows are never destroyed: they go back to the pool and show another entry.
class InGameConsoleLogItem {
 public:
  static constexpr int LOG_ITEM_HEIGHT = 42;
  static constexpr float kTextSize = 32;
  static constexpr float kBoldWeight = 0.06f;

  /// Raised with the entry of a row that was tapped.
  static inline Signal<const LogEntry&> LogItemClicked;

  /// The row's own component: what it shows, and where.
  class InGameConsoleLogItemBehaviour final : public Component {
   public:
    struct Settings {
      Label* logText;
      Widget* rectTransform;
      Image* backgroundImage;
    };

    explicit InGameConsoleLogItemBehaviour(Settings settings)
        : LogText(*settings.logText),
          RectTransform(*settings.rectTransform),
          BackgroundImage(*settings.backgroundImage) {}

    void SetLog(const LogEntry& log, Color color);
    const LogEntry& Log() const { return _log; }

    Label& LogText;
    Widget& RectTransform;
    Image& BackgroundImage;

   private:
    void OnEnable() override;

    LogEntry _log;
  };

  /// Makes the row, hidden, under `parent`.
  explicit InGameConsoleLogItem(Node& parent);

  int CurrentLogIndex() const { return _currentLogIndex; }
  InGameConsoleLogItemBehaviour& Behaviour() const { return *_behaviour; }

  void Enable();
  void Disable();
  /// Places the row at its index in the list and gives it the background of its parity.
  void SetLogIndex(int logIndex);
  void SetLog(const LogEntry& log, Color color) { _behaviour->SetLog(log, color); }

 private:
  static constexpr Color _bgColorOdd{0, 0, 0, 1};
  static constexpr Color _bgColorEven{0.1f, 0.1f, 0.1f, 1};

  int _currentLogIndex = -1;
  InGameConsoleLogItemBehaviour* _behaviour;
};

/// The idle rows, which any thread may take or give back.
class InGameConsoleLogItemPool {
 public:
  /// An idle row, or a new one under `parent`; shown.
  static InGameConsoleLogItem& ProvideLogItem(Node& parent);
  /// Hides the row and keeps it for later.
  static void ToPool(InGameConsoleLogItem& logItem);
  /// Forgets every row, once the panel they hang in is gone.
  static void Clear();

 private:
  static inline std::mutex _asyncMutex;
  static inline std::deque<InGameConsoleLogItem*> _inPoolLogItems;
  static inline std::vector<std::unique_ptr<InGameConsoleLogItem>> _madeLogItems;
};

/// The console's logs panel: the buffer as a list in which only the rows near the view exist, and below it the
/// details of the row last tapped.
class InGameConsoleLogsPanel final : public Component {
 public:
  static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
  static constexpr float kDetailsTextSize = 75;
  static constexpr float kStackTraceTextSize = 32;
  static constexpr float kDetailsPadding = 25;

  /// Text colours by log type.
  static constexpr std::array<Color, 5> _colorMapping{{
      {1, 0, 0, 1},
      {1, 0.1f, 0.7f, 1},
      {1, 0.5f, 0.3f, 1},
      {1, 1, 1, 1},
      {1, 0, 1, 1},
  }};
  static Color ColorOf(LogType type) { return _colorMapping[static_cast<size_t>(type)]; }

  /// Builds the panel under `parent`, hidden, on the first call; later calls give the same panel. Main thread.
  static InGameConsoleLogsPanel& InitializePanel(Node& parent);

  ~InGameConsoleLogsPanel() override;

  std::optional<int> FirstVisibleLogsIndex() const;
  std::optional<int> LastVisibleLogsIndex() const;
  const std::vector<InGameConsoleLogItem*>& VisibleLogs() const { return _visibleLogs; }
  ScrollView& LogItemsField() const { return *_scrollRectLogItemsField; }
  ScrollView& LogDetailField() const { return *_scrollRectLogDetailField; }
  Widget& LogsContent() const { return *_logsContentRT; }
  RichLabel& DetailsText() const { return *_detailsText; }

 private:
  void OnEnable() override {
    if (_logsContentRT) OnLogCountChanged();
  }

  void Build(Node& node);
  void OnLogCountChanged();
  void UpdateScroll(Vec2 position);
  void CheckBottomWise(int from, int to);
  void CheckTopWise(int from, int to);
  void UpdateVisibleLogs();
  void InitializeLogDetailsField();
  void ShowDetails(const LogEntry& log);
  /// A row at that index showing its entry, or none when the buffer has no entry there.
  InGameConsoleLogItem* RowFor(int index);

  static inline InGameConsoleLogsPanel* _instance = nullptr;

  ScrollView* _scrollRectLogItemsField = nullptr;
  ScrollView* _scrollRectLogDetailField = nullptr;
  Widget* _logsContentRT = nullptr;
  Node* _detailsContent = nullptr;
  float _heightOfLogsView = 0;
  float _lastPosY = 0;
  bool _forceCheck = false;
  std::vector<InGameConsoleLogItem*> _visibleLogs;
  RichLabel* _detailsText = nullptr;
};

}  // namespace zestivo::console
