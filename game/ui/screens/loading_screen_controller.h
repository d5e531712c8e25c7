#pragma once

#include "engine/ui/fader.h"
#include "engine/ui/image.h"

namespace zestivo {

/// Covers the game until the kit has the tracking result and the remote configuration, then fills its bar and destroys
/// its node. It does not start the game, and it runs on real time throughout.
class LoadingScreenController final : public Component {
 public:
  struct Settings {
    Ref<Image> fillingBar;
    Ref<Fader> fader;
  };

  explicit LoadingScreenController(Settings settings) : _view(settings) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void OnATTResulted();
  void OnRCFetchingComplete();
  Routine FakeFill();
  void MainSceneLoaded();

  Settings _view;
  bool _fetchComplete = false;
  bool _gameLoaded = false;
};

}  // namespace zestivo
