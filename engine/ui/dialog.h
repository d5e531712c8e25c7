#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace zestivo {

/// A question or a page of text above everything else. It takes all input and suspends the game until it is answered.
/// Of several dialogs the newest is on top.
class Dialog final : public Component {
 public:
  /// The answer of a dialog that was closed without a button.
  static constexpr int kDismissed = -1;

  struct Settings {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< Their captions, which also name their nodes. The last is the main one.
    /// Called once, after the dialog has let the game go, with the button's index or `kDismissed`.
    std::function<void(int button)> onClosed;
    bool dismissible = true;  ///< By the back key or by a tap beside the panel.
  };

  static Dialog& Show(Settings settings);
  /// The newest dialog that is still waiting for its answer, or null.
  static Dialog* Top();

  const std::string& Title() const { return _settings.title; }
  const std::string& Message() const { return _settings.message; }
  bool IsOpen() const { return _suspension.has_value(); }

  /// Closes it as that button would. Does nothing once it is closed.
  void Answer(int button);
  void Dismiss() { Answer(kDismissed); }

 private:
  friend class Node;

  explicit Dialog(Settings settings) : _settings(std::move(settings)), _suspension(std::in_place) {}

  void OnUpdate() override;
  void DismissIfAllowed();

  Settings _settings;
  std::optional<Suspension> _suspension;
  Ref<Node> _panel;
  float _shown = 0;  ///< How far it has come in, from 0 to 1.
};

}  // namespace zestivo
