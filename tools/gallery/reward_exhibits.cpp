/*
 * Poses the tool tray and the reward popups over a kitchen scene. Each builder sets up its views
 * while the stage is still inactive, and leaves what needs a live view, such as triggers and
 * opening, to a Cue. The tray and the item popups draw on one cached tool list and need at least
 * three tools in it. The animations play as the engine runs frames, so the picture depends on how
 * long it ran.
 */
#include "tools/gallery/reward_exhibits.h"

#include "app/game_table.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "game/art/characters/eater.h"
#include "game/art/model.h"
#include "game/art/picture.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/textures.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/framework/stacking.h"
#include "game/ui/rewards/item_popups/views/item_popup_views.h"
#include "game/ui/rewards/level_complete/level_complete_popup_ui.h"
#include "game/ui/rewards/level_complete/views/level_complete_view.h"
#include "game/ui/rewards/tools/tool_set_ui.h"
#include "game/ui/rewards/tools/views/tool_set_view.h"

namespace zestivo::gallery {
namespace {

using namespace art;

/// Runs once the stage is live, for what only a live view can take, such as a trigger.
class Cue final : public Component {
 public:
  // References captured by the call must still be valid when the stage starts, so they should
  // point to things that the stage owns.
  explicit Cue(std::function<void()> call) : _call(std::move(call)) {}

 private:
  void OnStart() override { _call(); }

  std::function<void()> _call;
};

/// The game's tools of one kind, as the tool tray and the offers show them.
const std::vector<RewardedItem>& Tools() {
  static const std::vector<RewardedItem> tools = [] {
    for (const MiniGameTemplate& game : MiniGames()) {
      // Takes the first game of this type and copies its list, once per run. With no such game the
      // list is empty and the at() calls below throw, which ends the program with an error
      // message.
      if (game.type == MiniGameTypes::CollectPeppers) return game.rewardedItems;
    }
    return std::vector<RewardedItem>{};
  }();
  return tools;
}

Sprite PictureOf(int tool) { return TakePicture(Tools().at(tool).addModel, 512, kPictureLayer); }

/// A level behind the views: the chef at his counter.
Node& AddKitchen(Node& stage) {
  AddCamera(stage, {.from = {0, 6.5f, -11}, .at = {0, 1.8f, 0}});
  AddFloor(stage, {Checker(kCream, kSand)});
  AddWall(stage, {WallTiles(kMint, kPorcelain), {0, 0, 4}});
  // The parts are merged into one mesh. The jar is placed at the shelf's height, 3.6.
  AddModel(stage, "Props", CachedMesh([] {
             return BowlOfPeppers(kOrange, {kRed, kYellow, kGreen}).Moved({-2.6f, 0, 0.5f}) +
                    SauceBottle(kRed).Moved({2.6f, 0, 1}) + Shelf(3).Moved({2.5f, 3.6f, 4}) +
                    Jar(kYellow).Moved({2.0f, 3.6f, 3.8f});
           }));
  AddEater(stage, {.look = {.hat = Hat::Chef}, .mood = Mood::Eager}, {.position = {0, 2.4f, 2.5f}});
  return AddCanvas(stage, "Interface", kPopupOrder);
}

ToolSetUi& PoseToolSet(Node& stage) {
  Node& canvas = AddKitchen(stage);
  ToolSetLook look;
  for (int i = 0; i < ToolSetUi::kCount; ++i) look.items[i].icon = PictureOf(i);
  ToolSetUi& ui = AddToolSet(canvas, std::move(look)).GetNode().Get<ToolSetUi>();
  ui.Initialize({PictureOf(0), PictureOf(1), PictureOf(2)}, "250");
  // Indices count from 0: the first tool is chosen and the other two are locked. BuildToolSetWon
  // relies on index 2 starting out locked.
  ui.SetSelected(0);
  ui.SetLocked(1);
  ui.SetLocked(2);
  ui.SetPriceTagAvailable(true);
  return ui;
}

/// Springs the popup in, and after `revealAfter` seconds, if given, reveals its item.
void PosePopup(Node& stage, std::string_view screen, std::optional<float> revealAfter = std::nullopt) {
  Node& canvas = AddKitchen(stage);
  AddItemPopups(canvas);
  Node& popup = *canvas.FindDescendant(screen);
  popup.FindDescendant("Picture")->Get<Image>().Picture = PictureOf(2);
  // The name label is optional, while the popup itself and its Picture must exist.
  if (Node* name = popup.FindDescendant("ItemName")) name->FindInTree<Label>()->SetText(Tools().at(2).name);
  popup.SetActive(true);
  stage.Add<Cue>([&popup, revealAfter] {
    Animator& animator = popup.Get<Animator>();
    animator.SetTrigger("Start");
    // With a delay of 1.2, Open fires 1.2 seconds after Start, so the exhibit has to run longer
    // than that to show the item.
    if (revealAfter) Tween::After(animator, *revealAfter, [&animator] { animator.SetTrigger("Open"); }).Unscaled();
  });
}

void PoseLevelComplete(Node& stage, float storedFill) {
  Node& canvas = AddKitchen(stage);
  LevelCompletePopupUI& popup = AddLevelCompletePopup(canvas);
  // Stored while the stage is being built, and so before the Cue opens the popup: 0.25 for a
  // partly filled bar, 1 for a full one.
  GameDataManager::OnRewardFillPercentageChanged(storedFill);
  stage.Add<Cue>([&popup] { popup.Open(false); });
}

}  // namespace

void BuildToolSet(Node& stage) { PoseToolSet(stage); }

void BuildToolSetWon(Node& stage) {
  ToolSetUi& ui = PoseToolSet(stage);
  stage.Add<Cue>([&ui] {
    ui.UnlockButtonEvent(2);
    ui.RewardedAnim();
  });
}

void BuildItemPopup(Node& stage) { PosePopup(stage, "ItemPopPopup"); }

void BuildGiftBoxPopup(Node& stage) { PosePopup(stage, "GiftBoxPopup"); }

void BuildGiftBoxOpening(Node& stage) { PosePopup(stage, "GiftBoxPopup", 1.2f); }

void BuildLevelComplete(Node& stage) { PoseLevelComplete(stage, 0.25f); }

void BuildItemAcquired(Node& stage) { PoseLevelComplete(stage, 1); }

}  // namespace zestivo::gallery
