/*
 * Hangs the view through the eyepiece in front of the camera: a dark surround, the painted field,
 * a rim, and a slide that carries the cells and the injector. AddMicroscopeView derives one scale
 * from the camera's lens, so that what lies on the slide is placed in slide units. The needle's
 * trigger sphere meets the spheres of the cells: InjectorBehaviour then runs the healing, the
 * plunger and the flame, SerumLevel follows the plunger, and CellFace shakes and finally cheers.
 * The container starts switched off, and the caller gets it back with the cells and the injector's
 * controller.
 */
#include "game/minigames/microscope_search/microscope_view.h"

#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/microscope_search/injector_behaviour.h"

namespace zestivo::microscope_search {
namespace {

using namespace art;

constexpr float kViewDistance = 3;
/// Of the width of a 9:16 screen.
constexpr float kFieldShare = 0.9f;
/// The field's edge, as a share of half the field's picture.
constexpr float kFieldEdge = 0.86f;
// Both the needle's length and the offset that puts its tip on the injector's origin come from
// this value.
constexpr float kNeedleReach = 2.05f;
constexpr float kSyringeScale = 1.25f;
/// From the tip towards the plunger: down the screen, out of it, and to the right.
constexpr Vec3 kNeedleDirection{-0.72f, 0.55f, -0.42f};
constexpr Color kSurround = Color::Hex(0x241A3D);
constexpr Color kSerum = Color::Hex(0xFF3B30);

// Half the height seen at this distance is distance * tan(half the angle), and 9 / 16 turns it
// into half the width. With 60 degrees and a distance of 3 that is 3 * 0.577 * 9 / 16, or about
// 0.97. The ratio is fixed, so a wider screen does not enlarge the field.
float HalfWidthAt(const Camera& camera, float distance) {
  return distance * std::tan(glm::radians(camera.Lens.fieldOfView / 2)) * 9 / 16;
}

/// Jittered points on a grid, for the tissue in the field.
Vec2 SeedOf(glm::ivec2 cell) {
  // The fraction of a large sine serves as a repeatable random number: the same square gives the
  // same point for each pixel that asks. The point stays between 0.2 and 0.8 of its square, so two
  // seeds are at least 0.4 apart.
  const float a = std::sin(cell.x * 127.1f + cell.y * 311.7f) * 43758.5f;
  const float b = std::sin(cell.x * 269.5f + cell.y * 183.3f) * 43758.5f;
  return Vec2(cell) + 0.2f + 0.6f * Vec2(a - std::floor(a), b - std::floor(b));
}

/// The distance to the nearest wall between the tissue's cells.
float TissueWall(Vec2 point) {
  // Looks through the home square and its eight neighbours for the two closest seeds. On a wall
  // both are equally far, so the result is 0, and it grows towards a seed: distances of 0.45 and
  // 0.5 give 0.05.
  const glm::ivec2 home(glm::floor(point));
  float nearest = 9, second = 9;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      const float d = glm::length(point - SeedOf(home + glm::ivec2(x, y)));
      if (d < nearest) {
        // The old nearest has to move down before it is overwritten, or the runner-up would be
        // lost.
        second = nearest;
        nearest = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
  return second - nearest;
}

// Painted whole as the game warms up, not on demand: painting it takes longer than a frame, and it first shows when
// the player looks into the microscope.
TexturePtr FieldTexture() {
  return std::make_shared<const Texture>(PaintPicture(512, [](Vec2 uv) {
    // From here the picture runs from -1 to 1 on both axes, with r = 1 at the middle of each side.
    // The tissue spans nine grid squares across it, from 5.5 to 14.5.
    const Vec2 p = (uv - 0.5f) * 2.0f;
    const float r = glm::length(p);
    const float wall = TissueWall(p * 4.5f + 10.0f);
    const Color cell = Lerp(Color::Hex(0xFFF4DC), Color::Hex(0xFFE0C0), SmoothStep(0.1f, 0.5f, wall));
    Color field = Lerp(Color::Hex(0xF6B68E), cell, SmoothStep(0.02f, 0.09f, wall));
    field = Lerp(field.Lighter(0.35f), field, SmoothStep(0.1f, kFieldEdge, r));
    // Marks of the eyepiece's scale, low in the field.
    const bool onScale = std::abs(p.y + 0.62f) < 0.008f && std::abs(p.x) < 0.4f;
    // The ticks repeat every 0.1 and are 0.012 wide, the one at the middle running from -0.005 to
    // 0.007. The limit of 0.41, a little past the line's 0.4, keeps the end ticks whole.
    const bool onTick = std::abs(p.y + 0.6f) < 0.03f && std::abs(p.x) < 0.41f && glm::fract(p.x * 10 + 0.05f) < 0.12f;
    if (onScale || onTick) field = Lerp(field, kSlate, 0.45f);
    // The lens catches the lamp along its upper left.
    const float facing = r > 0 ? std::max(0.0f, glm::dot(p / r, glm::normalize(Vec2(-1, 1)))) : 0;
    // The second step has its edges swapped and so falls as r grows: the band is full between 0.74
    // and 0.78 and gone at 0.6 and 0.84. The sixth power below keeps the glint short, as 45
    // degrees off its middle only 0.125 is left.
    const float band = SmoothStep(0.6f, 0.74f, r) * SmoothStep(0.84f, 0.78f, r);
    field = Lerp(field, kWhite, 0.55f * band * std::pow(facing, 6.0f));
    // The rim reaches kSurround at r = 0.92, before the picture's sides, so the square sheet melts
    // into the surround behind it.
    const Color rim = Lerp(kSlate.Lighter(0.25f), kSurround, SmoothStep(kFieldEdge, kFieldEdge + 0.06f, r));
    // The blend is 0.016 wide, about four of the 512 pixels, which smooths the round edge.
    return Lerp(field, rim, SmoothStep(kFieldEdge - 0.012f, kFieldEdge + 0.004f, r));
  }));
}

/// A cell lying on the slide, y towards the viewer: white, so that its material's colour is all that shows, with a
/// darker nucleus.
Shape CellBody() {
  const Shape body = Ellipsoid({0.8f, 0.42f, 0.8f}, 20)
                         .Warped([](Vec3 p) {
                           // Three wide and five narrower waves round the rim make the outline
                           // uneven, by at most 0.11 of the radius. The height is left alone.
                           const float angle = std::atan2(p.z, p.x);
                           const float bulge = 1 + 0.07f * std::sin(3 * angle + 0.6f) + 0.04f * std::sin(5 * angle);
                           return Vec3(p.x * bulge, p.y, p.z * bulge);
                         })
                         .PaintedBy([](Vec3 p) {
                           return Lerp(kWhite, Color{0.86f, 0.86f, 0.86f, 1}, SmoothStep(0.2f, 0.4f, p.y));
                         });
  const Shape nucleus =
      Ellipsoid({0.2f, 0.12f, 0.17f}, 10).Painted(Color{0.62f, 0.62f, 0.62f, 1}).Moved({-0.3f, 0.3f, 0.36f});
  const Shape specks = Ball(0.06f, 6).Painted(kWhite).Moved({0.45f, 0.28f, -0.3f}) +
                       Ball(0.045f, 6).Painted(kWhite).Moved({-0.45f, 0.28f, -0.38f});
  return body + nucleus + specks;
}

Shape CellEyes() {
  const Shape eye = Ellipsoid({0.19f, 0.1f, 0.16f}, 12).Painted(kPorcelain) +
                    Ball(0.095f, 10).Painted(kOutline).Moved({-0.03f, 0.07f, 0}) +
                    Ball(0.032f, 6).Painted(kWhite).Moved({0.02f, 0.15f, -0.03f});
  // The second eye is a shifted copy and not a mirror image, so both highlights fall on the same
  // side, as from one lamp.
  return eye.Moved({0.18f, 0.36f, 0.22f}) + eye.Moved({0.18f, 0.36f, -0.22f});
}

/// A pepper's stem on top of the cell, as the screen sees it.
Shape CellStem() {
  const Shape calyx = Ellipsoid({0.16f, 0.12f, 0.3f}, 10).Moved({0.68f, 0.22f, 0});
  const Shape stem = Tube({{0.7f, 0.25f, 0}, {0.95f, 0.3f, 0.05f}, {1.08f, 0.32f, 0.2f}}, {0.08f, 0.065f, 0.055f},
                          {.sides = 8, .steps = 3});
  return (calyx + stem).Painted(kStem);
}

Shape SadMouth() {
  // On the slide x runs up the screen, so the ends at -0.26 hang below the middle at -0.2 and the
  // mouth turns down.
  return Tube({{-0.26f, 0.38f, 0.15f}, {-0.2f, 0.41f, 0}, {-0.26f, 0.38f, -0.15f}}, {0.05f}, {.sides = 6, .steps = 3})
      .Painted(kMouth);
}

Shape HappyMouth() {
  const Shape mouth = Ellipsoid({0.13f, 0.05f, 0.2f}, 12).Painted(kMouth).Moved({-0.22f, 0.38f, 0}) +
                      Ellipsoid({0.06f, 0.03f, 0.1f}, 8).Painted(kTongue).Moved({-0.29f, 0.41f, 0});
  return mouth;
}

/// Lies along +z with the tip of the needle at `kNeedleReach`. The plunger and the medicine are apart.
Shape SyringeBody() {
  // Rods and lathes are made upright along y, and the quarter turn about x lays them along z. The
  // nose starts at 0.55, just inside the barrel's front end at 0.6.
  const Shape needle = Capsule({0, 0, 0.85f}, {0, 0, kNeedleReach}, 0.035f, 6).Painted(kSteel);
  const Shape hub = Rod(0.15f, 0.3f, 0.05f, 12).Painted(kSkyBlue).Turned({90, 0, 0}).Moved({0, 0, 0.72f});
  const Shape nose =
      Lathe({{0.38f, 0, 0, kWhite}, {0.2f, 0.2f, 0.05f}, {0, 0.22f}}, 16).Turned({90, 0, 0}).Moved({0, 0, 0.55f});
  const Shape flange = Ellipsoid({0.8f, 0.28f, 0.09f}, 14).Painted(kSkyBlue).Moved({0, 0, -1.72f});
  Shape marks;
  for (int i = 0; i < 6; ++i) marks += Box({0.06f, 0.02f, 0.02f}, 0.005f).Moved({0, 0.39f, -1.3f + 0.33f * i});
  return needle + hub + nose.Painted(kSkyBlue) + flange + marks.Painted(kSlate);
}

// Kept apart from the body because it gets a glass material; it spans z = -1.7 to 0.6.
Shape Barrel() { return Rod(0.39f, 2.3f, 0.06f, 18).Turned({90, 0, 0}).Moved({0, 0, -0.55f}); }

/// From the thumb rest at z = -0.6 to the rubber at z = 0.75.
Shape Plunger() {
  return Rod(0.36f, 0.1f, 0.04f, 16).Painted(kSkyBlue).Turned({90, 0, 0}).Moved({0, 0, -0.6f}) +
         Box({0.1f, 0.45f, 1.2f}, 0.03f).Painted(kPorcelain).Moved({0, 0, 0}) +
         Rod(0.34f, 0.16f, 0.05f, 16).Painted(kSlate, kSatin).Turned({90, 0, 0}).Moved({0, 0, 0.67f});
}

/// The medicine fills the barrel from the plunger's rubber to its nose.
class SerumLevel final : public Component {
 public:
  struct Settings {
    Ref<Node> plunger;
    Ref<Node> serum;
  };
  explicit SerumLevel(const Settings& settings) : _settings(settings) {}

 private:
  // Has to match the z at which SyringeBody places the nose, just as the 0.75 below has to match
  // the rubber's front in Plunger.
  static constexpr float kNose = 0.55f;
  void OnLateUpdate() override {
    // Pulled out, the plunger is at -2.3, the rubber at -1.55 and the serum 2.1 long; pressed in,
    // at -1.5, the rubber is at -0.75 and 1.3 is left.
    const float rubber = _settings.plunger->LocalPosition().z + 0.75f;
    _settings.serum->SetLocalPosition({0, 0, rubber});
    // The serum's mesh is one unit long and starts at z = 0, so its z scale is its length. The
    // floor of 0.01 keeps it from collapsing or turning inside out should the rubber reach the
    // nose.
    _settings.serum->SetLocalScale({1, 1, std::max(0.01f, kNose - rubber)});
  }
  Settings _settings;
};

Node& AddInjectorModel(Node& slide, MicroscopeSearchInputManager& input) {
  Node& injector = slide.AddChild("Injector", {.position = {kInjectorStart.x, 0, kInjectorStart.y}});
  Node& syringe = injector.AddChild("Syringe", {.scale = Vec3(kSyringeScale)});
  const Vec3 towardsTip = -glm::normalize(kNeedleDirection);
  syringe.SetLocalRotation(LookRotation(towardsTip, kUp));
  // Draws the syringe back by its scaled reach, 2.05 * 1.25 = 2.5625, so that the tip lies on the
  // injector's origin. The trigger sphere and the flame sit there, and the controller moves that
  // node.
  syringe.SetLocalPosition(-towardsTip * kNeedleReach * kSyringeScale);
  AddModel(syringe, "Body", CachedMesh(SyringeBody), {}, {.glow = 0.1f});
  Node& plunger =
      AddModel(syringe, "Plunger", CachedMesh(Plunger), {.position = {0, 0, InjectorBehaviour::kPulledOut}});
  Node& serum = AddTrim(syringe, "Serum", CachedMesh([] {
                          return Rod(0.33f, 1, 0, 14).Turned({90, 0, 0}).Moved({0, 0, 0.5f});
                        }),
                        {}, {.color = kSerum, .glow = 0.45f});
  AddTrim(syringe, "Barrel", CachedMesh(Barrel), {}, Glass(Color::Hex(0xE8FAFF), 0.35f));
  syringe.Add<SerumLevel>({.plunger = plunger, .serum = serum});

  ParticleEmitter& glow = AddFlame(injector, {.euler = kPointingUp, .scale = 0.9f, .reach = 0.35f});
  // No flame until InjectorBehaviour raises the rate on entering a cell.
  glow.Options.rate = 0;
  injector.Add<SphereCollider>({.radius = 0.22f, .trigger = true});
  injector.Add<InjectorBehaviour>({.injectHead = plunger, .fireParticle = glow});
  // The squash plays on the syringe, below the injector, so the trigger sphere keeps its size.
  input.OnSelected.Connect(syringe, [&syringe] { Squash(syringe, 0.12f, 0.3f); });
  return injector;
}

/// Shakes when the needle goes in, and cheers up when it is healed.
class CellFace final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<Node> wobbler;
    Ref<Node> sad;
    Ref<Node> happy;
    Ref<Node> burstParent;
  };
  explicit CellFace(const Settings& settings) : _settings(settings) {}

 private:
  // Needs a SickPepperCell on the same node, which AddCell adds first.
  void OnStart() override { GetNode().Get<SickPepperCell>().OnHealFinished.Connect(this, &CellFace::Cheer); }
  void OnTriggerEnter(Collider&) override {
    if (!GetNode().Get<SickPepperCell>().HealFinished) Wobble(*_settings.wobbler, 10, 0.5f, kRight);
  }
  void Cheer() {
    _settings.sad->SetActive(false);
    PopIn(*_settings.happy);
    Squash(*_settings.wobbler, 0.3f, 0.5f);
    const Vec3 at = GetNode().Position();
    // The bursts hang on the slide and not on the cell, so its squash and bobbing do not drag them
    // along.
    PopRing(*_settings.burstParent, at, kYellow, {.scale = 0.25f});
    BurstHearts(*_settings.burstParent, at, {.scale = 0.25f, .direction = GetNode().Parent()->Up()});
  }
  Settings _settings;
};

// Three nested nodes share the motion: the place holds the position, the size and the bobbing, the
// wobbler takes the shakes and squashes, and the cell carries the mesh, the trigger and the
// healing. This way no animation overwrites another's transform.
SickPepperCell& AddCell(Node& slide, const CellSpot& spot, int index) {
  Node& place = slide.AddChild(
      "CellPlace",
      {.position = {spot.place.x, 0, spot.place.y}, .euler = {0, 47.0f * index, 0}, .scale = Vec3(spot.size)});
  place.Add<Bob>({.distance = 0.12f, .period = 2.4f + 0.3f * index, .axis = kRight});
  Node& wobbler = place.AddChild("Wobbler");
  Node& cell = AddModel(wobbler, "Cell", CachedMesh(CellBody), {}, {.color = SickPepperCell::kSick, .gloss = 0.9f});
  // At size 1 the needle's sphere touches this one at 0.62 + 0.22 = 0.84 from the middle, about
  // where the body's uneven edge of 0.8 begins.
  cell.Add<SphereCollider>({.radius = 0.62f, .trigger = true});
  auto& sick = cell.Add<SickPepperCell>();
  // Undoes the turn of the place, which makes copies of one mesh look different, so that each face
  // stays upright: for index 2 the body turns by 94 degrees and the face by -94.
  Node& face = cell.AddChild("Face", {.euler = {0, -47.0f * index, 0}});
  AddTrim(face, "Eyes", CachedMesh(CellEyes));
  AddTrim(face, "Stem", CachedMesh(CellStem));
  Node& sad = AddTrim(face, "Sad", CachedMesh(SadMouth));
  Node& happy = AddTrim(face, "Happy", CachedMesh(HappyMouth), {.active = false});
  cell.Add<CellFace>({.wobbler = wobbler, .sad = sad, .happy = happy, .burstParent = slide});
  return sick;
}

}  // namespace

MicroscopeView AddMicroscopeView(Camera& camera, MicroscopeSearchInputManager& input, std::span<const CellSpot> cells) {
  const float halfWidth = HalfWidthAt(camera, kViewDistance);
  const float fieldRadius = halfWidth * kFieldShare;
  // One slide unit in the camera's units: a half width of 1 gives a field radius of 0.9 and a
  // scale of 0.9 / 4.2, about 0.214.
  const float slideScale = fieldRadius / kFieldRadius;

  Node& container = camera.GetNode().AddChild("MicroscopeView", {.position = {0, 0, kViewDistance}, .active = false});
  AddTrim(container, "Surround", CachedMesh([] {
            return Sheet({8, 12});
          }),
          {.position = {0, 0, 0.1f}}, {.color = kSurround, .lit = false});
  // The painted edge lies at kFieldEdge of half the picture, so the sheet is enlarged by its
  // inverse to bring that edge out to fieldRadius.
  AddTrim(container, "Field", CachedMesh([] {
            return Sheet({1, 1});
          }),
          {.scale = Vec3(2 * fieldRadius / kFieldEdge)}, {.texture = Cached(FieldTexture), .lit = false});

  // The eyepiece's barrel, round the field.
  AddModel(container, "Rim", CachedMesh([] {
             return Torus(1, 0.05f, 48, 10).Painted(kSlate, kGlossy).Turned({90, 0, 0});
           }),
           {.position = {0, 0, -0.02f}, .scale = Vec3(fieldRadius * 1.02f)});

  Node& slide = container.AddChild("Slide", {.position = {0, 0, -0.12f}, .scale = Vec3(slideScale)});
  // Points the slide's z to the left of the screen and its y at the viewer, which leaves x running
  // up, the axes that CellSpot and the face parts rely on.
  slide.SetLocalRotation(LookRotation({-1, 0, 0}, {0, 0, -1}));

  MicroscopeView view{.container = container};
  // The cells keep the order of the spots, and the index varies each one's turn and bobbing.
  for (size_t i = 0; i < cells.size(); ++i) view.cells.emplace_back(AddCell(slide, cells[i], static_cast<int>(i)));

  Node& injector = AddInjectorModel(slide, input);
  // Slide units for one unit of screen width. The half width cancels out, so a drag across the
  // whole screen is worth 2 * 4.2 / 0.9, about 9.33 slide units, whatever the lens.
  const float screenUnit = 2 * halfWidth / Screen::kWidth / slideScale;
  view.injector = injector.Add<InjectorController>({.inputManager = input,
                                                    .targetPosWithoutLerp = slide.AddChild("InjectorTarget"),
                                                    .model = injector,
                                                    .controlLerpSensitivity = 9,
                                                    .stepSize = screenUnit,
                                                    .range = {{-kReach, -kReach}, {kReach, kReach}}});
  return view;
}

}  // namespace zestivo::microscope_search
