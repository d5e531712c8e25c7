#pragma once

#include "game/framework/hosting/micro_game_manager.h"

namespace zestivo {

/// A mini-game with nothing in it. Its variant is also the tool that it offers, if its template has tools.
class TestGame final : public MiniGameManager {
 public:
  using Settings = MiniGameTraits;

  explicit TestGame(Settings settings) : MiniGameManager(settings) {}

  static MiniGameTemplate Template(MiniGameTypes type, MiniGameTraits traits = {}) {
    const auto build = [traits](Node& root) mutable -> MiniGameManager& {
      traits.camera = root.AddChild("Camera", {.position = {0, 2, -9}}).Add<Camera>();
      return root.Add<TestGame>(traits);
    };
    return {.type = type, .name = NameOf(type), .variants = 3, .build = build};
  }

  int Variant() const { return LevelIndex; }

  bool IsPlaying = false;

 private:
  int HandleRewardedScreenObject(int levelIndex) override { return levelIndex; }
  void OnJustAfterMiniGameActivated() override { IsPlaying = true; }
  void OnJustBeforeMiniGameDeActivated() override { IsPlaying = false; }
};

/// An offer with no look, whose buttons are plain calls.
class TestOffer final : public MicroGameManager {
 public:
  explicit TestOffer(Camera& camera) : MicroGameManager({.camera = camera}) {}

  static MicroGameRecipe Recipe(MicroGameTypes type) {
    const auto build = [](Node& root) -> MicroGameManager& {
      return root.Add<TestOffer>(root.AddChild("Camera").Add<Camera>());
    };
    return {.type = type, .build = build};
  }

  using MicroGameManager::OnNoThanksClicked;
  using MicroGameManager::OnRewardedPressed;

  bool AreButtonsActive = false;

 private:
  void SetButtonsActive() override { AreButtonsActive = true; }
  void SetButtonsDeactive() override { AreButtonsActive = false; }
};

}  // namespace zestivo
