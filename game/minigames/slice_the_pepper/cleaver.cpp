/*
 * Dresses up the knife's movement and holds back the player's release. `Press` starts a stroke at
 * once, while `Release` only sets a flag that `OnLateUpdate` acts on when the knife is down. A cut
 * reaches `Splash` through the slicer's signal, which adds the juice and throws the loose half.
 */
#include "game/minigames/slice_the_pepper/cleaver.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/minigames/slice_the_pepper/kitchen.h"

namespace zestivo::slice_the_pepper {

Cleaver::Cleaver(const Settings& settings) : _knife(settings.knife), _model(settings.model), _stage(settings.stage) {
  _knife->SliceHandler->Sliced.Connect(this, &Cleaver::Splash);
}

void Cleaver::Press() {
  _chopping = true;
  _released = false;
  _knife->OnClick();
}

void Cleaver::OnLateUpdate() {
  const Node& knife = _knife->GetNode();
  // This is 1 at the rest height and 0 at the hold height. The offset goes by its square and the
  // tilt does not: at 0.5 the model is 0.35 units aside instead of 1.4, but still tilted by half.
  const float raised = InverseLerp(KnifeController::kHoldHeight, kKnifeRestHeight, knife.LocalPosition().y);
  const float hover = std::sin(static_cast<float>(Time::Now()) * 3.2f);
  // It waits off to the side with its handle up, clear of the view, and swings level as it comes down.
  _model->SetLocalPosition(Vec3(-1.4f, 0.25f + 0.06f * hover, 0) * raised * raised);
  _model->SetLocalEuler({14 * raised, 180, (30 + 2.5f * hover) * raised});

  const bool down = raised == 0;
  // `_landed` holds the previous frame's state, so the thud plays once per landing and not on
  // every frame spent down.
  if (down && !_landed) {
    art::Squash(*_model, 0.14f, 0.3f);
    art::PopRing(*_stage, knife.Position(), kWhite, {.scale = 0.9f});
  }
  if (_chopping && _released && down) {
    _chopping = false;
    _knife->OnReleased();
  }
  _landed = down;
}

void Cleaver::Splash(const CutResult& cut) {
  // The juice takes its tint from the mesh's first vertex, so the lower half needs at least one.
  const Color skin = cut.lower.Get<MeshRenderer>().GetMesh()->Data().vertices.front().color.ToColor();
  const Vec3 point(cut.whole.Position().x, 0.5f, kKnifeZ);
  for (const float side : {-1.0f, 1.0f}) {
    art::SplashJuice(*_stage, point, Lerp(skin, art::kFlesh, 0.35f), {.direction = {side, 1.2f, 0.3f}});
  }
  art::ScatterSeeds(*_stage, point, {.scale = 1.1f});

  // The loose half flips onto its back, flesh towards the player.
  auto& loose = cut.lower.Get<RigidBody>();
  loose.AddForce({Random().Range(-0.6f, 0.6f), 2.4f, -0.3f}, ForceMode::VelocityChange);
  loose.SetAngularVelocity({-1.2f, Random().Range(-1, 1), Random().Range(-5, 5)});
}

}  // namespace zestivo::slice_the_pepper
