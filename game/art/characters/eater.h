#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/particle_emitter.h"
#include "engine/core/random.h"
#include "game/art/characters/eater_look.h"
#include "game/art/characters/eater_pose.h"
#include "game/art/model.h"

namespace zestivo::art {

enum class Side { Left, Right };

/// A big-headed character who blinks, watches the food and acts its moods. The head is centred on the node, about 1 in
/// radius, and faces -z. About 9,000 triangles in ten draws.
class Eater final : public Component {
 public:
  struct Settings {
    EaterLook look;
    Mood mood = Mood::Idle;
    float chinUp = 0;  ///< Degrees. Under a high camera, use most of its pitch, so that the mouth shows.
    Timeline timeline = Timeline::Game;
  };

  /// The mood that it returns to after a reaction.
  void SetMood(Mood mood) { _mood = mood; }
  /// Acts another mood for a while, starting with a jolt.
  void React(Mood mood, float seconds);
  /// The eyes follow the node, and the head a little. With none, they wander.
  void Watch(Ref<Node> target) { _watched = target; }

  Node& Head() const { return *_head; }
  /// Between the lips, with +z pointing out of the mouth.
  Node& Mouth() const { return *_mouth; }
  /// As seen from the front. What it holds is gripped along y. Not for `Build::HeadOnly`.
  Node& Hand(Side side) const { return *_arms[static_cast<int>(side)].hand; }

  explicit Eater(const Settings& settings) : _settings(settings), _mood(settings.mood), _acted(settings.mood) {}

 private:
  friend Eater& AddEater(Node& parent, const Settings& settings, const NodeSettings& placement);

  struct Eye {
    Ref<Node> socket, ball, upperLid, lowerLid, brow;
  };
  struct Arm {
    Ref<Node> sleeve, hand;
  };

  void BuildHead();
  void BuildBody();

  void OnLateUpdate() override;
  void ActMood(float seconds);
  void MoveGaze(float seconds);
  float Blink(float seconds);
  void ShowFace(float blink);
  void ShowBody();
  void ShowFumes();

  Settings _settings;
  Ref<Node> _figure, _head, _mouth, _watched;
  std::array<Eye, 2> _eyes;
  std::array<Arm, 2> _arms;
  Ref<ParticleEmitter> _flame;
  std::array<Ref<ParticleEmitter>, 2> _earSteam;

  Mood _mood;
  Mood _reaction = Mood::Idle;
  float _reactionLeft = 0;
  float _sinceJolt = 10;
  Mood _acted;
  float _actedTime = 0;
  EaterPose _pose;
  Vec2 _gaze;  ///< Degrees up and to the side.
  Vec2 _daydream;
  float _untilBlink = 1;
  RandomStream _whims;
};

Eater& AddEater(Node& parent, const Eater::Settings& settings = {}, const NodeSettings& placement = {});

/// An animator trigger, and the state of the same name in which the eater acts a mood.
struct Cue {
  std::string trigger;
  Mood mood = Mood::Chewing;
  float seconds = 1;  ///< `kInfinity` holds the mood until another cue.
};

/// For rules that drive a character through an animator. It rests in the state "Idle".
Animator& AddCues(Eater& eater, const std::vector<Cue>& cues);

}  // namespace zestivo::art
