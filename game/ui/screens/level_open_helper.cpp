/*
 * Wires three buttons to their handlers and shows or hides their container. Next and last go
 * straight to the virtual methods that a subclass supplies, while a typed level passes through
 * ParseInt first.
 */
#include "game/ui/screens/level_open_helper.h"

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/framework/utilities/parse_int.h"

namespace zestivo {

void LevelOpenHelper::Init() {
  _view.BtnNextLevel->Clicked.Connect(this, &LevelOpenHelper::OnOpenNextLevel);
  _view.BtnLastLevel->Clicked.Connect(this, &LevelOpenHelper::OnOpenLastLevel);
  _view.BtnSetLevel->Clicked.Connect(this, &LevelOpenHelper::OnSetLevelClicked);
  ShowButtons(true);
}

void LevelOpenHelper::DeInit() {
  for (const Ref<Button>& button : {_view.BtnLastLevel, _view.BtnNextLevel, _view.BtnSetLevel}) {
    button->Clicked.DisconnectAll();
  }
  ShowButtons(false);
}

void LevelOpenHelper::ShowButtons(bool shown) { _view.ButtonContainer->SetActive(shown); }

void LevelOpenHelper::OnSetLevelClicked() {
  // Text that does not parse is ignored. A parsed number goes on as typed, still counted from 1,
  // so an implementation that needs an index must subtract 1.
  if (const std::optional<int> level = ParseInt(_view.InputLevel->Text())) OnOpenLevel(*level);
}

}  // namespace zestivo
