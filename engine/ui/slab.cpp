/*
 * Builds the looks of widgets from tinted images added as their children, the rim first and the
 * face last. The looks build on each other: a sign adds gloss and a caption to a slab's face, and
 * a pill puts a sign on a button and moves its face.
 */
#include "engine/ui/slab.h"

#include "engine/ui/ui.h"

namespace zestivo {
namespace {

constexpr float kRim = 6;

}  // namespace

Node& AddSlab(Node& widget, float radius, Color face, Color lip) {
  const Sprite box = Sprite::RoundedBox(radius);
  // Reaches 6 beyond the widget on every side; the radius grows by as much, so that the rim is
  // equally wide round the corners.
  AddImage(widget, "Rim", {.anchor = Anchor::kFill, .size = Vec2(2 * kRim)},
           {.sprite = Sprite::RoundedBox(radius + kRim), .tint = theme::kInk});
  AddImage(widget, "Lip", {.anchor = Anchor::kFill}, {.sprite = box, .tint = lip});
  // The face is 16 shorter than the widget and sits 8 higher, so the tops meet and 16 of the lip
  // show below.
  const Placement raised{.anchor = Anchor::kFill, .position = {0, kSlabLip / 2}, .size = {0, -kSlabLip}};
  return AddImage(widget, "Face", raised, {.sprite = box, .tint = face}).GetNode();
}

Image& AddPaper(Node& widget, float radius, Color face) {
  Image& rim = AddImage(widget, "Rim", {.anchor = Anchor::kFill},
                        {.sprite = Sprite::RoundedBox(radius + kRim), .tint = theme::kInk});
  // Here the rim keeps to the widget's own size and the face shrinks by 6 on every side.
  AddImage(widget, "Face", {.anchor = Anchor::kFill, .size = Vec2(-2 * kRim)},
           {.sprite = Sprite::RoundedBox(radius), .tint = face});
  return rim;
}

Node& AddSign(Node& widget, float radius, Color color, Color lip, const std::string& text, float textSize) {
  Node& face = AddSlab(widget, radius, color, lip);
  // The gloss gets narrower as the corners get rounder: a radius of 50 takes 36 off its width.
  AddImage(face, "Gloss", {.anchor = Anchor::kTopStrip, .position = {0, -35}, .size = {-0.72f * radius, 56}},
           {.sprite = Sprite::RoundedBox(28), .tint = kWhite.WithAlpha(0.22f)});
  const Color ink = lip.Darker(0.5f);
  AddLabel(face, "Caption", {.anchor = Anchor::kFill, .position = {0, 2}, .size = {-90, 0}}, text,
           {.size = textSize, .outlineColor = ink, .shadow = 0.05f, .shadowColor = ink});
  return face;
}

Button& AddPill(Node& parent, std::string name, const Placement& placement, const std::string& caption, bool main) {
  Button& button = AddButton(parent, std::move(name), placement);
  // Half the face's height makes its ends fully round: a pill 136 high has a face of 120 and a
  // radius of 60. So `placement.size.y` must be the height itself, not an addition to a stretched
  // one.
  Node& face = AddSign(button.GetNode(), (placement.size.y - kSlabLip) / 2, main ? theme::kConfirm : theme::kAccent,
                       main ? theme::kConfirmLip : theme::kAccentLip, caption, 66);
  button.PressedChanged.Connect(face, [&face](bool pressed) {
    // Pressing takes the face from 8 down to -4, which leaves 4 of the lip in sight.
    face.SetLocalPosition({0, pressed ? -kSlabLip / 4 : kSlabLip / 2, 0});
  });
  return button;
}

}  // namespace zestivo
