/*
 * Sets out children in two passes: the first measures them and adds up lengths and weights, the
 * second writes their anchors, pivots, sizes and positions. Measuring arranges a child's own
 * layout before reading its size, so inner sizes are settled first. That is why `OnLateUpdate`
 * starts only from a layout that has none above it. Last of all the node's own size may be fitted
 * to the totals.
 */
#include "engine/ui/linear_layout.h"

#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"

namespace zestivo {
namespace {

/// Along the axis, then across it.
struct Lengths {
  float along;
  float across;
};

Vec2 Oriented(Axis axis, float along, float across) {
  return axis == Axis::Vertical ? Vec2(across, along) : Vec2(along, across);
}

/// The room the child's text takes when it is `width` wide, or nothing for a child without text.
std::optional<Vec2> TextExtent(const Node& child, float width) {
  const Rect room{{0, 0}, {width, 0}};
  if (const Label* label = child.Find<Label>()) return LayOutText(label->Text(), label->Style, room).extent;
  if (const RichLabel* label = child.Find<RichLabel>()) return label->Measure(width);
  return std::nullopt;
}

/// The child's length along the axis, and across it when it does not stretch; nothing for a `LayoutFill`.
std::optional<Lengths> Wanted(Node& child, Axis axis, float roomAcross, bool stretch) {
  // Must come before `LocalRect` below, because arranging can change the child's size.
  if (LinearLayout* inner = child.Find<LinearLayout>()) inner->Arrange();
  if (child.Find<LayoutFill>()) return std::nullopt;
  const Vec2 size = LocalRect(child).Size();
  const bool fits = child.Find<LinearLayout>() && child.Get<LinearLayout>().GetSettings().fit;
  Vec2 wanted = size;
  if (!fits) {
    // In a stretching column the text is measured at the width the child is about to get, not at
    // the one it has now.
    const float width = axis == Axis::Vertical && stretch ? roomAcross : size.x;
    if (const std::optional<Vec2> text = TextExtent(child, width)) {
      // In a column text decides the height, and the width only where the child has none; in a row
      // it decides the width and the height stays.
      wanted = axis == Axis::Vertical ? Vec2(size.x > 0 ? size.x : text->x, text->y) : Vec2(text->x, size.y);
    }
  }
  return axis == Axis::Vertical ? Lengths{wanted.y, wanted.x} : Lengths{wanted.x, wanted.y};
}

}  // namespace

void LinearLayout::Arrange() {
  const Axis axis = _settings.axis;
  const bool vertical = axis == Axis::Vertical;
  const Padding& pad = _settings.padding;
  const float startPad = vertical ? pad.top : pad.left;
  const float endPad = vertical ? pad.bottom : pad.right;
  const float acrossLow = vertical ? pad.left : pad.bottom;
  const float acrossHigh = vertical ? pad.right : pad.top;
  Widget& own = GetNode().Get<Widget>();
  const Vec2 ownSize = LocalRect(GetNode()).Size();
  const float roomAcross = (vertical ? ownSize.x : ownSize.y) - acrossLow - acrossHigh;

  std::vector<std::pair<Widget*, std::optional<Lengths>>> items;
  float used = 0, widest = 0, weights = 0;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    // Inactive children and those without a widget take neither room nor a gap.
    Widget* widget = child.IsActive() ? child.Find<Widget>() : nullptr;
    if (!widget) continue;
    const std::optional<Lengths> wanted = Wanted(child, axis, roomAcross, _settings.stretch);
    used += wanted ? wanted->along : 0;
    widest = std::max(widest, wanted ? wanted->across : 0);
    weights += wanted ? 0 : child.Get<LayoutFill>().Weight;
    items.emplace_back(widget, wanted);
  }
  const float gaps = _settings.spacing * std::max(0, static_cast<int>(items.size()) - 1);
  // Children that overflow the node leave 0 to share out, never a negative length.
  const float spare = std::max(0.0f, (vertical ? ownSize.y : ownSize.x) - startPad - endPad - used - gaps);

  float cursor = startPad;
  for (auto& [widget, wanted] : items) {
    // With 200 spare, weights of 1 and 3 get 50 and 150.
    const float along = wanted ? wanted->along : spare * widget->GetNode().Get<LayoutFill>().Weight / weights;
    const float across = _settings.stretch ? 0 : (wanted ? wanted->across : 0);
    const float share = _settings.stretch ? 0.5f : _settings.align;
    // A column hangs from the top; a row runs from the left.
    const float alongAnchor = vertical ? 1 : 0;
    widget->Anchors = {Oriented(axis, alongAnchor, _settings.stretch ? 0 : share),
                       Oriented(axis, alongAnchor, _settings.stretch ? 1 : share)};
    widget->Pivot = Oriented(axis, alongAnchor, share);
    // Between stretched anchors the size is a difference from the span, so paddings of 10 and 30
    // give -40.
    widget->Size = Oriented(axis, along, _settings.stretch ? -(acrossLow + acrossHigh) : across);
    // Stretched, paddings of 10 and 30 move the centre by -10, which leaves 10 on the low side and
    // 30 on the high one. Otherwise the position runs from `acrossLow` at share 0 to `-acrossHigh`
    // at share 1.
    const float acrossPosition =
        _settings.stretch ? (acrossLow - acrossHigh) / 2 : acrossLow + (-acrossHigh - acrossLow) * share;
    widget->SetPosition(Oriented(axis, vertical ? -cursor : cursor, acrossPosition));
    cursor += along + _settings.spacing;
  }

  // `LayoutFill` children add nothing here, so a node fitted along the axis keeps no spare room
  // for them.
  const float total = startPad + used + gaps + endPad;
  // Where the anchors are apart, `Size` is relative to the parent's span, so writing a plain
  // length into it would be wrong.
  const bool stretchedAlong =
      vertical ? own.Anchors.min.y != own.Anchors.max.y : own.Anchors.min.x != own.Anchors.max.x;
  const bool stretchedAcross =
      vertical ? own.Anchors.min.x != own.Anchors.max.x : own.Anchors.min.y != own.Anchors.max.y;
  float& ownAlong = vertical ? own.Size.y : own.Size.x;
  float& ownAcross = vertical ? own.Size.x : own.Size.y;
  if (_settings.fit && !stretchedAlong) ownAlong = total;
  if (_settings.fitAcross && !stretchedAcross) ownAcross = widest + acrossLow + acrossHigh;
}

void LinearLayout::OnLateUpdate() {
  const Node* parent = GetNode().Parent();
  if (!parent || !parent->FindInParents<LinearLayout>()) Arrange();
}

LinearLayout& AddLinearLayout(Node& parent, std::string name, const Placement& placement,
                              const LinearLayout::Settings& settings) {
  return AddWidget(parent, std::move(name), placement).Add<LinearLayout>(settings);
}

}  // namespace zestivo
