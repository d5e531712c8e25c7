/*
 * Builds the overlay camera, the plane it looks at and the closed overlays on that plane.
 * `AddBubble` makes what the bubbles share: a scaled node with its collider, look and glide
 * settings. The money and key variants then add their element to that node, and the overlay that
 * drives it to the node above. Prizes are modelled in units of the bubble's radius.
 */
#include "game/ui/rewards/bubbles/views/floating_overlays.h"

#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"
#include "game/framework/stacking.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/ui/rewards/bubbles/views/soap_bubble.h"
#include "game/ui/rewards/keys/views/key_slots_view.h"

namespace zestivo {
namespace {

using namespace art;

/// High above every level, where its colliders meet nothing. The camera stays at z = 0, so that a z is also a depth.
constexpr Vec3 kCameraPlace{0, 120, 0};
// The camera's far plane is set at twice this, 0.8, which leaves room behind the bubbles for the
// splash of a pop.
constexpr float kPlaneDistance = 0.4f;
constexpr float kRadius = 104 * kOverlayUnit;
// Slow enough that a first tap, which takes a newcomer most of a second, still lands on it: at the glide's fastest,
// half way between two targets, it covers less than its radius in that time.
constexpr float kSpeed = 75 * kOverlayUnit;
// The distance from the middle of the screen to the centre of a bubble that touches its side.
constexpr float kSide = Screen::kWidth / 2 * kOverlayUnit - kRadius;

struct BubbleRig {
  Node& node;
  SoapBubble look;
  Floating3DItemOverlayUIElement::Floating floating;
  BubbleParts parts;
};

/// The bubble is born at `start` whenever its overlay opens.
BubbleRig AddBubble(Node& plane, std::string overlayName, Vec3 start, MeshPtr contents) {
  Node& overlay = plane.AddChild(std::move(overlayName), {.position = start, .active = false});
  // The scale turns lengths of 1, such as the collider's radius, into `kRadius`. The bubble is
  // inactive in its own right until `StartFloating` shows it.
  Node& node = overlay.AddChild("Bubble", {.scale = Vec3(kRadius), .active = false});
  Collider& collider = node.Add<SphereCollider>({.radius = 1, .trigger = true});
  const SoapBubble look = AddSoapBubble(node, std::move(contents));
  // It lingers at the edges, where it is out of the way, and hurries across the middle.
  const Curve glide{{0, 0}, {1, 1, Ease::InOutSine}};
  // The `true` puts the targets on the edges. The collider is in both groups because it insets
  // those targets and also takes the taps.
  return {node, look, {kSpeed, glide, collider, true}, {look.animator, {collider}}};
}

Shape WithVideoBadge(const Shape& prize) {
  // The camera looks along +z, so the negative z brings the badge in front of the prize.
  return prize + VideoBadge().Placed({0.34f, -0.42f, -0.5f}, {0, 0, 8}, 0.62f);
}

Shape Coins() {
  const Shape coin = GoldCoin();
  const Shape emblem = Tube({{0.07f, 0.15f, 0}, {0.03f, -0.03f, 0}, {-0.12f, -0.17f, 0}}, {0.1f, 0.08f, 0.02f},
                            {.sides = 6, .steps = 2});
  // The emblem is flattened to half its depth and moved towards the camera. It goes on the front
  // coin alone, as the other two lie further back.
  const Shape minted = coin + emblem.Painted(kOrange).Scaled({1, 1, 0.5f}).Moved({0, 0, -0.07f});
  return WithVideoBadge(coin.Placed({-0.3f, -0.14f, 0.15f}, {10, 30, 0}, 0.78f) +
                        coin.Placed({0.32f, 0.08f, 0.2f}, {10, -30, 0}, 0.74f) +
                        minted.Placed({-0.06f, 0.2f, -0.15f}, {14, 8, 0}, 0.92f));
}

Shape Gems() {
  return WithVideoBadge(Gem(kPink).Placed({-0.36f, -0.2f, 0.2f}, {-15, 0, 25}, 0.7f) +
                        Gem(kPurple).Placed({0.06f, 0.14f, 0}, {-15, 0, -10}, 1.1f));
}

void AddMoneyBubble(Node& plane, OverlayTypes type, Vec3 start, MeshPtr prize) {
  const BubbleRig rig = AddBubble(plane, "MoneyBubbleOverlay", start, std::move(prize));
  // Placed on the animator's own node, to pick up the event that ends the pop.
  auto& detector = rig.look.animator->GetNode().Add<AnimEventTriggerDetector>();
  auto& bubble = rig.node.Add<Floating3DRewardedMoneyBubbleUIElement>({rig.floating, rig.parts, detector, type});
  // Overlay and bubble get the same type, so that the bubble closes the overlay that holds it.
  rig.node.Parent()->Add<Floating3DRewardedMoneyBubbleOverlayUI>(type, bubble);
}

void AddKeyBubble(Node& plane, Vec3 start) {
  const BubbleRig rig = AddBubble(plane, "KeyBubbleOverlay", start, TiltedKeyMesh());
  // The bubble is scaled by `kRadius`, so dividing by it leaves the key at `kFloatingKeySize` in
  // world units, whatever the bubble's size.
  rig.look.contents->SetLocalScale(kFloatingKeySize / kRadius);
  auto& bubble = rig.node.Add<Floating3DRewardedKeyBubbleUIElement>({rig.floating, rig.parts, rig.look.contents});
  rig.node.Parent()->Add<Floating3DRewardedKeyBubbleOverlayUI>(bubble);
}

}  // namespace

void AddFloatingOverlays(Node& parent) {
  Node& root = parent.AddChild("FloatingOverlays", {.position = kCameraPlace, .layer = kOverlayLayer});
  // The orthographic size is half the height of the view, which makes one unit of the screen
  // `kOverlayUnit` long on the plane.
  Camera& camera = root.AddChild("OverlayCamera")
                       .Add<Camera>({.orthographic = true,
                                     .orthographicSize = Screen::kMinHeight / 2 * kOverlayUnit,
                                     .nearPlane = 0.05f,
                                     .farPlane = 2 * kPlaneDistance,
                                     .backdrop = Backdrop::Nothing,
                                     .layers = MaskOf(kOverlayLayer),
                                     .order = kOverlayCameraOrder,
                                     .usesSceneLight = false});
  Node& plane = root.AddChild("Overlays", {.position = kForward * kPlaneDistance});
  root.Add<Floating3DItemOverlayUIsHandler>({camera, plane});

  using enum OverlayTypes;
  AddKeySlots(plane);
  // The key starts at the left and the money at the right. The centres of the two money bubbles
  // are four radii apart, which leaves one diameter between their rims.
  AddKeyBubble(plane, {-kSide, 2 * kRadius, 0});
  AddMoneyBubble(plane, Floating3DRewardedPrimaryMoneyOverlayUI, {kSide, 2 * kRadius, 0}, Coins().ToMesh());
  AddMoneyBubble(plane, Floating3DRewardedSecondaryMoneyOverlayUI, {kSide, -2 * kRadius, 0}, Gems().ToMesh());
}

}  // namespace zestivo
