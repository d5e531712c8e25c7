#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Button;
class TextField;

/// The testers' buttons that grant coins or stars: each takes the amount typed beside it, and empties the field.
/// `Init`, `DeInit` and `ShowButtons` work as the level-jump buttons' do.
class ResourceHelp : public Component {
 public:
  struct Settings {
    Ref<Node> ButtonContainer;
    Ref<Button> BtnGetCoin;
    Ref<Button> BtnGetStar;
    Ref<TextField> InputCoinAmount;
    Ref<TextField> InputStarAmount;
  };

  explicit ResourceHelp(Settings settings) : _view(std::move(settings)) {}

  void Init();
  void DeInit();
  void ShowButtons(bool shown);

 protected:
  virtual void OnGetCoin(int coinAmount) = 0;
  virtual void OnGetStar(int starAmount) = 0;

 private:
  void OnGetCoinClicked();
  void OnGetStarClicked();

  Settings _view;
};

}  // namespace zestivo
