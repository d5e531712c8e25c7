#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "game/art/characters/eater.h"

namespace zestivo::eating_contest {

/// One contestant of the eater family.
struct ContestantLook {
  art::EaterLook eater;
  /// Degrees. Under a high camera, use most of its pitch, so that the mouth shows.
  float chinUp = 0;
};

/// A contestant, driven through the triggers of its face animator. Each operation sets the trigger of its name; the
/// eating cues and the combo break return to "Idle" when they end, and "Finish" is held.
class CharacterController final : public Component {
 public:
  static constexpr std::string_view kEating1 = "Eating1";
  static constexpr std::string_view kEating2 = "Eating2";
  static constexpr std::string_view kEating3 = "Eating3";
  static constexpr std::string_view kEating4 = "Eating4";
  static constexpr std::string_view kIdle = "Idle";
  static constexpr std::string_view kComboBreak = "ComboBreak";
  static constexpr std::string_view kFinish = "Finish";

  struct Settings {
    Ref<Animator> faceAnimator;
    Ref<art::Eater> eater;
  };

  explicit CharacterController(Settings settings) : _faceAnimator(settings.faceAnimator), _eater(settings.eater) {}

  /// The eating cues, from a first bite to the fourth of a combo.
  void Eating1() { _faceAnimator->SetTrigger(kEating1); }
  void Eating2() { _faceAnimator->SetTrigger(kEating2); }
  void Eating3() { _faceAnimator->SetTrigger(kEating3); }
  void Eating4() { _faceAnimator->SetTrigger(kEating4); }
  void Idle() { _faceAnimator->SetTrigger(kIdle); }
  void ComboBreak() { _faceAnimator->SetTrigger(kComboBreak); }
  void Finish() { _faceAnimator->SetTrigger(kFinish); }

  Animator& FaceAnimator() const { return *_faceAnimator; }
  art::Eater& Eater() const { return *_eater; }

 private:
  Ref<Animator> _faceAnimator;
  Ref<art::Eater> _eater;
};

/// Seats a contestant under `parent`: its head is centred on the node, about 1 in radius, and faces -z. The animator
/// and the controller sit on the returned node, and the clips move the eater within it.
Ref<CharacterController> AddContestant(Node& parent, const ContestantLook& look, const NodeSettings& placement = {});

}  // namespace zestivo::eating_contest
