/*
 * Assembles an eater's node tree and starts it in its opening pose. AddEater makes the figure
 * first, hangs head and body on it, and calls ShowFace and ShowBody once the parts and the pose
 * exist. AddCues then lets animation triggers set the moods through React.
 */
#include "game/art/characters/eater.h"
#include "game/art/characters/head.h"
#include "game/art/characters/outfit.h"
#include "game/art/effects/streams.h"

namespace zestivo::art {

void Eater::BuildHead() {
  const EaterLook& look = _settings.look;
  _head = AddModel(*_figure, "Head", HeadMesh(look.skin));
  _mouth = _head->AddChild("Mouth", {.position = {0, -0.48f, -0.78f}, .euler = {10, 180, 0}});
  _flame = AddFlame(*_mouth, {.euler = {42, 0, 0}, .scale = 0.9f, .on = false, .timeline = _settings.timeline});
  // A bald eater without hat, moustache or glasses gives an empty mesh, and then no node is made.
  if (const MeshPtr headwear = HeadwearMesh(look); !headwear->Data().vertices.empty()) {
    AddModel(*_head, "Headwear", headwear);
  }
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1 : 1;
    Node& socket = _head->AddChild("Eye", {.position = {0.34f * side, 0.28f, -0.75f}, .euler = {6, -14 * side, 0}});
    // The brow hangs on the head and not in the socket, so turning the socket leaves it alone.
    _eyes[i] = {.socket = socket,
                .ball = AddTrim(socket, "Ball", EyeMesh(look.iris), {}, {.glow = 0.55f}),
                .upperLid = AddTrim(socket, "UpperLid", EyelidMesh(look.skin)),
                .lowerLid = AddTrim(socket, "LowerLid", EyelidMesh(look.skin)),
                .brow = AddTrim(*_head, "Brow", BrowMesh(look.hairColor))};
    _earSteam[i] = AddSteam(*_head, {.position = {1.1f * side, 0.05f, 0},
                                     .euler = {-25, 90 * side, 0},
                                     .scale = 0.7f,
                                     .reach = 0.6f,
                                     .on = false,
                                     .timeline = _settings.timeline});
  }
  // A face must read at a glance, so no hat darkens it.
  for (MeshRenderer* part : _head->FindAllInTree<MeshRenderer>()) part->ReceivesShadow = false;
}

void Eater::BuildBody() {
  const EaterLook& look = _settings.look;
  // _arms stays unfilled here, so code that moves arms must allow for a head-only eater.
  if (look.build == Build::HeadOnly) return;
  AddModel(*_figure, "Body", BodyMesh(look));
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1 : 1;
    Node& hand = _figure->AddChild("Hand");
    // The mesh is a right fist; a side of -1 mirrors it into the left one.
    AddTrim(hand, "Fist", FistMesh(look.skin), {.scale = {side, 1, 1}});
    _arms[i] = {AddModel(*_figure, "Sleeve", SleeveMesh(look.shirt), {.position = {0.82f * side, -1.42f, 0}}), hand};
  }
}

Eater& AddEater(Node& parent, const Eater::Settings& settings, const NodeSettings& placement) {
  Node& node = parent.AddChild("Eater", placement);
  Eater& eater = node.Add<Eater>(settings);
  eater._figure = node.AddChild("Figure");
  eater.BuildHead();
  eater.BuildBody();
  // Neighbours should not blink and sway in step.
  eater._whims = RandomStream(node.SiblingIndex() + std::lround(node.Position().x * 100));
  // Starts up to 5 seconds into the mood. The same place gives the same start: sibling 2 at x =
  // 1.5 seeds with 2 + 150 = 152.
  eater._actedTime = eater._whims.Range(0, 5);
  eater._pose = PoseFor(settings.mood, eater._actedTime);
  eater.ShowFace(0);
  eater.ShowBody();
  return eater;
}

Animator& AddCues(Eater& eater, const std::vector<Cue>& cues) {
  auto& animator = eater.GetNode().Add<Animator>();
  animator.AddState("Idle");
  for (const Cue& cue : cues) {
    // An endless cue gets a clip of length 0 and no way back to Idle, so it stays until another
    // trigger fires.
    const bool holds = cue.seconds == kInfinity;
    AnimatorState& state = animator.AddState(cue.trigger, Clip(holds ? 0 : cue.seconds));
    if (!holds) state.Then("Idle");
    animator.AnyState().OnTrigger(cue.trigger, cue.trigger);
    // The signal passes the name of the entered state, so each handler picks out its own. The cue
    // is copied because the caller's list may be gone by then.
    animator.StateEntered.Connect(eater, [&eater, cue](const std::string& entered) {
      if (entered == cue.trigger) eater.React(cue.mood, cue.seconds);
    });
  }
  return animator;
}

}  // namespace zestivo::art
