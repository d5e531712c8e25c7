/*
 * Acts out a character's mood at each late update. `ActMood` picks the mood and eases `_pose`
 * towards its target, `MoveGaze` turns the eyes, and the `Show` methods then write the result to
 * the nodes and emitters, so they must come last. A daydream chosen by `Blink` steers the gaze
 * from the next update on.
 */
#include "game/art/characters/eater.h"

#include "game/art/characters/head.h"

namespace zestivo::art {
namespace {

constexpr Vec3 kNeck{0, -0.55f, 0.1f};
constexpr Vec3 kEyeRadii{0.255f, 0.29f, 0.17f};
constexpr float kBlinkSeconds = 0.16f;

void Flush(Node& part, Color color) { part.Get<MeshRenderer>().Materials[0].color = color; }

}  // namespace

void Eater::React(Mood mood, float seconds) {
  _reaction = mood;
  _reactionLeft = seconds;
  _sinceJolt = 0;
}

void Eater::OnLateUpdate() {
  const float seconds = std::min(Time::Delta(_settings.timeline), Time::kMaxDelta);
  ActMood(seconds);
  MoveGaze(seconds);
  ShowFace(Blink(seconds));
  ShowBody();
  ShowFumes();
}

void Eater::ActMood(float seconds) {
  // Tested before the time is taken off, so even a very short reaction is acted for one update. An
  // infinite one stays infinite.
  const Mood mood = _reactionLeft > 0 ? _reaction : _mood;
  _reactionLeft -= seconds;
  _sinceJolt += seconds;
  // `std::exchange` gives the previous mood, so the clock restarts only on a change; a reaction in
  // the mood already acted carries its motion on.
  _actedTime = std::exchange(_acted, mood) == mood ? _actedTime + seconds : 0;
  _pose = Mix(_pose, PoseFor(mood, _actedTime), Damp(20, seconds));
}

void Eater::MoveGaze(float seconds) {
  Vec2 wanted = _daydream;
  if (_watched) {
    // Undoes the chin's tilt, so the angles are relative to the tilted face. Forward is -z: a
    // target at (-1, 0, -1) is 45 degrees to the side, and the eyes take 0.6 of that, 27, just
    // inside the limit of 28.
    const Vec3 to = FromEuler({-_settings.chinUp, 0, 0}) * GetNode().ToLocal(_watched->Position());
    wanted = {Degrees(std::atan2(to.y, std::hypot(to.x, to.z))), Degrees(std::atan2(-to.x, -to.z))};
  }
  _gaze = Lerp(_gaze, glm::clamp(wanted * 0.6f, Vec2(-20, -28), Vec2(20, 28)), Damp(14, seconds));
}

float Eater::Blink(float seconds) {
  _untilBlink -= seconds;
  // Below zero the timer runs through the blink itself: at -0.08 the sine is 1 and the eyes are
  // shut. Drawing a new wait past -0.16 keeps the sine from turning negative.
  if (_untilBlink < -kBlinkSeconds) {
    _untilBlink = _whims.Range(1.4f, 3.8f);
    _daydream = _whims.InCircle() * Vec2(10, 22);
  }
  return _untilBlink < 0 ? std::sin(-_untilBlink / kBlinkSeconds * kPi) : 0;
}

void Eater::ShowFace(float blink) {
  auto& face = _head->Get<MeshRenderer>();
  const auto shape = [&](FaceShape which, float weight) { face.SetBlendWeight(static_cast<int>(which), weight); };
  shape(FaceShape::Grin, _pose.grin);
  shape(FaceShape::Gape, _pose.gape);
  shape(FaceShape::Frown, _pose.frown);
  shape(FaceShape::Puff, _pose.puff);
  shape(FaceShape::TongueOut, _pose.tongueOut);
  Flush(*_head, _pose.flush);

  // 82 degrees is open and 0 shut. A lid posed at 0.6 rests at 32.8, and a blink closes only what
  // is left.
  const float upperLid = Lerp(82.0f, 0.0f, Lerp(_pose.upperLid, 1.0f, blink));
  const float lowerLid = Lerp(-85.0f, 0.0f, std::max(_pose.lowerLid, blink));
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1 : 1;
    const Eye& eye = _eyes[i];
    eye.socket->SetLocalScale(kEyeRadii * _pose.eyeSize);
    eye.ball->SetLocalEuler({_gaze.x, _gaze.y + 13 * side, 0});
    eye.upperLid->SetLocalRotation(AngleAxis(0.8f * _pose.browAnger * side, kForward) * AngleAxis(upperLid, kRight));
    eye.lowerLid->SetLocalEuler({lowerLid, 0, 180});
    Flush(*eye.upperLid, _pose.flush);
    Flush(*eye.lowerLid, _pose.flush);
    eye.brow->SetLocalPosition({0.35f * side, 0.63f + _pose.browHeight, -0.69f + 0.8f * _pose.browHeight});
    eye.brow->SetLocalEuler({20, -20 * side, (_pose.browAnger - 4) * side});
  }
}

void Eater::ShowBody() {
  // The jolt is a fading sine that begins with a squash of about 0.13 after 0.06 seconds.
  // `_sinceJolt` starts at 10, where it has died away.
  const float stretch = _pose.stretch - 0.2f * std::exp(-7 * _sinceJolt) * std::sin(22 * _sinceJolt);
  const Quat turn = FromEuler(_pose.headEuler + Vec3(_settings.chinUp + 0.15f * _gaze.x, 0.45f * _gaze.y, 0));
  _head->SetLocalRotation(turn);
  // Moves the head so that it turns about the neck and not its own centre. Unturned, a stretch of
  // 0.1 lifts it by 0.055.
  _head->SetLocalPosition(kNeck - turn * kNeck * (1 + stretch));
  _head->SetLocalScale({1 - stretch * 0.7f, 1 + stretch, 1 - stretch * 0.7f});
  _figure->SetLocalPosition(kUp * _pose.hop);

  // Ends at the first arm without a hand, since a head alone has none.
  for (int i = 0; i < 2 && _arms[i].hand; ++i) {
    const Vec3 hand = i == 0 ? _pose.leftHand : _pose.rightHand;
    const Vec3 reach = hand - _arms[i].sleeve->LocalPosition();
    _arms[i].hand->SetLocalPosition(hand);
    _arms[i].hand->SetLocalEuler({0.7f * _settings.chinUp, 0, -5 * hand.x});
    _arms[i].sleeve->SetLocalRotation(LookRotation(reach));
    _arms[i].sleeve->SetLocalScale({1, 1, glm::length(reach)});
  }
}

void Eater::ShowFumes() {
  // Follows the acted mood, so a passing reaction lights the flame too.
  _flame->SetEmitting(_acted == Mood::OnFire);
  for (const auto& steam : _earSteam) steam->SetEmitting(_acted == Mood::OnFire || _acted == Mood::Angry);
}

}  // namespace zestivo::art
