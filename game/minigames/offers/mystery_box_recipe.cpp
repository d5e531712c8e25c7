/*
 * Stages the mystery box offer: a theatre supplies the set and the base clips, the gift adds its
 * drop and burst to them, and the question marks and the item get tracks of their own. The
 * finished clips are then handed to the theatre to perform.
 */
#include "game/minigames/offers/gift.h"
#include "game/minigames/offers/mystery_box.h"
#include "game/minigames/offers/recipes.h"
#include "game/minigames/offers/theatre.h"

namespace zestivo::offers {
namespace {

// Shared by the theatre's reveal, the gift's burst and the tracks below, which must meet at this
// moment.
constexpr float kBurstTime = 0.85f;

Node& AddQuestionMarks(Node& front) {
  struct Mark {
    Vec2 place;
    float size;
    Color color;
  };
  constexpr Mark kMarks[] = {{{-300, 330}, 190, art::kYellow},
                             {{310, 370}, 150, kWhite},
                             {{345, 70}, 120, art::kYellow},
                             {{-350, 40}, 110, kWhite}};
  Node& marks = AddWidget(front, "QuestionMarks");
  for (const Mark& mark : kMarks) {
    // Marks lean by their side, 15 degrees at x = -300 and -15.5 at 310, and bigger ones bob
    // slower: size 190 takes 2.375 s, size 110 takes 1.375 s.
    art::AddTitle(marks, "Mark", {.position = mark.place, .rotation = -mark.place.x / 20}, "?", mark.size, mark.color)
        .GetNode()
        .Add<art::IdleMotion>({.period = mark.size / 80, .bob = 14, .sway = 8});
  }
  return marks;
}

MicroGameManager& Build(Node& root) {
  const Theatre theatre(root, {.backdrop = Color::Hex(0x173E9C),
                               .light = Color::Hex(0x6FF0FF),
                               .curtains = art::kPurple,
                               .podium = Color::Hex(0x2E7BF0),
                               .ribbon = art::RibbonColor::Red,
                               .title = "Mystery Box!",
                               .action = "Open It!"});
  const Gift gift(theatre.PodiumTop());
  Node& marks = AddQuestionMarks(theatre.Front());
  Node& item = theatre.Item();
  const Vec3 itemPlace = item.LocalPosition();
  // Keeps the prize out of sight until the reveal scales it up from 0 at the burst.
  item.SetLocalScale(0);

  Clip entrance = theatre.Entrance();
  gift.AddDrop(entrance);
  entrance.Scale(marks, art::PopAt(0.5f));

  Clip reveal = theatre.Reveal(kBurstTime);
  gift.AddBurst(reveal, kBurstTime);
  // The marks are gone by 0.85 s, just as the item starts to grow and rise from 250 below its
  // place to 40 above.
  reveal.Scale(marks, Curve{{kBurstTime - 0.3f, 1}, {kBurstTime, 0, Ease::InBack}})
      .Scale(item, Curve{{kBurstTime, 0}, {kBurstTime + 0.45f, 1.05f, Ease::OutBack}})
      .Position(item, {{kBurstTime, itemPlace + kDown * 250.0f},
                       {kBurstTime + 0.45f, itemPlace + kUp * 40.0f, Ease::OutBack}});

  return root.Add<MysteryBox>(theatre.Perform(entrance, reveal, theatre.Refusal()));
}

}  // namespace

MicroGameRecipe MysteryBoxRecipe() { return {.type = MicroGameTypes::Spinner, .build = Build}; }

}  // namespace zestivo::offers
