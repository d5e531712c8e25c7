/*
 * Wires the coin and star buttons, and passes the typed amounts to a subclass through OnGetCoin
 * and OnGetStar. Both click handlers read their field through TakeAmount, so a field is already
 * empty when the grant runs.
 */
#include "game/ui/screens/resource_help.h"

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/framework/utilities/parse_int.h"

namespace zestivo {
namespace {

/// The amount in the field, if it is a number. The field is emptied either way.
std::optional<int> TakeAmount(TextField& field) {
  const std::optional<int> amount = ParseInt(field.Text());
  field.SetText("");
  return amount;
}

}  // namespace

void ResourceHelp::Init() {
  _view.BtnGetCoin->Clicked.Connect(this, &ResourceHelp::OnGetCoinClicked);
  _view.BtnGetStar->Clicked.Connect(this, &ResourceHelp::OnGetStarClicked);
  ShowButtons(true);
}

void ResourceHelp::DeInit() {
  // This is not limited to the listeners that Init connected: whatever else listens to these
  // clicks is taken off too.
  _view.BtnGetCoin->Clicked.DisconnectAll();
  _view.BtnGetStar->Clicked.DisconnectAll();
  ShowButtons(false);
}

void ResourceHelp::ShowButtons(bool shown) { _view.ButtonContainer->SetActive(shown); }

void ResourceHelp::OnGetCoinClicked() {
  // Without a number nothing is granted, though the field has been emptied.
  if (const std::optional<int> amount = TakeAmount(*_view.InputCoinAmount)) OnGetCoin(*amount);
}

void ResourceHelp::OnGetStarClicked() {
  if (const std::optional<int> amount = TakeAmount(*_view.InputStarAmount)) OnGetStar(*amount);
}

}  // namespace zestivo
