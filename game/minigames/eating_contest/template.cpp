/*
 * Assembles the whole contest from code and describes it to the host through Template. Build makes
 * the camera, the canvas with the flow panel and side buttons, and then the controller, which
 * receives all of these together with one level builder for each layout. BuildLevel fills a level
 * node with the fairground, eaters, queue and rivals, and adds the ContestShow if a controller
 * sits above it. WarmUp runs the same builders ahead of play, so a change to them reaches the
 * rehearsal too. Eaters and reward items both come from ContestantItems, which keeps their names
 * and order alike.
 */
#include "game/minigames/eating_contest/template.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/widgets/buttons.h"
#include "game/art/widgets/gauges.h"
#include "game/art/widgets/icons.h"
#include "game/framework/stacking.h"
#include "game/minigames/eating_contest/contestants.h"
#include "game/minigames/eating_contest/eating_contest_mini_game_manager.h"
#include "game/minigames/eating_contest/fairground.h"
#include "game/minigames/eating_contest/show.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::eating_contest {
namespace {

constexpr art::Shot kShot{.from = {0, 14.5f, -13}, .at = {0, 3.3f, -1.4f}, .fieldOfView = 38};
/// The eater's head leans back a little, so that the camera sees into its mouth.
constexpr float kChinUp = 26;
// The seat on the positive x side; AddRivals mirrors it for the other rival.
constexpr Vec3 kRivalSeat{3.2f, 2.3f, 4.4f};
constexpr float kRivalScale = 0.95f;

using Level = zestivo::Template<EatingContestLevel>;

// The mouth node has to exist first, since it becomes the target that chosen peppers fly to.
QueueController& AddQueue(Node& level, const Layout& layout, Node& mouth) {
  Node& queue = level.AddChild("Queue");
  QueueController::Settings settings{.selectedTargetTransform = mouth};
  for (const TrueDirection side : {TrueDirection::LeftSide, TrueDirection::RightSide}) {
    auto& points = side == TrueDirection::LeftSide ? settings.queuePointsLeft : settings.queuePointsRight;
    // Points are stored in the order ColumnPoints gives them, and the controller treats index 0 as
    // the front, so that order decides which pepper is served first.
    for (const Vec3& point : ColumnPoints(layout.columns, side)) points.emplace_back(queue.AddChild("Point", {point}));
  }
  settings.leftOutSceneTransform = level.AddChild("LeftOut", {OutOfScene(TrueDirection::LeftSide)});
  settings.rightOutSceneTransform = level.AddChild("RightOut", {OutOfScene(TrueDirection::RightSide)});
  return queue.Add<QueueController>(std::move(settings));
}

/// One eater for each item, in the same chair; the activator shows the one that is played.
std::vector<Ref<CharacterController>> AddEaters(Node& level) {
  std::vector<Ref<CharacterController>> eaters;
  for (const ContestantItem& item : ContestantItems()) {
    // A copy, so that tilting the head for this camera leaves the shared item as it is for the
    // reward models.
    ContestantLook look = item.look;
    look.chinUp = kChinUp;
    eaters.push_back(AddContestant(level, look, {.position = kEaterSeat, .scale = Vec3(kEaterScale)}));
    // The node takes the item's name, the same one that RewardedItems gives to the matching
    // reward.
    eaters.back()->GetNode().SetName(item.name);
    for (const art::Side side : {art::Side::Left, art::Side::Right}) {
      art::AddTrim(eaters.back()->Eater().Hand(side), "Fork", art::CachedMesh(art::Fork));
    }
  }
  return eaters;
}

std::vector<Ref<CharacterController>> AddRivals(Node& level, const Dressing& dressing) {
  std::vector<Ref<CharacterController>> rivals;
  for (int i = 0; i < 2; ++i) {
    // The sign mirrors both place and turn: rival 0 sits at x -3.2 with a yaw of 18, rival 1 at x
    // 3.2 with a yaw of -18. The layout's dressing must name two rivals.
    const float side = i == 0 ? -1 : 1;
    rivals.push_back(AddContestant(
        level, {.eater = dressing.rivals[i], .chinUp = 10},
        {.position = kRivalSeat * Vec3(side, 1, 1), .euler = {0, -18 * side, 0}, .scale = Vec3(kRivalScale)}));
  }
  return rivals;
}

EatingContestLevel& BuildLevel(Node& root, const Layout& layout) {
  AddFairground(root, layout);
  const auto eaters = AddEaters(root);
  // All eaters share one seat and scale, so the first one's mouth serves as the target whichever
  // of them is shown. At least one contestant item is needed, or eaters[0] reads past the end. The
  // small step along negative z brings the target towards the camera's side.
  Node& mouth = root.AddChild("Mouth", {eaters[0]->Eater().Mouth().Position() + Vec3(0, 0, -0.2f)});
  RewardedObjectActivator::Settings items;
  // One entry for each eater, in the order of ContestantItems, so an index into the activator's
  // list means the same contestant as in the eaters' list.
  for (const Ref<CharacterController>& eater : eaters) items.rewardedObjects.push_back({{eater->GetNode()}});
  auto& level = root.Add<EatingContestLevel>(
      EatingContestLevel::Settings{.characterController = eaters,
                                   .pepperQueueList = PairsOf(layout),
                                   .rewardedObjectActivator = root.Add<RewardedObjectActivator>(std::move(items)),
                                   .queueController = AddQueue(root, layout, mouth)});
  const auto rivals = AddRivals(root, layout.dressing);
  // The show needs a controller to follow, so a level built outside one, as a bare stage may be,
  // simply goes without it.
  if (auto* controller = root.FindInParents<EatingContestController>()) {
    std::vector<Ref<Node>> crowd;
    // The search covers only what is already in the tree, so it has to come after the scenery is
    // added. Going through the Bob components also ensures that each row has the one ContestShow
    // fetches every frame.
    for (art::Bob* row : root.FindAllInTree<art::Bob>()) {
      // Other things may bob as well; the name picks out the rows that are to cheer.
      if (row->GetNode().Name() == "Crowd") crowd.emplace_back(row->GetNode());
    }
    root.Add<ContestShow>({.controller = *controller, .level = level, .rivals = rivals, .crowd = crowd});
  }
  return level;
}

Sprite Chevron(bool pointsLeft) {
  // The path points right, and the transform mirrors it by x -> 100 - x, so the tip at 70 lands on
  // 30. The dark stroke of 26 under the white one of 14 leaves an outline of 6 on either side.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg viewBox="0 0 100 100"><g transform="{}"><path d="M38 18 L70 50 L38 82" fill="none"
        stroke="#2B1B4A" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/><path d="M38 18 L70 50 L38 82"
        fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/></g></svg>)svg",
      pointsLeft ? "translate(100 0) scale(-1 1)" : ""));
}

Sprite Ring() {
  // A radius of 44 with a stroke of 10 reaches from 39 to 49, just inside the half width of 50, so
  // the edge is not cut. It is white so that the tint given to the timer image sets its colour.
  return Sprite::FromSvg(
      R"svg(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="44" fill="none" stroke="#FFFFFF"
        stroke-width="10"/></svg>)svg");
}

/// The wanted pepper in a card under the title, with the next one beside it, the last pair's mark on the other side,
/// a ring that runs down with the pair's time, and the contest's progress below.
FlowController& AddFlowPanel(Node& canvas) {
  Node& panel = AddWidget(canvas, "FlowPanel", {Anchor::kTop, {0, -300}, {600, 200}});
  art::AddPlate(panel, "Card", art::Inset(0), 70, kWhite.WithAlpha(0.9f));
  // The corner radii follow from the sizes: 196 wide gives 98 for a full circle, and an inset of
  // 12 leaves 172, hence 86 for the well. Change them together, or the circles turn into rounded
  // squares.
  Node& middle = AddWidget(panel, "Current", {Anchor::kCenter, {0, 0}, {196, 196}});
  art::AddPlate(middle, "Well", art::Inset(12), 86, art::kCream);
  art::AddPlate(middle, "Track", art::Inset(0), 98, art::kOutline.WithAlpha(0.15f));
  Image& timer =
      AddImage(middle, "Timer", art::Inset(0), {.sprite = Ring(), .tint = art::kOrange, .fill = Fill::Clockwise});
  Image& current = AddImage(middle, "Item", art::Inset(24), {.keepAspect = true});

  Node& next = AddWidget(panel, "Next", {Anchor::kRight, {-100, 0}, {130, 130}});
  art::AddPlate(next, "Well", art::Inset(0), 65, art::kCream);
  Image& nextImage = AddImage(next, "Item", art::Inset(16), {.keepAspect = true});
  art::AddIcon(next, "sparkle", {Anchor::kTopRight, {-4, -4}, {44, 44}}, art::kCoin);

  Node& previous = AddWidget(panel, "Previous", {Anchor::kLeft, {95, 0}, {130, 130}});
  Image& tick = art::AddIcon(previous, "tick", {.size = {120, 120}}, art::kGoGreen);
  Image& cross = art::AddIcon(previous, "close", {.size = {110, 110}}, art::kRed);
  // Both marks start hidden, because there is no previous pair to judge when play begins.
  tick.GetNode().SetActive(false);
  cross.GetNode().SetActive(false);

  Image& progress = art::AddProgressBar(panel, "Progress", {Anchor::kBottom, {0, -34}, {470, 46}}, 0, art::kOrange);
  art::AddBarRider(progress, "flame", 80);

  auto& flow = panel.Add<FlowController>({.currentItemImage = current,
                                          .previousTickImage = tick,
                                          .previousCrossImage = cross,
                                          .nextItemImage = nextImage,
                                          .timeIndicatorImage = timer,
                                          .progressionImage = progress});
  // The flow is both the sender and the owner of this connection, and the handler touches nothing
  // but the node it is handed.
  flow.Changed.Connect(flow, [](Node& changed) { art::PopIn(changed, 0.25f); });
  return flow;
}

ClickableObject& AddSideButton(Node& canvas, TrueDirection side) {
  const bool left = side == TrueDirection::LeftSide;
  Button& button = art::AddBlankButton(
      canvas, left ? "LeftButton" : "RightButton",
      {left ? Anchor::kBottomLeft : Anchor::kBottomRight, {left ? 270.0f : -270.0f, 330}, {420, 250}}, 90,
      left ? art::kOrangeButton : art::kGreenButton);
  AddImage(art::FaceOf(button), "Arrow", {.size = {140, 140}}, {.sprite = Chevron(left)});
  return button.GetNode().Add<ClickableObject>();
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  FlowController& flow = AddFlowPanel(canvas);
  ClickableObject& left = AddSideButton(canvas, TrueDirection::LeftSide);
  ClickableObject& right = AddSideButton(canvas, TrueDirection::RightSide);

  // Placed at the eater's seat but inactive, so the sparkles stay unseen until the node is
  // switched on.
  Node& finish = root.AddChild("FinishParticles", {.position = kEaterSeat + Vec3(0, 1.2f, -0.5f), .active = false});
  art::AddSparkles(finish, {.scale = 2.2f});

  EatingContestController::Settings settings{.camera = camera,
                                             .canvas = canvas.Get<Canvas>(),
                                             .flowController = flow,
                                             .finishParticles = finish,
                                             .leftButton = left,
                                             .rightButton = right};
  for (const Layout& layout : Layouts()) {
    // Only a builder is stored here, and it holds the layout by reference. Layouts() therefore has
    // to return elements that live on after this loop, not a temporary list.
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> EatingContestLevel& { return BuildLevel(level, layout); }});
  }
  auto& controller = root.AddChild("EatingContest").Add<EatingContestController>(std::move(settings));
  controller.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  // Comes last because the manager's settings refer to the finished controller.
  return root.Add<EatingContestMiniGameManager>({.controller = controller});
}

void WarmUp() {
  // Pepper sprites are otherwise rendered on first use, so making them here keeps that work out of
  // play.
  MakePepperPictures();
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) {
      EatingContestLevel& level = BuildLevel(stage.AddChild("Level"), layout);
      // Spawning puts the pepper models into the rehearsal as well. It throws if a layout has more
      // pairs than a column has points, so such a layout already fails at this stage.
      level.QueueController->FirstSpawn(level.PepperQueueList);
    }
  });
}

std::vector<RewardedItem> RewardedItems() {
  std::vector<RewardedItem> items;
  for (const ContestantItem& item : ContestantItems()) {
    // The lambda refers to the item in ContestantItems, which has to outlive the returned list. It
    // copies the look before cutting it down to a head, so the eaters keep their full build.
    items.push_back({item.name, [&item](Node& node) {
                       ContestantLook look = item.look;
                       look.eater.build = art::Build::HeadOnly;
                       AddContestant(node, look);
                     }});
  }
  return items;
}

}  // namespace

MiniGameTemplate Template() {
  // The number of variants is taken from the same list that Build turns into levels, so adding a
  // layout extends both at once.
  return {.type = MiniGameTypes::EatingContest,
          .name = "EatingContest",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 40},
          .build = Build,
          .warmUp = WarmUp,
          .rewardedItems = RewardedItems()};
}

}  // namespace zestivo::eating_contest
