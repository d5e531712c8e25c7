/*
 * Builds the memory cards: a mesh with a decorated back, picture faces beneath it and an animator
 * that flips the lot. Pictures are rendered from pepper models on first use and kept for the life
 * of the program, and MakeCardPictures renders them ahead of play. AddCard puts the collider on
 * the card's node and the visible parts on a pivot below it, and AddFlips animates that pivot
 * alone. The finished parts go to a MemoryMatchBlock, whose trigger names start the flips.
 */
#include "game/minigames/memory_match/cards.h"

#include <array>
#include <optional>

#include "game/art/model.h"
#include "game/art/picture.h"
#include "game/art/shapes/solids.h"
#include "game/framework/stacking.h"

namespace zestivo::memory_match {
namespace {

using art::PepperKind;

constexpr Vec3 kCardSize{0.92f, 0.22f, 1.18f};
constexpr float kFaceSize = 0.82f;
constexpr int kPicturePixels = 256;
/// Degrees past the turn, and how high the card jumps as it turns.
constexpr float kOvershoot = 16;
// Lying flat, the card reaches 0.11 below the pivot, but on edge it reaches half its width, 0.46,
// so it has to rise while it turns.
constexpr float kJump = 0.55f;

// The index is the match id, so changing the order changes which pepper an id shows. The length is
// also the largest number of pairs that AddCard can take.
constexpr std::array kPeppers{
    art::PepperLook{PepperKind::Chili, art::kRed, art::Detail::Hero},
    art::PepperLook{PepperKind::Bell, art::kYellow, art::Detail::Hero},
    art::PepperLook{PepperKind::Jalapeno, art::kGreen, art::Detail::Hero},
    art::PepperLook{PepperKind::Bell, art::kPurple, art::Detail::Hero},
    art::PepperLook{PepperKind::Chili, art::kOrange, art::Detail::Hero},
    art::PepperLook{PepperKind::Bell, art::kRed, art::Detail::Hero},
    art::PepperLook{PepperKind::Jalapeno, art::kYellow, art::Detail::Hero},
    art::PepperLook{PepperKind::Bell, art::kGreen, art::Detail::Hero},
};

art::ModelBuilder Portrait(const art::PepperLook& look) {
  // Copies the look, so the builder doesn't depend on how long the caller's reference lives.
  return [look](Node& stand) {
    // A long pepper lies across the card from corner to corner, so that it fills as much of it as a bell does.
    Node& turn = stand.AddChild("Turn", {.euler = look.kind == PepperKind::Bell ? kZero : Vec3(0, 0, -45)});
    art::AddPepper(turn, look, {.euler = look.kind == PepperKind::Bell ? Vec3(-20, 25, 0) : Vec3(-15, 90, 0)});
  };
}

const TexturePtr& Picture(int id) {
  static std::array<std::optional<TexturePtr>, kPeppers.size()> pictures;
  // An id outside the table throws here instead of reading past the end. The array is static, so
  // the returned reference stays valid.
  std::optional<TexturePtr>& picture = pictures.at(id);
  if (!picture) picture = art::TakePicture(Portrait(kPeppers.at(id)), kPicturePixels, kPictureLayer);
  return *picture;
}

/// The cream card with its coloured back on top, framed in gold, and a little gold chili in the middle of it.
art::Shape CardShape(const CardLook& look) {
  // The layers rise in small steps so that none hides the next: the gold plate ends at 0.135 and
  // the coloured one at 0.15. The coloured plate is 0.07 narrower on each side, and that strip is
  // the gold frame.
  const float back = kCardSize.y / 2;
  return art::Box(kCardSize, 0.1f, 2).Painted(art::kPorcelain) +
         art::Box({kCardSize.x - 0.06f, 0.05f, kCardSize.z - 0.06f}, 0.04f).Painted(look.trim).Moved(kUp * back) +
         art::Box({kCardSize.x - 0.2f, 0.06f, kCardSize.z - 0.2f}, 0.05f)
             .Painted(look.back)
             .Moved(kUp * (back + 0.01f)) +
         art::Pepper({PepperKind::Chili, look.trim, art::Detail::Crowd})
             .Scaled(0.28f)
             .Turned({0, 35, 0})
             .Moved(kUp * (back + 0.09f));
}

MeshPtr CardMesh(const CardLook& look) {
  // The colours are passed along to tell the cached meshes apart. A new field of CardLook that
  // changes the shape has to be passed here too.
  return art::CachedMesh([&look] { return CardShape(look); }, look.back, look.trim);
}

MeshPtr FaceMesh() {
  return art::CachedMesh([] { return art::Sheet({kFaceSize, kFaceSize}); });
}

/// Rests face down; opens with a hop, a squash and a turn that goes past and settles; shakes open and closes.
Animator& AddFlips(Node& card, Node& pivot) {
  auto& animator = card.Add<Animator>();
  const Vec3 down = kZero;
  const Vec3 up{0, 0, 180};
  animator.AddState("Closed");
  // The card is highest at 0.16 s, turns to 180 + 16 = 196 degrees by 0.26 s, lands at 0.34 s and
  // has settled back to 180 at 0.42 s.
  animator
      .AddState(
          "Opening",
          Clip(0.42f)
              .Position(pivot,
                        {{0, kZero}, {0.16f, kUp * kJump, Ease::OutQuad}, {0.34f, kZero, Ease::InQuad}, {0.42f, kZero}})
              .Euler(pivot,
                     {{0, down}, {0.26f, up + Vec3(0, 0, kOvershoot), Ease::OutCubic}, {0.42f, up, Ease::InOutSine}})
              .Scale(pivot, {{0, Vec3(1)},
                             {0.06f, {1.12f, 0.7f, 1.12f}, Ease::OutQuad},
                             {0.18f, {0.94f, 1.2f, 0.94f}, Ease::OutQuad},
                             {0.34f, {1.1f, 0.8f, 1.1f}, Ease::InQuad},
                             {0.42f, Vec3(1), Ease::OutBack}}))
      .Then("Opened");
  // Holds the turned pose for as long as the card stays open; the two keys are equal, so looping
  // shows no seam.
  animator.AddState("Opened", Clip(1).Looping().Euler(pivot, {{0, up}, {1, up}}));
  // Turns back the way it came, past zero to -16 degrees, and then settles. The hop is lower than
  // on opening, 0.8 * 0.55 = 0.44.
  animator
      .AddState(
          "Closing",
          Clip(0.36f)
              .Position(
                  pivot,
                  {{0, kZero}, {0.14f, kUp * 0.8f * kJump, Ease::OutQuad}, {0.3f, kZero, Ease::InQuad}, {0.36f, kZero}})
              .Euler(pivot, {{0, up}, {0.24f, Vec3(0, 0, -kOvershoot), Ease::OutCubic}, {0.36f, down, Ease::InOutSine}})
              .Scale(pivot, {{0, Vec3(1)},
                             {0.3f, {1, 1, 1}},
                             {0.33f, {1.1f, 0.78f, 1.1f}, Ease::OutQuad},
                             {0.36f, Vec3(1), Ease::OutBack}}))
      .Then("Closed");
  // It must end face down: the rules count it closed as soon as it was compared.
  animator
      .AddState("Wrong", Clip(0.4f)
                             .Euler(pivot, {{0, up},
                                            {0.05f, up + Vec3(0, 14, 0), Ease::OutQuad},
                                            {0.1f, up + Vec3(0, -14, 0), Ease::InOutSine},
                                            {0.15f, up + Vec3(0, 9, 0), Ease::InOutSine},
                                            {0.2f, up, Ease::InOutSine},
                                            {0.34f, Vec3(0, 0, -kOvershoot), Ease::OutCubic},
                                            {0.4f, down, Ease::InOutSine}})
                             .Position(pivot, {{0, kZero},
                                               {0.25f, kUp * 0.6f * kJump, Ease::OutQuad},
                                               {0.38f, kZero, Ease::InQuad},
                                               {0.4f, kZero}}))
      .Then("Closed");
  // A trigger works from any state, but the clips begin at fixed poses: Opening face down, Closing
  // and Wrong face up. Sent in another pose, it makes the card start from the wrong side.
  for (const auto& [trigger, state] :
       {std::pair{MemoryMatchBlock::kOpen, "Opening"}, std::pair{MemoryMatchBlock::kClose, "Closing"},
        std::pair{MemoryMatchBlock::kWrong, "Wrong"}}) {
    animator.AnyState().OnTrigger(std::string(trigger), state);
  }
  return animator;
}

}  // namespace

std::span<const art::PepperLook> PepperLooks() { return kPeppers; }

MemoryMatchBlock& AddCard(Node& parent, const CardLook& look, int matchId, int pairs, Vec3 position) {
  Node& card = parent.AddChild("Card", {.position = position});
  // Sits on the card and not on the pivot, so the area for taps stays still while the card hops
  // and turns. It is slightly larger than the card, 0.98 by 1.24.
  auto& collider = card.Add<BoxCollider>({.size = kCardSize + Vec3(0.06f, 0.1f, 0.06f)});
  Node& pivot = card.AddChild("Pivot");
  Node& base = art::AddModel(pivot, "Base", CardMesh(look));

  std::vector<Ref<Node>> objects;
  // The card gets a face for each id below `pairs`, in id order, so `matchId` has to be below
  // `pairs` to have a picture here.
  for (int id = 0; id < pairs; ++id) {
    Material face{.texture = Picture(id), .gloss = 0.4f, .glow = 0.15f, .blend = Blend::Alpha};
    // Under the card, facing down, so that it faces up once the card has turned.
    objects.emplace_back(art::AddTrim(pivot, "Pepper", FaceMesh(),
                                      {.position = kDown * (kCardSize.y / 2 + 0.005f), .euler = {-90, 180, 0}}, face));
  }
  return card.Add<MemoryMatchBlock>({.matchId = matchId,
                                     .blockAnimator = AddFlips(card, pivot),
                                     .boxCollider = collider,
                                     .objectTypes = std::move(objects),
                                     .baseObject = base});
}

void MakeCardPictures() {
  // Goes through the whole table, whatever number of pairs a level uses, so that no card has to
  // wait for a render later.
  for (int id = 0; id < static_cast<int>(kPeppers.size()); ++id) Picture(id);
}

}  // namespace zestivo::memory_match
