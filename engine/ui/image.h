#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/visual.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// The direction in which a partly filled image grows. The round ones start at twelve o'clock.
enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// Shows a sprite in its widget's rectangle: stretched, nine-sliced (see `Sprite::Sliced`) or tiled, whole or in part.
class Image final : public Visual {
 public:
  struct Settings {
    Sprite sprite;
    Color tint = kWhite;
    Fill fill = Fill::Rightwards;
    float fillAmount = 1;
    bool keepAspect = false;
    bool tiled = false;
    float spriteScale = 1;  ///< Screen units for each of the sprite's own, in tiles and nine-sliced borders.
  };

  explicit Image(Settings settings);

  float FillAmount() const { return _fillAmount; }
  /// Kept within [0, 1].
  void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

  void Draw(Painter& painter, const Rect& rect) const override;

  Sprite Picture;
  Color Tint;
  Fill FillDirection;
  bool KeepAspect;
  bool Tiled;
  float SpriteScale;
  Vec2 TileOffset{0, 0};  ///< In tiles: change it to scroll the pattern.

 private:
  float _fillAmount = 1;
};

/// With a point anchor and no size, the image takes its sprite's size.
Image& AddImage(Node& parent, std::string name, Placement placement, Image::Settings settings = {});

}  // namespace zestivo
