#include "game/minigames/blend_game/template.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/characters/eater.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/blend_game/blend_game_mini_game_manager.h"
#include "game/minigames/blend_game/blender.h"
#include "game/minigames/blend_game/collider_part.h"
#include "game/minigames/blend_game/customer.h"
#include "game/minigames/blend_game/foods.h"
#include "game/minigames/blend_game/smoothie_bar.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::blend_game {
namespace {

constexpr art::Shot kShot{.from = {-0.5f, 7.2f, -14.5f}, .at = {-0.3f, 2.8f, 0}, .fieldOfView = 40};
constexpr float kMoveDownSpeed = 1;
/// A piece's share of the height between two cuts; the rest is a gap, so that pieces never touch each other.
constexpr float kPieceShare = 0.6f;
constexpr float kPieceWidth = 0.7f;
/// Where the customer leans on the bar, beside the jar and clear of the lid.
constexpr Vec3 kCustomerSeat{-2.05f, 2.35f, 2.4f};
/// Where the juice of a cut shows: on the side of the food that faces the camera.
constexpr Vec3 kSplashOffset{0, 0.05f, -0.55f};
constexpr float kBladeTop = kBladeCenter.y + kBladeSize.y / 2;

Color MixedColor(std::span<const Food> foods, size_t upTo) {
  const Color before = upTo == 0 ? foods[0].color : foods[upTo - 1].color;
  return Lerp(Lerp(foods[upTo].color, before, 0.15f), art::kPorcelain, 0.18f);
}

/// Each food makes its own layer, from where the one before stopped.
struct Layer {
  float from;
  float to;
};

std::vector<Layer> LayersOf(const Layout& layout) {
  std::vector<Layer> layers;
  float level = kJarFloor;
  for (const Food& food : layout.foods) {
    const float to = Lerp(kJarFloor, kLiquidTop, food.fill);
    layers.push_back({level, to});
    level = to;
  }
  return layers;
}

BlendObject& AddFood(Node& level, const Food& food, int id, float liquidTarget) {
  Node& node = level.AddChild("Food", {.position = {0, kFoodStart, 0}, .active = false});
  Node& model = art::AddModel(node, "Model", FoodMesh(food));
  // What the customer's eyes follow: the top of a food stays whole the longest.
  node.AddChild("Sight", {.position = {0, 0.7f * FoodHeight(food), 0}});
  MeshRenderer& renderer = model.Get<MeshRenderer>();
  renderer.SetBlendWeight(0, 1);
  auto& blendObject =
      node.Add<BlendObject>({.skinnedMeshRenderer = renderer, .objectId = id, .liquidTargetBlendValue = liquidTarget});

  const float height = FoodHeight(food);
  const float step = height / static_cast<float>(food.percents.size());
  for (size_t piece = 0; piece < food.percents.size(); ++piece) {
    Node& part = node.AddChild("Part", {.position = {0, step * (static_cast<float>(piece) + 0.5f), 0}});
    part.Add<BoxCollider>({.size = {kPieceWidth, step * kPieceShare, kPieceWidth}, .trigger = true});
    part.Add<ColliderPart>({.blendObject = blendObject, .blendPercent = food.percents[piece]});
  }
  return blendObject;
}

/// A food in the queue on the tray leaves it when its turn comes.
void AddQueue(Node& level, BlendGameController& controller, const Layout& layout) {
  Node& tray = level.AddChild("Queue", {.position = kTrayCenter + Vec3(0, 0.14f, 0)});
  std::vector<Ref<Node>> waiting;
  const float spacing = 3.0f / static_cast<float>(layout.foods.size());
  for (size_t i = 0; i < layout.foods.size(); ++i) {
    const Food& food = layout.foods[i];
    const bool isBell = food.kind == art::PepperKind::Bell;
    const float x = spacing * (static_cast<float>(i) + 0.5f) - 1.5f;
    waiting.emplace_back(art::AddModel(tray, "Waiting", WaitingFoodMesh(food),
                                       {.position = {x, isBell ? 0.42f : 0.28f, 0},
                                        .euler = {0, isBell ? 30.0f * i : 90 + 25.0f * (i % 2 ? 1 : -1), 0},
                                        .scale = Vec3(isBell ? 0.75f : 0.62f)}));
  }
  controller.BlendObjectShown.Connect(tray, [waiting](int index) {
    if (waiting.at(index)->IsActive()) art::PopOut(*waiting.at(index));
  });
}

/// The juice and the drop into the jar, which the rules know nothing of.
void AddShow(Node& level, BlendGameController& controller, const BlendGameLevel& rules, const Layout& layout,
             Customer& customer) {
  std::vector<Ref<Node>> models;
  for (size_t i = 0; i < rules.BlendObjects.size(); ++i) {
    Node& model = *rules.BlendObjects[i]->GetNode().FindDescendant("Model");
    models.emplace_back(model);
    const Color color = layout.foods[i].color;
    // The food's cut end sinks into the smoothie, so the juice comes from the smoothie's top, or the blade's.
    Node& surface = *rules.LiquidParticles.at(i);
    rules.BlendObjects[i]->Blended.Connect(model, [&level, &model, &surface, &customer, color](float percent) {
      const Vec3 at = model.Position() + kSplashOffset;
      const float height = std::max(surface.Position().y, kBladeTop);
      art::SplashJuice(level, {at.x, height, at.z}, color, {.scale = 0.7f, .direction = Normalized(Vec3(0, 1, -0.4f))});
      art::Squash(model, 0.12f, 0.25f);
      customer.OnCut(percent);
    });
  }
  controller.BlendObjectShown.Connect(level, [models](int index) { art::PopIn(*models.at(index)); });
  controller.Won.Connect(customer, &Customer::Cheer);
}

Customer& AddCustomer(Node& level, const BlendGameController& controller, const art::EaterLook& look) {
  art::Eater& eater =
      art::AddEater(level, {.look = look, .chinUp = 10}, {.position = kCustomerSeat, .euler = {0, -18, 0}});
  return level.Add<Customer>({.eater = eater, .controller = controller});
}

BlendGameLevel& BuildLevel(Node& level, const Layout& layout) {
  AddSmoothieBar(level, layout.decor);
  const Blender blender = AddBlender(level.AddChild("Blender"), layout.decor.blender);

  BlendGameLevel::Settings settings{.blenderAnimator = blender.animator};
  const std::vector<Layer> layers = LayersOf(layout);
  for (size_t id = 0; id < layout.foods.size(); ++id) {
    const Layer& layer = layers[id];
    const Color color = MixedColor(layout.foods, id);
    MeshRenderer& liquid = AddLiquid(blender.shell, static_cast<int>(id), layer.from, color);
    const auto [swirl, spray] = AddLiquidEffects(blender.shell, liquid, layer.from, color);
    settings.liquidSkinMeshes.emplace_back(liquid);
    settings.liquidParticles.emplace_back(swirl);
    settings.renderParticles.emplace_back(spray);

    const float target = BlendObject::kWeightScale * (layer.to - layer.from) / (kLiquidTop - layer.from);
    BlendObject& food = AddFood(level, layout.foods[id], static_cast<int>(id), target);
    settings.blendObjects.emplace_back(food);
  }
  auto& rules = level.Add<BlendGameLevel>(settings);
  // A rehearsal has no rules to follow, but its customer still makes the meshes.
  if (BlendGameController* controller = level.FindInParents<BlendGameController>()) {
    AddQueue(level, *controller, layout);
    AddShow(level, *controller, rules, layout, AddCustomer(level, *controller, layout.customer));
  } else {
    art::AddEater(level, {.look = layout.customer});
  }
  return rules;
}

/// Shows the hold on the jar as the level starts, and again whenever the player has left the food waiting for a while:
/// a tap does nothing here, so a player who taps, or stops after the first food, is shown the hold once more.
class HoldPrompt final : public Component {
 public:
  static constexpr float kFirstShowSeconds = 0.4f;
  static constexpr float kIdleSeconds = 2.5f;

  HoldPrompt(EasyTutorialHandler& hand, const BlendGameController& controller, const Node& controls)
      : _hand(hand), _controller(controller), _controls(controls) {}

 private:
  void OnUpdate() override {
    const bool waiting = _controls->IsActiveInScene() && !_controller->Finished() && !_controller->ButtonDown();
    _idleSeconds = waiting ? _idleSeconds + Time::Delta() : 0;
    if (_shown != (waiting && _idleSeconds >= kIdleSeconds)) {
      _shown = !_shown;
      if (_shown) {
        _hand->ShowTutorial(0, 0);
      } else {
        _hand->Finish();
      }
    }
  }

  Ref<EasyTutorialHandler> _hand;
  Ref<const BlendGameController> _controller;
  Ref<const Node> _controls;
  float _idleSeconds = kIdleSeconds - kFirstShowSeconds;
  bool _shown = false;
};

void AddTutorial(MiniGameManager& game, const BlendGameController& controller, const Node& controls) {
  Node& root = game.GetNode();
  Node& spot = root.AddChild("HoldHere", {.position = {0.3f, 2.6f, -1.2f}});
  auto& hand = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, spot, spot, LoopTypes::Normal, 1.2f}}});
  root.Add<HoldPrompt>(hand, controller, controls);
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  TouchSurface& surface = AddTouchSurface(root);
  auto& interactable = surface.GetNode().Add<Interactable>();
  surface.GetNode().SetActive(false);

  BlendGameController::Settings settings{
      .camera = camera, .interactable = interactable, .moveDownSpeed = kMoveDownSpeed};
  for (const Layout& layout : Layouts()) {
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> BlendGameLevel& { return BuildLevel(level, layout); }});
  }
  auto& controller = root.AddChild("BlendGame").Add<BlendGameController>(std::move(settings));
  auto& game = root.Add<BlendGameMiniGameManager>({.controller = controller});
  controller.Won.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  AddTutorial(game, controller, interactable.GetNode());
  return game;
}

void WarmUp() {
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::BlendGame,
          .name = "BlendGame",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::blend_game
