#pragma once

#include "engine/render/frame_geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/text_layout.h"

namespace zestivo {

/// Unlit text in the world, in its node's xy plane, read from the -z side. `style.size` is in world units.
class Text3D final : public Component, private GeometrySource {
 public:
  struct Settings {
    std::string text;
    TextStyle style{.size = 1};
    Vec2 box{0, 0};  ///< Centred on the node, for aligning, wrapping and shrinking.
    bool facesCamera = false;
    bool onTop = false;  ///< Shows through whatever stands before it.
  };

  explicit Text3D(Settings settings);

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  TextStyle Style;
  Vec2 Box;
  bool FacesCamera;
  bool OnTop;

 private:
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }
  int Layer() const override;
  void Draw(FrameGeometry& geometry) override;

  std::string _text;
  CachedTextLayout _layout;
};

}  // namespace zestivo
