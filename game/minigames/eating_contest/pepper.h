#pragma once

#include <span>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/art/food/peppers.h"

namespace zestivo::eating_contest {

/// The side of a pair that the eater wants. `None` stands for a pair whose time ran out before a choice.
enum class TrueDirection { LeftSide, RightSide, None };

/// One kind of pepper of the contest: how it sits in the queue, and its picture on the flow panel.
class Pepper {
 public:
  Pepper(int id, art::PepperLook look, float size, float yaw) : _id(id), _look(look), _size(size), _yaw(yaw) {}

  int ID() const { return _id; }
  const art::PepperLook& Look() const { return _look; }
  /// A render of the model, made on first use and kept.
  const zestivo::Sprite& Sprite() const;
  /// A new child of `parent` with the model resting on it.
  Node& Model(Node& parent) const;

 private:
  int _id;
  art::PepperLook _look;
  float _size;
  float _yaw;
};

/// On each pepper object of the queue: which pepper it is.
class QueuedPepper final : public Component {
 public:
  explicit QueuedPepper(const eating_contest::Pepper& pepper) : _pepper(&pepper) {}

  const eating_contest::Pepper& Pepper() const { return *_pepper; }

 private:
  const eating_contest::Pepper* _pepper;
};

/// Every pepper of the contest, by id.
std::span<const Pepper> Peppers();
/// Renders the pictures that are not yet made.
void MakePepperPictures();

/// One pair of the queue and its time limit.
class PepperQueue {
 public:
  static constexpr float kDefaultDuration = 1.5f;

  PepperQueue(const Pepper& leftPepper, const Pepper& rightPepper, eating_contest::TrueDirection trueDirection,
              float duration = kDefaultDuration)
      : _leftPepper(&leftPepper), _rightPepper(&rightPepper), _trueDirection(trueDirection), _duration(duration) {}

  const Pepper& LeftPepper() const { return *_leftPepper; }
  const Pepper& RightPepper() const { return *_rightPepper; }
  eating_contest::TrueDirection TrueDirection() const { return _trueDirection; }
  float Duration() const { return _duration; }
  const Pepper& TruePepper() const {
    return _trueDirection == eating_contest::TrueDirection::LeftSide ? *_leftPepper : *_rightPepper;
  }

 private:
  const Pepper* _leftPepper;
  const Pepper* _rightPepper;
  eating_contest::TrueDirection _trueDirection;
  float _duration;
};

}  // namespace zestivo::eating_contest
