/*
 * Builds the spotlight offer on a Theatre: it adds a padlock and a name label to the front, then
 * lays tracks for them and the item over the theatre's entrance, reveal and refusal clips. Perform
 * takes the three clips over, so every track has to be added before that call. The breaking lock,
 * the item's swell and the theatre's applause share kUnlockTime, which makes them land together.
 */
#include "game/minigames/offers/recipes.h"
#include "game/minigames/offers/sashimi.h"
#include "game/minigames/offers/theatre.h"

namespace zestivo::offers {
namespace {

constexpr Vec3 kLockPlace{270, -130, 0};
constexpr float kUnlockTime = 0.55f;

/// The padlock rattles, then is flung off the screen.
void BreakLock(Clip& clip, Node& lock) {
  Keyframes<Vec3> turn = kZero;
  // Seven tilts to alternating sides, an eighth of kUnlockTime apart, each 4 degrees wider than
  // the last: +4 at 0.069 s, -8 at 0.138 s, and so on to +28 at 0.481 s.
  for (int i = 1; i <= 7; ++i) turn.Add({kUnlockTime * i / 8, {0, 0, (i % 2 ? 4.0f : -4.0f) * i}});
  turn.Add({kUnlockTime + 0.7f, {0, 0, -400}});
  clip.Euler(lock, turn)
      .Scale(lock, Curve{{0, 1}, {kUnlockTime, 1.5f, Ease::InQuad}, {kUnlockTime + 0.7f, 0.8f}})
      .Position(lock, {{kUnlockTime, kLockPlace}, {kUnlockTime + 0.7f, {900, 500, 0}, Ease::OutQuad}});
}

MicroGameManager& Build(Node& root) {
  const Theatre theatre(root, {.backdrop = Color::Hex(0x3A1C82),
                               .light = Color::Hex(0xFF9BE0),
                               .curtains = art::kRed,
                               .podium = art::kPurple,
                               .ribbon = art::RibbonColor::Blue,
                               .title = "New Item!",
                               .action = "Get It!"});
  Node& item = theatre.Item();
  Node& lock = art::AddIcon(theatre.Front(), "lock", {.position = kLockPlace, .size = Vec2(190)}).GetNode();
  Label& name =
      art::AddTitle(theatre.Front(), "Name", {.position = {0, 525}, .size = {700, 0}}, "Surprise", 88, art::kYellow);

  Clip entrance = theatre.Entrance();
  entrance.Scale(item, art::PopAt(0.3f, 0.4f)).Scale(name.GetNode(), art::PopAt(0.4f)).Scale(lock, art::PopAt(0.5f));
  Clip reveal = theatre.Reveal(kUnlockTime);
  reveal.Scale(item, Curve{{0, 1}, {kUnlockTime, 0.85f, Ease::InQuad}, {kUnlockTime + 0.8f, 1.1f, Ease::OutElastic}});
  BreakLock(reveal, lock);
  Clip refusal = theatre.Refusal();
  // The item is gone by 0.3 s, within the 0.45 s that the theatre's exit lasts.
  refusal.Scale(item, Curve{{0, 1}, {0.3f, 0, Ease::InBack}});

  return root.Add<Sashimi>(theatre.Perform(entrance, reveal, refusal), name);
}

}  // namespace

MicroGameRecipe SashimiRecipe() { return {.type = MicroGameTypes::Sashimi, .build = Build}; }

}  // namespace zestivo::offers
