#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Button;
class TextField;

/// The testers' level-jump buttons: the next level, the one before, and the level whose number is typed.
/// `Init` wires the buttons and shows them, `DeInit` takes every click listener off them and hides them.
class LevelOpenHelper : public Component {
 public:
  struct Settings {
    Ref<Node> ButtonContainer;
    Ref<Button> BtnLastLevel;
    Ref<Button> BtnNextLevel;
    Ref<Button> BtnSetLevel;
    Ref<TextField> InputLevel;  ///< The level's number, as the player counts, from 1.
  };

  explicit LevelOpenHelper(Settings settings) : _view(std::move(settings)) {}

  void Init();
  void DeInit();
  void ShowButtons(bool shown);

 protected:
  virtual void OnOpenLevel(int level) = 0;
  virtual void OnOpenNextLevel() = 0;
  virtual void OnOpenLastLevel() = 0;

 private:
  void OnSetLevelClicked();

  Settings _view;
};

}  // namespace zestivo
