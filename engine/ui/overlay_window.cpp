/*
 * Builds a window from a canvas, a slab, a title bar and a clipped body, and then closes it or
 * moves it about the screen. The `OverlayWindow` component goes on the outermost node, so hiding
 * or moving that node takes everything with it.
 */
#include "engine/ui/overlay_window.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slab.h"

namespace zestivo {
namespace {

constexpr float kRadius = 40;
constexpr float kTitleHeight = 96;
constexpr float kInset = 24;

}  // namespace

void OverlayWindow::Close() {
  // Closing twice raises `Closed` only once, and its handlers run when the node is already
  // inactive.
  if (!IsOpen()) return;
  GetNode().SetActive(false);
  Closed.Raise();
}

void OverlayWindow::MoveBy(Vec2 screenDelta) {
  const Rect now = ScreenRect(GetNode());
  const Vec2 screen = Screen::Size();
  // Keep it whole on the screen; one larger than the screen keeps its top left corner on it.
  const Vec2 lowest = glm::min(-now.min, screen - now.max);
  const Vec2 highest = glm::max(screen - now.max, -now.min);
  // A window from 100 to 500 on a screen of 1000 may move by -100 to 500. Taking 0 into the range
  // means that one already partly outside does not jump back, but can go no further out.
  const Vec2 delta = glm::clamp(screenDelta, glm::min(lowest, Vec2(0)), glm::max(highest, Vec2(0)));
  SetScreenPosition(GetNode(), ScreenPosition(GetNode()) + delta);
}

OverlayWindow& AddOverlayWindow(Node& parent, std::string name, const Placement& placement,
                                const OverlayWindowLook& look) {
  Node& node = AddWidget(parent, std::move(name), placement);
  node.Add<Canvas>({.order = OverlayWindow::kOrder});
  Node& face = AddSlab(node, kRadius, theme::kPaper, theme::kPaperLip);

  Node& bar = AddWidget(face, "TitleBar", {.anchor = Anchor::kTopStrip, .size = {0, kTitleHeight}, .pivot = {0.5f, 1}});
  // The plate is 8 smaller on each side, and its radius is 8 less to keep the corners concentric.
  AddImage(bar, "Plate", {.anchor = Anchor::kFill, .size = {-16, -16}},
           {.sprite = Sprite::RoundedBox(kRadius - 8), .tint = theme::kAccent});
  // Narrowing the title by `room` and moving it left by half of that pulls in only its right edge,
  // clear of the button.
  const float room = look.closable ? kTitleHeight : 0;
  AddLabel(bar, "Title", {.anchor = Anchor::kFill, .position = {-room / 2, 0}, .size = {-40 - room, -24}}, look.title,
           {.size = 50, .outlineColor = theme::kAccentLip.Darker(0.5f)});

  // About a centred pivot this leaves 24 at each side, 12 below, and 108 above: the bar's 96 and
  // 12 more.
  Node& body = AddWidget(face, "Body",
                         {.anchor = Anchor::kFill,
                          .position = {0, -kTitleHeight / 2},
                          .size = {-2 * kInset, -kTitleHeight - kInset},
                          .clips = true});
  OverlayWindow& window = node.Add<OverlayWindow>({.body = body.Get<Widget>()});
  if (look.closable) {
    Button& close = AddButton(
        bar, "Close", {.anchor = Anchor::kRight, .position = {-kTitleHeight / 2, 0}, .size = Vec2(kTitleHeight - 24)});
    // A radius of 36 on a button of 72 makes a full circle.
    AddImage(close.GetNode(), "Disc", {.anchor = Anchor::kFill},
             {.sprite = Sprite::RoundedBox((kTitleHeight - 24) / 2), .tint = theme::kTitle});
    AddImage(close.GetNode(), "Cross", {.anchor = Anchor::kFill, .size = Vec2(-12)},
             {.sprite = Sprite::Load("icons/close.svg")});
    close.Clicked.Connect(node, [&window] { window.Close(); });
  }
  return window;
}

}  // namespace zestivo
