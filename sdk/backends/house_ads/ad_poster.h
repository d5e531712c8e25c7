#pragma once

#include <vector>

#include "sdk/backends/house_ads/products.h"

namespace zestivo::sdk {

/// The picture of a full-screen ad: a product in a burst of rays, with its name and its boast. It takes no touches.
class AdPoster final : public Component {
 public:
  static constexpr Vec2 kFigurePosition{0, 10};
  static constexpr float kFigureHeight = 1000;

  explicit AdPoster(const Product& product) : _product(product) {}

  /// Has the large pictures of that product's poster made ahead, on other threads: opening it then rasterises none of
  /// them in its first frames, in which the game still shows behind it.
  static void Prepare(const Product& product);

  ProductFigure& Figure() const { return *_figure; }

 private:
  /// Something that springs in a while after the poster opens.
  struct Entrance {
    Ref<Node> node;
    float delay;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void AddBackdrop();
  void AddLettering();
  Node& AddEntering(std::string name, const Placement& placement, float delay);
  void MoveBits() const;

  const Product& _product;
  Ref<ProductFigure> _figure;
  Ref<Node> _rays;
  Ref<Node> _sticker;
  std::vector<Ref<Node>> _bits;
  std::vector<Entrance> _entrances;
  float _age = 0;
};

}  // namespace zestivo::sdk
