#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace zestivo::sdk {

/// A made-up thing that the house ads sell. Its pictures are "ads/<art>.svg", "<art>_prop.svg" and "<art>_bit.svg".
struct Product {
  const char* art;
  const char* name;
  const char* kind;
  const char* slogan;
  const char* sticker;
  Color backdrop;
  Color rays;
  /// How far the prop moves and stretches on each beat, in shares of the picture.
  float propLift;
  float propStretch;
  float beatsPerSecond;
};

/// The products take turns, so any number names one.
const Product& ProductAt(int turn);

/// A product's picture, which dances.
class ProductFigure final : public Component {
 public:
  static ProductFigure& Add(Node& parent, const Product& product, Vec2 position, float height);
  /// Has the pictures of a figure of that height made ahead (see `Sprite::Prepare`).
  static void Prepare(const Product& product, float height);

  ProductFigure(const Product& product, Node& prop, float height) : _product(product), _prop(prop), _height(height) {}

  void Poke() { _sincePoke = 0; }

 private:
  void OnUpdate() override;

  const Product& _product;
  Ref<Node> _prop;
  float _height;
  float _beats = 0;
  float _sincePoke = 1;
};

/// The small sign that marks an ad as one.
void AddAdMark(Node& parent, const Placement& placement);

}  // namespace zestivo::sdk
