#pragma once

#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/overlay_window.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "tools/console/overlays/monitored_events.h"
#include "tools/console/overlays/on_gui_drawer.h"

namespace zestivo::console {

/// The analytics event monitor: a window above the game that lists the events the router sends to every platform,
/// newest first, with a filter on their names. It can be moved, hidden behind a "Show" button, and closed. While it
/// shows, the game under it takes no touches. One monitor is open at a time.
class EventMonitor final : public Component {
 public:
  /// The lengths that the monitor's text starts with; "T↓" and "T↑" change them.
  struct FontSizes {
    float bigBold = 32;  ///< An event's name and stamp.
    float bold = 26;     ///< A parameter's key.
    float normal = 24;   ///< A parameter's value.
  };

  /// `Open` makes it, on the node of the drawer that it hands over.
  explicit EventMonitor(std::unique_ptr<Debugging::OnGUIDrawer> drawer);

  /// Does nothing while a monitor is open.
  static void Open();
  /// The open monitor, or null.
  static EventMonitor* Current();

  void Close();
  void Hide();
  void Show();
  bool IsHidden() const { return _hidden; }

  const MonitoredEvents& Events() const { return _events; }
  OverlayWindow& Window() const { return *_window; }
  const FontSizes& Sizes() const { return _sizes; }
  float BackgroundAlpha() const { return _backgroundAlpha; }
  float TextAlpha() const { return _textAlpha; }
  /// The rows that are drawn now, from the top: as many as the list's view shows, not one per event.
  std::vector<const Node*> DrawnRows() const;

  /// The next alpha of a "☀" or "T" press: 0.75, 1, 0.25, 0.5 and round again.
  static float NextAlpha(float alpha);

 private:
  struct Row;

  void Build();
  void AddTools(Node& column);
  void OnEventArrived(const Value& data);
  /// Every frame: the held size buttons, then the rows, when anything they show has changed.
  void Refresh();
  void MeasureRows();
  void PlaceRows();
  void Fill(Row& row, const MonitoredEvents::Entry& event);
  void ApplyLook();

  std::unique_ptr<Debugging::OnGUIDrawer> _drawer;
  MonitoredEvents _events;
  FontSizes _sizes;
  float _backgroundAlpha = 0.75f;
  float _textAlpha = 1;
  bool _hidden = false;

  Ref<Node> _blockerCanvas;
  Ref<OverlayWindow> _window;
  Ref<Image> _background;
  Ref<ScrollView> _list;
  Ref<Button> _showButton;
  Ref<Button> _smaller;
  Ref<Button> _larger;

  std::vector<std::unique_ptr<Row>> _rows;  ///< The pool, as many as the view has needed at once.
  std::vector<float> _tops;                 ///< Of each filtered event's row, from the top of the list.
  uint64_t _measuredVersion = ~0ull;
  int _lookRevision = 0;
  int _measuredRevision = -1;
  Vec2 _placedOffset{-1, -1};
};

}  // namespace zestivo::console
