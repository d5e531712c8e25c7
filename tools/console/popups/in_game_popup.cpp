/*
 * Fills a popup made from a template and springs it into view. `ShowPopup` styles and sets the
 * texts, adds the buttons and then trims the window to its text, while `OnUpdate` fades and scales
 * the node until `_shown` reaches 1. A tap on a closing button ends in `Close`, which destroys the
 * popup's node.
 */
#include "tools/console/popups/in_game_popup.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/ui/fader.h"

namespace zestivo::console {
namespace {

constexpr float kSpringSeconds = 0.32f;
constexpr float kStartScale = 0.6f;

}  // namespace

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton,
                            const std::vector<ButtonInfo>& buttons) {
  if (title.Styling) title.Styling(*_settings._titleText);
  if (content.Styling) content.Styling(*_settings._contentText);
  _settings._titleText->SetText(title.Text);
  _settings._contentText->SetText(content.Text);
  for (const ButtonInfo& button : buttons) AddButton(button, button.ClosesPopup);
  AddButton(closeButton.IsDefault() ? ButtonInfo("OK", {}) : closeButton, true);
  // Comes last, because it measures the content with the text and style set above.
  FitWindow();
}

void InGamePopup::Close() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}

// Its own action is the earlier listener, so it runs before the popup closes.
void InGamePopup::AddButton(const ButtonInfo& info, bool closes) {
  Button& button = _settings._exampleButtonObject.Instantiate(_settings._buttonsField->GetNode());
  if (info.ClickAction) button.Clicked.Connect(*this, info.ClickAction);
  if (closes) button.Clicked.Connect(*this, [this] { Close(); });
  if (Label* text = button.GetNode().FindInTree<Label>()) {
    if (info.Styling) info.Styling(*text);
    text->SetText(info.Text);
  }
  button.GetNode().SetName(info.Text);
  button.GetNode().SetActive(true);
}

// The template lays the window out at its tallest; it gives back what the text leaves unused.
void InGamePopup::FitWindow() {
  const Label& content = *_settings._contentText;
  const Vec2 room = LocalRect(content.GetNode()).Size();
  const TextLayout layout = LayOutText(content.Text(), content.Style, {{0, 0}, {room.x, 0}});
  // At least one line's height is kept, even for an empty text. With 600 units of room, 200 of
  // text and a line of 50, the window shrinks by 400.
  const float spare = room.y - std::max(layout.extent.y, content.Style.size * content.Style.lineHeight);
  if (spare > 0) _settings._popupWindowRT->Size.y -= spare;
}

void InGamePopup::OnUpdate() {
  if (_shown == 1) return;
  // Unscaled time keeps the spring moving whatever the game's time scale. A frame of 0.016 s adds
  // 0.05, so it takes about 20 frames, and the fade is done after 8 of them.
  _shown = MoveTowards(_shown, 1, Time::UnscaledDelta() / kSpringSeconds);
  if (Fader* fader = GetNode().Find<Fader>()) fader->Opacity = SmoothStep(0, 0.4f, _shown);
  _settings._popupWindowRT->GetNode().SetLocalScale(Lerp(kStartScale, 1.0f, Eased(Ease::OutBack, _shown)));
}

}  // namespace zestivo::console
