#pragma once

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "game/ui/framework/ui_types.h"

namespace zestivo {

/// An element of the interface: initialised once, then opened and closed by switching its node on and off.
/// Repeating a request does nothing. A hook that throws stops the operation where it stands.
class BaseUI : public Component {
 public:
  void Initialize();
  void Open(const Value& parameters = {});
  void Close();

  bool IsOpen() const { return _isOpen; }
  bool IsInitialized() const { return _isInitialized; }

  Signal<> Opened;
  Signal<> Closed;

 protected:
  virtual void OnInitialize() {}
  virtual void OnBeforeOpen(const Value& /*parameters*/) {}
  virtual void OnAfterOpen(const Value& /*parameters*/) {}
  virtual void OnBeforeClose() {}
  virtual void OnAfterClose() {}

 private:
  bool _isOpen = false;
  bool _isInitialized = false;
};

/// One panel is open at a time.
class PanelUI : public BaseUI {
 public:
  PanelTypes PanelType() const { return _type; }

 protected:
  explicit PanelUI(PanelTypes type) : _type(type) {}

 private:
  PanelTypes _type;
};

/// One popup is open at a time. Its tree brings the background that keeps touches from what lies behind.
class PopupUI : public BaseUI {
 public:
  PopupTypes PopupType() const { return _type; }

 protected:
  explicit PopupUI(PopupTypes type) : _type(type) {}

 private:
  PopupTypes _type;
};

/// Any number of overlays may be open.
class OverlayUI : public BaseUI {
 public:
  OverlayTypes OverlayType() const { return _type; }

  /// Tells overlays that place themselves on the screen to do so again.
  static void UpdateOverlays() { Updated.Raise(); }
  static inline Signal<> Updated;

 protected:
  explicit OverlayUI(OverlayTypes type) : _type(type) {}

 private:
  OverlayTypes _type;
};

/// A full-screen effect that plays when it is opened and then closes itself.
class TransitionUI : public BaseUI {
 public:
  TransitionParticleTypes TransitionType() const { return _type; }

 protected:
  explicit TransitionUI(TransitionParticleTypes type) : _type(type) {}

 private:
  TransitionParticleTypes _type;
};

}  // namespace zestivo
