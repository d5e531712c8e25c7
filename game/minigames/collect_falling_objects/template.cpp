/*
 * Puts the game together from the parts of the orchard and the rules of the controller. `Build`
 * sets up what all layouts share and gives the controller one recipe per layout; `BuildLevel` then
 * makes the cart, the baskets and one stream for each kind of item a basket pours. The level's
 * clip drives these streams, and their collisions come back through `ParticleTrigger` to the
 * character and the effects.
 */
#include "game/minigames/collect_falling_objects/template.h"

#include <map>

#include "engine/ui/touch_surface.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/collect_falling_objects/collect_falling_objects_mini_game_manager.h"
#include "game/minigames/collect_falling_objects/level_anim_event.h"
#include "game/minigames/collect_falling_objects/orchard.h"
#include "game/minigames/collect_falling_objects/particle_trigger.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::collect_falling_objects {
namespace {

constexpr art::Shot kShot{.from = {0, 9.8f, -24}, .at = {0, 7.7f, 0}, .fieldOfView = 50};

// How the cart answers the finger, in every layout.
constexpr float kStepSize = 0.03f;
constexpr float kClamp = 4;
constexpr float kSmoothing = 15;

constexpr const char* kStartTrigger = "Pour";
constexpr float kTipDegrees = 118;

/// Out of the mouth, along its +z, and down.
constexpr Vec3 kSpitAway{0, -1.2f, 2.4f};
constexpr Color kSpit = Color::Hex(0xB7D94A);
constexpr Color kDust = Color::Hex(0xE8D9A8);
// Indexed by the value of `Item`, in the order of the enum.
constexpr Color kJuice[kItemKinds] = {art::kRed, art::kYellow, art::kGreen, art::kWood, art::kSteel};

struct Falling {
  Item item;
  Ref<ParticleEmitter> emitter;
};

/// Every basket stands or slides along the line and tips over for each of its pours, letting one item fall every
/// `kItemGap` seconds; the clip ends once the last can have landed.
Clip LevelClip(const Layout& layout, const std::vector<BasketRig>& baskets,
               const std::map<std::pair<int, Item>, Ref<ParticleEmitter>>& emitters) {
  const float length = LengthOf(layout);
  Clip clip(length);
  for (size_t b = 0; b < baskets.size(); ++b) {
    const std::vector<Stop>& path = layout.baskets[b].path;
    Keyframes<Vec3> slide;
    // The height is repeated in every key because the clip sets the whole position of the pulley,
    // not just its x.
    for (const Stop& stop : path) slide.Add({stop.time, {stop.x, kLineY, 0}, Ease::InOutSine});
    clip.Position(*baskets[b].pulley, slide);

    Keyframes<Vec3> tips(kZero);
    for (const Pour& pour : layout.pours) {
      if (pour.basket != static_cast<int>(b)) continue;
      const float end = EndOf(pour);
      // Tipping to the right turns the body by -118 degrees, which leaves the mouth pointing right
      // and 28 degrees below level, so things slide out.
      const Vec3 tipped{0, 0, -pour.side * kTipDegrees};
      // A pour of three items at 2.0 seconds ends at 2.68, so the keys fall at 1.65, 2.0, 2.78 and
      // 3.28. To keep the keys in order, a basket needs at least 0.95 seconds from the last item
      // of one pour to the first of its next.
      tips.Add({pour.time - kTipSeconds, kZero})
          .Add({pour.time, tipped, Ease::OutBack})
          .Add({end + kHoldSeconds, tipped})
          .Add({end + kHoldSeconds + kSettleSeconds, kZero, Ease::InOutSine});
    }
    clip.Euler(*baskets[b].body, tips);
  }
  for (const Pour& pour : layout.pours) {
    for (size_t i = 0; i < pour.items.size(); ++i) {
      // Throws if the pair has no stream, so `emitters` must cover every letter of every pour, as
      // `BuildLevel` sees to.
      Ref<ParticleEmitter> emitter = emitters.at({pour.basket, ItemOf(pour.items[i])});
      clip.Call(pour.time + kItemGap * static_cast<float>(i), [emitter] { emitter->Emit(1); });
    }
  }
  return clip.Event(length, LevelAnimEvent::kFinishEvent);
}

/// Each catch is eaten or spat out with a splash where it struck; whatever misses lands in the grass in a puff.
void BindCatches(Node& level, const Catcher& catcher, CollectFallingObjectCharacter& character,
                 const std::vector<Falling>& falling) {
  for (const Falling& stream : falling) {
    auto& trigger = stream.emitter->GetNode().Get<ParticleTrigger>();
    const bool good = IsGood(stream.item);
    // Connected once per stream, so the choice between eating and spitting out is made here and
    // not at each hit.
    trigger.Hit.Connect(character, good ? &CollectFallingObjectCharacter::Eat : &CollectFallingObjectCharacter::Puke);
    const Color juice = kJuice[static_cast<int>(stream.item)];
    Node& bite = AddBite(*catcher.eater, stream.item);
    trigger.Hit.Connect(level, [&level, &trigger, &bite, juice, good] {
      // The trigger records a collision before it raises `Hit`, so the last entry is the one that
      // led here.
      const Vec3 point = trigger.CollisionEvents().back().point;
      if (good) {
        art::SplashJuice(level, point, juice, {.scale = 0.8f});
        // Popped in whole, and gone in a gulp.
        art::PopIn(bite, 0.12f).OnComplete([&bite] { art::PopOut(bite, 0.3f); });
        return;
      }
      art::PuffSmoke(level, point, juice.Lighter(0.3f), {.scale = 0.6f});
      // Spat straight back out.
      bite.SetLocalPosition(kBiteRest);
      art::PopIn(bite, 0.1f).OnComplete([&bite] {
        Tween::MoveLocal(bite, kBiteRest + kSpitAway, 0.45f).Eased(Ease::OutQuad).OnComplete([&bite] {
          art::PopOut(bite, 0.15f).OnComplete([&bite] { bite.SetLocalPosition(kBiteRest); });
        });
        // Starts together with the flight and lasts as long as the flight and the shrinking after
        // it: 0.45 + 0.15 seconds.
        Tween::RotateAroundLocal(bite, kRight, 540, 0.6f);
      });
    });
    // This hears every collision of the stream, catches included. Those on the catch zone are left
    // out, as they have their own splash; the cart's boards raise dust like the ground does.
    stream.emitter->Collided.Connect(level, [&level, zone = catcher.catchZone](Collider& hit, Vec3 point) {
      if (&hit.GetNode() != zone.Get()) art::PuffSmoke(level, point, kDust, {.scale = 0.55f});
    });
  }
  art::Eater& eater = *catcher.eater;
  // Tied to the animator's states rather than to the hits, so the head moves when the face
  // changes.
  catcher.animator->StateEntered.Connect(eater, [&eater, &level](const std::string& state) {
    if (state == CollectFallingObjectCharacter::kEat) art::Squash(eater.Head(), 0.2f, 0.4f);
    if (state == CollectFallingObjectCharacter::kPuke) {
      art::Wobble(eater.Head(), 14, 0.7f);
      art::SplashJuice(level, eater.Mouth().Position(), kSpit, {.scale = 0.7f, .direction = {0, 0.3f, -1}});
    }
  });
}

CollectFallingObjectsLevel& BuildLevel(Node& level, const Layout& layout) {
  AddDecor(level, layout.decor);
  const Catcher catcher = AddCatcher(level, layout.eater, layout.startX);
  auto& character = catcher.rig->Add<CollectFallingObjectCharacter>({.animator = catcher.animator,
                                                                     .characterModel = catcher.model,
                                                                     .characterTargetWithoutLerp = catcher.target,
                                                                     .targetStepSize = kStepSize,
                                                                     .lerpMultiplier = kSmoothing,
                                                                     .xClampMin = -kClamp,
                                                                     .xClampMax = kClamp});

  std::vector<BasketRig> baskets;
  std::map<std::pair<int, Item>, Ref<ParticleEmitter>> emitters;
  std::vector<Falling> falling;
  for (const Basket& basket : layout.baskets) {
    baskets.push_back(AddBasket(level, basket.drop));
    // The clip does not run while the level waits, so the basket is put at its first stop by hand.
    // A path must therefore have at least one stop.
    baskets.back().pulley->SetLocalPosition({basket.path.front().x, kLineY, 0});
  }
  for (const Pour& pour : layout.pours) {
    for (const char code : pour.items) {
      const Item item = ItemOf(code);
      // Later pours of the same basket share its streams: "cbc" followed by "bc" still makes only
      // two, one for chilies and one for bells.
      if (emitters.contains({pour.basket, item})) continue;
      ParticleEmitter& emitter = AddFallingItems(*baskets.at(pour.basket).mouth, item);
      emitters[{pour.basket, item}] = emitter;
      falling.push_back({item, emitter});
    }
  }
  // Needs the full list of streams, and so does `AnimateCart` below.
  BindCatches(level, catcher, character, falling);
  std::vector<Ref<ParticleEmitter>> streams;
  for (const Falling& stream : falling) streams.push_back(stream.emitter);
  AnimateCart(catcher, std::move(streams));

  auto& animator = level.Add<Animator>();
  // The level stands still until the trigger comes, plays its clip once and then rests in "Done".
  animator.AddState("Waiting").OnTrigger(kStartTrigger, "Falling");
  animator.AddState("Falling", LevelClip(layout, baskets, emitters)).Then("Done");
  animator.AddState("Done");
  level.Add<LevelAnimEvent>();
  return level.Add<CollectFallingObjectsLevel>(
      {.levelAnimator = animator, .character = character, .levelAnimatorKey = kStartTrigger});
}

/// The hand swipes the cart to and fro until the player first drags.
void AddTutorial(MiniGameManager& game, CollectFallingObjectsInputHandler& input) {
  Node& root = game.GetNode();
  Node& from = root.AddChild("SwipeFrom", {.position = {-2.2f, 2.2f, -1.5f}});
  Node& to = root.AddChild("SwipeTo", {.position = {2.2f, 2.2f, -1.5f}});
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, from, to, LoopTypes::PingPong, 0.9f}}});
  game.Started.Connect(tutorial,
                       [&tutorial] { tutorial.ShowTutorial(0, CollectFallingObjectsController::kStartDelay); });
  // Every drag calls this, not only the first.
  input.OnDrag.Connect(tutorial, [&tutorial](const PointerEvent&) { tutorial.Finish(); });
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddOrchard(root);
  auto& input = AddTouchSurface(root).GetNode().Add<CollectFallingObjectsInputHandler>();

  CollectFallingObjectsController::Settings settings{.gameCamera = camera, .inputHandler = input};
  for (const Layout& layout : Layouts()) {
    // The recipe runs later and holds a reference into the list of `Layouts()`, which has to stay
    // in place for as long as the game does.
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> CollectFallingObjectsLevel& { return BuildLevel(level, layout); }});
  }
  auto& controller = root.AddChild("CollectFallingObjects").Add<CollectFallingObjectsController>(std::move(settings));
  // The level is looked up when the score comes in, since the controller moves from one to the
  // next.
  controller.OnGainScore.Connect(camera, [&camera, &controller](int) {
    art::CelebrateWin(camera);
    const CollectFallingObjectsLevel& level = *controller.CurrentLevel();
    level.Character().Animator().SetTrigger("Cheer");
    art::BurstConfetti(level.GetNode(), level.Character().Model().Position() + kHeadOnCart, {.scale = 2});
  });
  auto& game = root.Add<CollectFallingObjectsMiniGameManager>({.controller = controller});
  AddTutorial(game, input);
  return game;
}

void WarmUp() {
  MakeItemMeshes();
  Rehearse(Build, [](Node& stage) {
    // `Build` only hands over the recipes, so each layout is built here as well to have its meshes
    // and effects ready.
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

// Each layout counts as one variant. The shadow distance takes in the nearest row of trees, which
// stands about 33 units from the camera.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::CollectFallingObjects,
          .name = "CollectFallingObjects",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 40},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::collect_falling_objects
