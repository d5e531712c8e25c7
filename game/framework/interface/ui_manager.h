#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/ui/framework/base_ui.h"

namespace zestivo {

class Animator;
class Canvas;
class Label;

/// The register of the interface. It finds the elements below its node, and the game opens and closes them through
/// it, by key. A key without an element throws `std::out_of_range`.
class UIManager final : public Component {
 public:
  struct Settings {
    Ref<Canvas> canvas;
    Ref<Label> feedbackText;
    Ref<Animator> feedbackAnimator;  ///< Has the trigger "Show".
    PanelTypes startPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> defaultTransitions;
  };
  /// Runs after the request, whether or not that changed anything.
  using Completion = std::function<void()>;

  explicit UIManager(Settings settings) : _settings(std::move(settings)) {}

  /// Files and initialises every element, opens the start panel, and initialises the handler of the floating items if
  /// the tree has one.
  void Initialize();

  void ChangePanel(PanelTypes type, const Completion& completion = {});
  /// These two leave the active panel as it is, and tolerate a key without an element.
  void OpenPanel(PanelTypes type, const Completion& completion = {});
  void ClosePanel(PanelTypes type, const Completion& completion = {});

  void ChangeToPopup(PopupTypes type, const Value& parameters = {}, const Completion& completion = {});
  void CloseCurrentPopup(const Completion& completion = {});

  void OpenOverlay(OverlayTypes type, const Completion& completion = {});
  void CloseOverlay(OverlayTypes type, const Completion& completion = {});
  bool IsOverlayOpen(OverlayTypes type) const;
  bool HasOverlay(OverlayTypes type) const { return _overlays.contains(type); }

  void ShowTransition(TransitionParticleTypes type);
  void ShowFeedBackText(std::string_view message);

  /// Null when the element is of another class.
  template <class T>
  T* GetPanelUI(PanelTypes type) const {
    return dynamic_cast<T*>(&*_panels.at(type));
  }
  template <class T>
  T* GetOverlayUI(OverlayTypes type) const {
    return dynamic_cast<T*>(&*_overlays.at(type));
  }
  const std::map<TransitionParticleTypes, Ref<TransitionUI>>& Transitions() const { return _transitions; }
  Canvas& GetCanvas() const { return *_settings.canvas; }

  static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
  static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
  /// In the order they were opened.
  static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }

 private:
  static inline std::optional<PanelTypes> _activePanelType;
  static inline std::optional<PopupTypes> _activePopupType;
  static inline std::vector<OverlayTypes> _activeOverlayTypes;

  Settings _settings;
  std::map<PanelTypes, Ref<PanelUI>> _panels;
  std::map<PopupTypes, Ref<PopupUI>> _popups;
  std::map<OverlayTypes, Ref<OverlayUI>> _overlays;
  std::map<TransitionParticleTypes, Ref<TransitionUI>> _transitions;
};

}  // namespace zestivo
