/*
 * Puts the whole scene together and offers it as a template whose build callback is Build. Build
 * makes the bench, the button, the patient and the microscope view first, since the scenario
 * controller, the scientist and the tutorial are given references to them. From then on the parts
 * talk through signals: the button's press and the input's drag move the tutorial on, and the
 * game's score sets off the celebration. The warm-up rehearses the same Build, so it follows
 * changes made there.
 */
#include "game/minigames/microscope_search/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/canvas.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/framework/stacking.h"
#include "game/minigames/microscope_search/lab.h"
#include "game/minigames/microscope_search/microscope_search_minigame_manager.h"
#include "game/minigames/microscope_search/microscope_search_scenario_controller.h"
#include "game/minigames/microscope_search/microscope_view.h"
#include "game/minigames/microscope_search/patient.h"
#include "game/minigames/microscope_search/scientist.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::microscope_search {
namespace {

using namespace art;

constexpr Shot kShot{.from = {0, 7.6f, -11.6f}, .at = {0, 2.3f, 0.6f}, .fieldOfView = 40};
constexpr Vec3 kButtonPlace{1.0f, 0, -2.35f};
/// The button is modelled large, so that its cap sinks by 3.
constexpr float kButtonScale = 0.09f;
// Also places the finish sparkles, which hang 1.2 above this point.
constexpr Vec3 kPatientPlace{-1.3f, 0, -1.75f};
constexpr Color kFade = Color::Hex(0x1B1433);

/// Scattered over the field, one in the middle, and each within the needle's reach.
constexpr CellSpot kCells[] = {
    {{2.05f, 1.35f}, 1.05f}, {{1.3f, -1.95f}, 0.9f},    {{-0.2f, 0.55f}, 1.15f},
    {{-2.2f, 2.05f}, 0.95f}, {{-1.55f, -0.95f}, 0.85f},
};

constexpr EaterLook kScientistLook{.skin = kSkin,
                                   .hair = Hair::Curly,
                                   .hairColor = Color::Hex(0xECE6F5),
                                   .glasses = true,
                                   .shirt = kPorcelain,
                                   .scarf = kSkyBlue};

// Modelled standing on y = 0: the body is 4.5 high and centred at 2.25. Pairing gives two bolts,
// and the copy flipped in z gives the other two corners.
Shape ButtonConsole() {
  const Shape body = Box({16, 4.5f, 12}, 1.6f, 2).Painted(kSlate, kSatin).Moved({0, 2.25f, 0});
  const Shape plate = Box({13.5f, 0.8f, 9.5f}, 0.35f, 2).Painted(kYellow).Moved({0, 4.5f, 0});
  const Shape collar = Lathe({{6, 0, 0, kPorcelain}, {6.2f, 1.2f, 0.4f}, {4.9f, 1.3f, 0.3f}, {4.8f, 0}}, 28);
  const Shape bolts = Ball(0.55f, 8).Painted(kSteel).Moved({5.9f, 4.9f, 3.9f}).Paired();
  return body + plate + bolts + bolts.Scaled({1, 1, -1}) + collar.Moved({0, 4.7f, 0});
}

// The skirt reaches 3 below the origin, as far as the cap sinks, so no gap shows under the raised
// cap. Pressed, its top goes from 3.2 to 0.2. The radius of 4.6 leaves 0.2 of play inside the
// collar's 4.8.
Shape ButtonCap() {
  return Lathe({{4.6f, -3, 0, Color::Hex(0xB81E1E)}, {4.6f, 0.8f, 0, kRed}, {4.5f, 2.2f, 1.4f}, {0, 3.2f}}, 28);
}

RedButton& AddRedButton(Node& set) {
  Node& button =
      set.AddChild("RedButton", {.position = kButtonPlace, .euler = {0, -8, 0}, .scale = Vec3(kButtonScale)});
  AddModel(button, "Console", CachedMesh(ButtonConsole));
  // RedButton moves the cap to local heights 0 and -3, so the cap needs a parent that already
  // stands at the right height. Put straight on the button, it would rise to the floor of the
  // console instead.
  Node& mount = button.AddChild("CapMount", {.position = {0, 5.3f, 0}});
  Node& cap = AddModel(mount, "Cap", CachedMesh(ButtonCap), {}, {.glow = 0.1f});
  button.Add<BoxCollider>({.size = {18, 12, 15}, .center = {0, 5, 0}});
  auto& rules = button.Add<RedButton>(cap);

  // A glow that beckons until the button is pressed.
  Node& halo = AddTrim(mount, "Halo", CachedMesh([] { return Torus(5.6f, 0.5f, 32, 6); }), {.position = {0, 0.3f, 0}},
                       {.color = kYellow.Lighter(0.4f).WithAlpha(0.8f), .glow = 1, .blend = Blend::Alpha});
  // The halo hangs beside the cap, not under it, so it does not sink with the press, and the
  // button's cancelling of the cap's tweens leaves this pulse alone.
  Tween::Scale(halo, 1.18f, 0.55f).Eased(Ease::InOutSine).PingPong();
  rules.OnPressed.Connect(halo, [&halo] { PopOut(halo); });
  return rules;
}

Node& AddFinishParticle(Node& set) {
  Node& node = set.AddChild("FinishParticle", {.position = kPatientPlace + kUp * 1.2f, .active = false});
  AddSparkles(node, {.scale = 1.3f, .reach = 1.6f}).Options.rate = 28;
  return node;
}

Image& AddOverlay(Node& canvas) {
  return AddImage(canvas, "Overlay", {.anchor = Anchor::kFill}, {.tint = kFade.WithAlpha(0)});
}

// Phase 0 taps the button, so its start and end are the same node; phase 1 drags from the injector
// to the first cell. The view must hold at least one cell, because front() on an empty vector is
// undefined. The view is read only during this call, while the tutorial and its signals live on.
void AddTutorial(MiniGameManager& game, Camera& camera, RedButton& button, const MicroscopeView& view,
                 MicroscopeSearchInputManager& input) {
  Node& node = game.GetNode().AddChild("Tutorial");
  const HandMovementDataWithTransforms press{.renderingCamera = camera,
                                             .handActionType = HandActionTypes::Click,
                                             .fromObject = button.GetNode(),
                                             .toObject = button.GetNode(),
                                             .loopType = LoopTypes::Normal,
                                             .time = 0.8f};
  const HandMovementDataWithTransforms drag{.renderingCamera = camera,
                                            .handActionType = HandActionTypes::Drag,
                                            .fromObject = view.injector->GetNode(),
                                            .toObject = view.cells.front()->GetNode(),
                                            .loopType = LoopTypes::Normal,
                                            .time = 0.9f};
  auto& tutorial = node.Add<EasyTutorialHandler>({.tutorialPhases = {press, drag}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.3f); });
  // The tap hint is finished before the drag hint is asked for. The delay is the view's fade-in
  // plus 0.3 s, so the hand does not point at cells that are still fading in.
  button.OnPressed.Connect(tutorial, [&tutorial] {
    tutorial.Finish();
    tutorial.ShowTutorial(1, MicroscopeViewScenario::kFadeIn + 0.3f);
  });
  input.OnDrag.Connect(tutorial, &EasyTutorialHandler::Finish);
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set");
  Camera& camera = AddCamera(set, kShot);
  AddLab(set);
  Node& microscope = AddMicroscope(set);
  RedButton& button = AddRedButton(set);
  const Patient patient = AddPatient(set, kPatientPlace);

  auto& input = AddDragToolInput(root);
  // Starts off, so that drags do not reach the injector while the bench is on show. The same input
  // goes to the scenario controller below, together with the view it belongs to.
  input.GetNode().SetActive(false);
  const MicroscopeView view = AddMicroscopeView(camera, input, kCells);

  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  // The sparkles and the overlay are created while this list is filled in. Both start unseen, the
  // one inactive and the other with alpha 0.
  root.Add<MicroscopeSearchScenarioController>(MicroscopeSearchScenarioController::Settings{
      .redButton = button,
      .finishParticle = AddFinishParticle(set),
      .faceAnimation = patient.faceAnimation,
      .sickPepperCells = view.cells,
      .view = {.Container = view.container, .Overlay = AddOverlay(canvas), .InputManager = input}});

  auto& eater = AddEater(set, {.look = kScientistLook, .chinUp = 10},
                         {.position = {-0.85f, 3.05f, 2.3f}, .euler = {0, 10, 0}, .scale = Vec3(1.05f)});
  set.Add<Scientist>(Scientist::Settings{.eater = eater,
                                         .button = button,
                                         .cells = view.cells,
                                         .eyepiece = microscope.AddChild("Eyepiece", {.position = kEyepiece}),
                                         .patient = patient.node});

  auto& game = root.Add<MicroscopeSearchMinigameManager>({.camera = camera, .canvas = canvas.Get<Canvas>()});
  // Score and feedback type are ignored, so any Scored signal brings the celebration.
  game.Scored.Connect(camera, [&camera](int, FeedbackType) { CelebrateWin(camera); });
  AddTutorial(game, camera, button, view, input);
  return game;
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::MicroscopeSearch,
          .name = "MicroscopeSearch",
          .lighting = LabLight(),
          .build = Build,
          .warmUp = [] { Rehearse(Build); }};
}

}  // namespace zestivo::microscope_search
