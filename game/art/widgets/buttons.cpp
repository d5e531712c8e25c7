/*
 * Builds the game's buttons from layered widgets. AddBlankButton makes the shared body of rim, lip
 * and face and connects the press motion; the pill, icon and advert buttons size their placement
 * first, call it, and then fill the node that FaceOf finds. AddQuietButton skips that body and
 * lets its caption sink instead. Most measures are shares of the button's height or width, so the
 * parts scale with it.
 */
#include "game/art/widgets/buttons.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/idle_motion.h"
#include "game/art/widgets/lettering.h"

namespace zestivo::art {
namespace {

constexpr Vec2 kPillSize{560, 156};
constexpr Vec2 kIconSize{112, 118};
constexpr Vec2 kQuietSize{420, 110};
constexpr float kRim = 6;
constexpr float kLipShare = 0.11f;

// FaceSprite fills the names in braces. The text is only parsed at run time, so a name without a
// matching argument fails there and not in the build.
constexpr const char* kFaceSvg = R"svg(<svg viewBox="0 0 {w} {h}">
  <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">
    <stop offset="0" stop-color="{top}"/><stop offset="0.8" stop-color="{bottom}"/>
  </linearGradient>
  <rect width="{w}" height="{h}" rx="{r}" fill="url(#face)"/>
  <rect x="{glossX}" y="7" width="{glossW}" height="{glossH}" rx="{glossR}" fill="#FFFFFF" opacity="0.2"/>
</svg>)svg";

Sprite FaceSprite(Vec2 size, float radius, Color color) {
  using fmt::arg;
  const float glossX = radius * 0.36f;
  const float glossHeight = size.y * 0.42f;
  // SVG limits corner radii by itself only per axis, so the radius is held to half the height here
  // to keep the corners circular.
  return Sprite::FromSvg(fmt::format(fmt::runtime(kFaceSvg), arg("w", size.x), arg("h", size.y),
                                     arg("r", std::min(radius, size.y / 2)), arg("top", SvgColor(color.Lighter(0.16f))),
                                     arg("bottom", SvgColor(color)), arg("glossX", glossX),
                                     arg("glossW", size.x - 2 * glossX), arg("glossH", glossHeight),
                                     arg("glossR", std::min(radius * 0.7f, glossHeight / 2))));
}

/// The body loses `depth` of its height under the finger, and springs back when it is let go.
void SinkWhenPressed(Button& button, Node& body, float depth) {
  button.PressedChanged.Connect(body, [&body, depth](bool pressed) {
    Widget& widget = body.Get<Widget>();
    // The body fills its button, so this size is a difference from the parent's. Losing `depth` in
    // height while moving down by half of it keeps the bottom edge still: a depth of 13.6 lowers
    // the middle by 6.8 and the top by 13.6.
    widget.Size.y = pressed ? -depth : 0;
    widget.SetPosition({0, widget.Size.y / 2});
    // A spring still running from an earlier release would overwrite the scale set next.
    Tween::CancelAll(body);
    body.SetLocalScale(0.95f);
    if (!pressed) Tween::Scale(body, 1.0f, 0.45f).Eased(Ease::OutElastic).Unscaled();
  });
}

void AddCaption(Node& face, std::string caption, float left, ButtonColors colors) {
  // Needs a face with a height of its own; on a widget that fills its parent, `Size` holds only a
  // difference.
  const float height = face.Get<Widget>().Size.y;
  const float right = height * 0.35f;
  // Centres the text in what the margins leave: 168 on the left and 49 on the right move it 60 to
  // the right and make it 217 narrower than the face.
  Label& label = AddTitle(face, "Caption", {Anchor::kFill, {(left - right) / 2, 2}, {-left - right, 0}},
                          std::move(caption), height * 0.52f);
  label.Style.outlineColor = label.Style.shadowColor = colors.lip.Darker(0.5f);
}

}  // namespace

Button& AddBlankButton(Node& parent, std::string name, const Placement& placement, float radius, ButtonColors colors) {
  Button& button = AddButton(parent, std::move(name), placement);
  // Everything below is worked out from `placement.size`, so callers must have settled it. A
  // height of 156 gives a lip of 17 and a face 139 high.
  const float lip = std::round(placement.size.y * kLipShare);
  const Vec2 faceSize = placement.size - Vec2(0, lip);

  // The extra node above the body keeps two motions apart: pressing sets the body's own scale, so
  // another animation can run on its parent.
  Node& body = AddWidget(button.GetNode().AddChild("Motion"), "Body", Inset(0));
  AddPlate(body, "Rim", Inset(-kRim), radius + kRim, kOutline);
  AddPlate(body, "Lip", Inset(0), radius, colors.lip);
  // Hangs from the top edge at a fixed size, so when the body shortens, the face drops and covers
  // most of the lip.
  AddImage(body, "Face", {Anchor::kTop, {0, -faceSize.y / 2}, faceSize},
           {.sprite = FaceSprite(faceSize, radius, colors.face)});
  // Less than the full lip, so a thin edge still shows while the button is held: 3.4 of 17.
  SinkWhenPressed(button, body, lip * 0.8f);
  return button;
}

Node& FaceOf(const Button& button) {
  // Goes by the node's name, so renaming "Face" would quietly put captions and icons on the button
  // itself, outside the part that sinks.
  Node* face = button.GetNode().FindDescendant("Face");
  return face ? *face : button.GetNode();
}

Button& AddPillButton(Node& parent, std::string name, Placement placement, std::string caption, ButtonColors colors) {
  placement = Sized(placement, kPillSize);
  Button& button = AddBlankButton(parent, std::move(name), placement, placement.size.y * 0.42f, colors);
  // At the default height the left margin is 48.4 and the right one about 48.7, so the caption
  // sits almost in the middle.
  AddCaption(FaceOf(button), std::move(caption), placement.size.y * 0.31f, colors);
  return button;
}

Button& AddIconButton(Node& parent, std::string name, Placement placement, std::string_view icon, ButtonColors colors) {
  placement = Sized(placement, kIconSize);
  Button& button = AddBlankButton(parent, std::move(name), placement, placement.size.x * 0.3f, colors);
  AddIcon(FaceOf(button), icon, {.size = Vec2(placement.size.x * 0.76f)});
  return button;
}

Button& AddWatchAdButton(Node& parent, std::string name, Placement placement, std::string caption,
                         ButtonColors colors) {
  placement = Sized(placement, kPillSize);
  const float height = placement.size.y;
  Button& button = AddBlankButton(parent, std::move(name), placement, height * 0.42f, colors);
  // At a height of 156 the icon is 109 wide around x = 103 and ends near 158, just before the
  // caption's left margin of 168.
  AddIcon(FaceOf(button), "video", {Anchor::kLeft, {height * 0.66f, 0}, Vec2(height * 0.7f)});
  AddCaption(FaceOf(button), std::move(caption), height * 1.08f, colors);
  button.GetNode().Child(0).Add<IdleMotion>({.period = 1.1f, .pulse = 0.03f});
  return button;
}

Button& AddQuietButton(Node& parent, std::string name, Placement placement, std::string caption) {
  placement = Sized(placement, kQuietSize);
  Button& button = AddButton(parent, std::move(name), placement);
  Label& label = AddTitle(button.GetNode(), "Face", Inset(0), std::move(caption), placement.size.y * 0.5f);
  // The caption itself is the body here, so the text shrinks and springs back without any plate
  // behind it.
  SinkWhenPressed(button, label.GetNode(), 10);
  return button;
}

}  // namespace zestivo::art
