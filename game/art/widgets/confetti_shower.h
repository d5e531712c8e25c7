#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/visual.h"
#include "engine/ui/widget.h"

namespace zestivo::art {

/// Paper and stars shot from both sides of its widget, anew at every activation, on unscaled time.
class ConfettiShower final : public Visual {
 public:
  struct Settings {
    int count = 130;
    float duration = 0.45f;  ///< For how long pieces are shot.
    float maxLifetime = 2.1f;
  };

  explicit ConfettiShower(Settings settings);

  float Duration() const { return _settings.duration; }
  float MaxLifetime() const { return _settings.maxLifetime; }

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  /// A piece's whole flight follows from these, so nothing is simulated.
  struct Piece {
    float side;
    float birth;
    float lifetime;
    Vec2 reach;  ///< Where the shot would carry it without falling, in shares of the widget.
    float fallSpeed;
    float turnRate;
    float flipRate;
    Vec2 halfSize;
    Color color;
    bool star;
  };

  void OnEnable() override;
  void OnUpdate() override;

  static Vec2 PlaceOf(const Piece& piece, float age, const Rect& rect);

  Settings _settings;
  Sprite _paper;
  Sprite _star;
  std::vector<Piece> _pieces;
  int _showings = 0;
  float _time = 0;
};

/// A shower that fills its parent.
ConfettiShower& AddConfettiShower(Node& parent, ConfettiShower::Settings settings = {});

}  // namespace zestivo::art
