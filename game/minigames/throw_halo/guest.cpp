/*
 * Assembles the eater of a level and plays its reactions. AddGuest nests the nodes as level, Stop,
 * Character and Figure; the character node carries the behaviour, the Guest and the colliders,
 * while the figure holds what is seen. Stage climbs two parents from the character to the level,
 * so bursts and smoke stay put when the guest rocks or moves on. That nesting must be kept.
 */
#include "game/minigames/throw_halo/guest.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/toss.h"
#include "game/art/model.h"
#include "game/minigames/throw_halo/props.h"
#include "game/minigames/throw_halo/slingshot.h"

namespace zestivo::throw_halo {
namespace {

using namespace art;

constexpr float kGulpSeconds = 0.12f;

// Used for both the visible head and its colliders, so that the two coincide for each ride.
NodeSettings HeadPlacement(Ride ride) {
  return ride == Ride::Feet ? NodeSettings{.position = kUp * 3.68f, .scale = Vec3(1.05f)}
                            : NodeSettings{.position = kUp * 3.35f, .scale = Vec3(1.22f)};
}

/// The mouth reaches well out from the face, so that a throw whose dots are green meets it before the head.
void AddTargets(CharacterBehaviour& character, Ride ride) {
  Node& targets = character.GetNode().AddChild("Targets", HeadPlacement(ride));
  // In head space the mouth's sphere reaches forward to z = -0.95 - 0.68 = -1.63, while the larger
  // head sphere ends at 0.65 - 0.95 = -0.3.
  Node& mouth = targets.AddChild("MouthTarget", {.position = {0, -0.4f, -0.95f}});
  mouth.Add<SphereCollider>({.radius = 0.68f, .trigger = true});
  mouth.Add<MouthScript>(character);

  Node& head = targets.AddChild("HeadTarget");
  head.Add<SphereCollider>({.radius = 0.95f, .center = {0, 0.1f, 0.65f}});
  head.Add<SphereCollider>({.radius = 0.6f, .center = {0, 1.2f, 0.6f}});
  head.Add<HeadScript>(character);

  targets.AddChild("Body").Add<BoxCollider>({.size = {2, 2.2f, 1.6f}, .center = {0, -2.4f, 0.1f}});
}

Eater& AddFigure(Node& figure, const Layout& layout) {
  Eater& eater =
      AddEater(figure, {.look = layout.eater, .mood = Mood::Eager, .chinUp = 14}, HeadPlacement(layout.ride));
  for (const Side side : {Side::Left, Side::Right}) AddTrim(eater.Hand(side), "Maraca", CachedMesh(Maraca));
  if (layout.ride != Ride::Feet) AddModel(figure, "Ride", CachedMesh(layout.ride == Ride::Cart ? Cart : RodeoBarrel));
  return eater;
}

}  // namespace

void Guest::Gulp(Vec3 from) {
  Node& morsel = AddTrim(Stage(), "Morsel", AmmunitionMesh(), {.position = from});
  // Shrinks for as long as the toss lasts, since the morsel is destroyed when it arrives.
  Tween::Scale(morsel, 0.6f, kGulpSeconds);
  Toss(morsel, _eater->Mouth(), 0, kGulpSeconds).OnComplete([this, &morsel] {
    SplashJuice(Stage(), morsel.Position(), kRed, {.scale = 1.3f, .direction = kBack});
    PopRing(Stage(), morsel.Position() + kBack, kYellow, {.scale = 2});
    morsel.Destroy();
  });
  // Kept so that Cheer can call it off; a fire still pending would otherwise break into the
  // cheering.
  _burning = Tween::After(*this, 0.6f, [this] { _eater->React(Mood::OnFire, 0.8f); });
}

// Half of the move goes up and the other half down, so the landing falls together with the end of
// the move. Just the figure rises; the targets hang beside it and keep their height.
void Guest::Hop() {
  Tween::MoveLocalY(*_figure, 0.7f, CharacterBehaviour::kMoveSeconds / 2)
      .Eased(Ease::OutQuad)
      .PingPong(1)
      .OnComplete([this] {
        Squash(*_figure, 0.12f);
        for (const Vec3& side : {kLeft, kRight}) PuffSmoke(Stage(), _figure->Position() + side * 1.2f, kCream);
      });
}

void Guest::Cheer() {
  _burning.Cancel();
  _eater->SetMood(Mood::Cheering);
  Tween::After(*this, 0.3f, [this] { _eater->React(Mood::OnFire, 0.55f); });
}

CharacterBehaviour& AddGuest(Node& level, const Layout& layout) {
  std::vector<Vec3> positions;
  // A stop's second value is depth, not height: {0.8, 9} becomes (0.8, -1, 9). The first stop is
  // where the guest starts, so a layout needs at least one.
  for (const Vec2& stop : layout.stops) positions.emplace_back(stop.x, kGroundY, stop.y);

  Node& node = level.AddChild("Stop", {.position = positions.front()}).AddChild("Character");
  node.Add<Sway>({.degrees = layout.rocking, .period = 3.4f});
  Node& figure = node.AddChild("Figure");
  Eater& eater = AddFigure(figure, layout);

  auto& character = node.Add<CharacterBehaviour>(
      {.animator = AddCues(eater, {{"Eat", Mood::Chewing, 0.6f}, {"Angry", Mood::Angry, 1.2f}}),
       .positions = positions});
  AddTargets(character, layout.ride);
  character.SetOff.Connect(node.Add<Guest>({.eater = eater, .figure = figure}), &Guest::Hop);
  return character;
}

}  // namespace zestivo::throw_halo
