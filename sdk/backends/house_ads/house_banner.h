#pragma once

#include <functional>

#include "sdk/backends/house_ads/products.h"

namespace zestivo::sdk {

/// The card in the banner's strip. It turns to the next product now and then, whose pictures it has made ahead. Destroy
/// its node to hide it.
class HouseBanner final : public Component {
 public:
  static constexpr const char* kButton = "AdBanner";

  struct Options {
    bool atTop = false;
    std::function<void()> onClicked;
  };

  /// Has the first card's pictures made ahead, as a banner loads.
  static void Prepare();
  static HouseBanner& Show(const Options& options);

 private:
  void OnUpdate() override;
  void ShowNextProduct();

  Ref<Node> _button;
  Ref<Node> _card;
  Ref<ProductFigure> _figure;
  int _turn = 0;
  float _age = 0;
};

}  // namespace zestivo::sdk
