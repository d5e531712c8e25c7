#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zestivo::console {

/// A message window that the game draws itself: a title, a text and a row of buttons. Each one is made from a
/// template (`InGamePopups`) and lives until one of its closing buttons is tapped.
class InGamePopup final : public Component {
 public:
  /// Restyles one of the popup's texts before it is set.
  using TextStyling = std::function<void(Label& text)>;

  struct TitleInfo {
    TitleInfo(std::string text, TextStyling styling = {}) : Text(std::move(text)), Styling(std::move(styling)) {}

    std::string Text;
    TextStyling Styling;
  };

  struct ContentInfo {
    ContentInfo(std::string text, TextStyling styling = {}) : Text(std::move(text)), Styling(std::move(styling)) {}

    std::string Text;
    TextStyling Styling;
  };

  struct ButtonInfo {
    /// Stands for no button.
    ButtonInfo() : _notDefault(false), ClosesPopup(false) {}
    ButtonInfo(std::string text, std::function<void()> clickAction, TextStyling styling = {}, bool closesPopup = false)
        : Text(std::move(text)),
          ClickAction(std::move(clickAction)),
          Styling(std::move(styling)),
          _notDefault(true),
          ClosesPopup(closesPopup) {}

    bool IsDefault() const { return !_notDefault; }

    std::string Text;
    std::function<void()> ClickAction;
    TextStyling Styling;
    bool _notDefault;
    bool ClosesPopup;
  };

  /// The parts of a template, which it hands over as it builds.
  struct Settings {
    Ref<Canvas> _canvas;
    Ref<Image> _bgBlocker;       ///< Dims what lies behind and takes its touches.
    Ref<Widget> _popupWindowRT;  ///< Laid out at its tallest; it shrinks to what its text needs.
    Ref<Image> _popupWindowBG;
    Ref<Label> _titleText;
    Ref<Label> _contentText;
    Ref<Widget> _buttonsField;
    Template<Button> _exampleButtonObject;  ///< Carries a label among its children.
  };

  explicit InGamePopup(Settings settings) : _settings(std::move(settings)) {}

  /// Fills this popup: the texts, then `buttons` in order, then the close button, which always closes it. A default
  /// close button stands for "OK".
  void ShowPopup(const TitleInfo& title, const ContentInfo& content, const ButtonInfo& closeButton = {},
                 const std::vector<ButtonInfo>& buttons = {});
  void Close();

  const Settings& Parts() const { return _settings; }

 private:
  void OnUpdate() override;

  void AddButton(const ButtonInfo& info, bool closes);
  void FitWindow();

  Settings _settings;
  float _shown = 0;  ///< How far it has sprung in, from 0 to 1.
};

}  // namespace zestivo::console
