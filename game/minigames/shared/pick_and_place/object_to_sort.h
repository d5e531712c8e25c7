#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "game/minigames/shared/pick_and_place/interactable.h"
#include "game/minigames/shared/pick_and_place/object_place.h"

namespace zestivo::pick_and_place {

/// What differs between the games that sort with pieces.
struct PieceOptions {
  enum class Lift {
    RaiseBy,  ///< The model rises by `liftHeight` in the world when taken, and drops by as much when let go, at once.
    SetTo,    ///< The model's local place becomes (0, `liftHeight`, 0) when taken, and glides back to 0 when let go.
  };
  Lift lift = Lift::RaiseBy;
  float liftHeight = 0.2f;
  /// The piece becomes a place's occupant when it claims it; otherwise only when it is let go there.
  bool occupyAtClaim = true;
  /// The first place that the piece ever enters is its own, held or not: the piece jumps there and rests in it.
  bool seatOnFirstEntry = false;
};

/// A piece of the board: the finger carries it over the places, it claims each free one that it enters, and when let
/// go it slides into the one it claimed last.
class ObjectToSort final : public IInteractable, public ContactListener {
 public:
  struct Settings {
    Ref<Node> model;  ///< A child, lifted while the piece is held.
    int kind = 1;     ///< What the game sorts by: a colour or a vegetable.
    PieceOptions options;
  };

  static constexpr float kSlideSeconds = 0.3f;

  explicit ObjectToSort(Settings settings) : _settings(std::move(settings)) {}

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnDrag() override {}
  bool AllowInteract() const override { return IsInteractable; }

  /// Rests in the place from now on, as its occupant.
  void Seat(ObjectPlace& place);

  int Kind() const { return _settings.kind; }
  Node& Model() const { return *_settings.model; }
  /// The place it claims; null until it is first seated.
  ObjectPlace* Place() const { return _place.Get(); }
  bool IsHeld() const { return _onDrag; }

  bool IsInteractable = true;

  Signal<> Pressed;
  /// From the place it claimed before, if any, to the one it claims now.
  Signal<ObjectPlace*, ObjectPlace&> Claimed;
  /// It left the volume of a place that has no occupant.
  Signal<ObjectPlace&> LeftFreePlace;
  /// Let go, with the place it is sliding to; the board is the game's to check.
  Signal<ObjectPlace&> Released;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Settings _settings;
  Ref<ObjectPlace> _place;
  bool _onDrag = false;
  bool _everEntered = false;
  Tween _slide;
};

}  // namespace zestivo::pick_and_place
