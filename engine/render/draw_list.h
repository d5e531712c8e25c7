#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_vertex.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// What 2D geometry is drawn with.
struct Brush {
  TexturePtr texture;
  Paint paint = Paint::Picture;
  std::optional<Rect> clip;  ///< In logical screen units.

  bool operator==(const Brush&) const = default;
};

/// 2D geometry for one frame, in logical screen units; what is added later lies on top. A shape joins an earlier batch
/// of the same brush whenever it overlaps nothing in between, so alternating pictures and text still make few draws.
class DrawList {
 public:
  struct Batch {
    Brush brush;
    Rect extent;
    std::vector<DrawVertex> vertices;  ///< Three for each triangle.
  };

  void AddRect(const Brush& brush, const Rect& area, Color color, const Rect& uv = kWholeTexture);
  void AddQuad(const Brush& brush, const Quad& quad);
  /// Three vertices for each triangle.
  void AddTriangles(const Brush& brush, std::span<const DrawVertex> vertices);

  std::span<const Batch> Batches() const { return {_batches.data(), _used}; }
  /// True when an opaque, untextured rectangle covers the whole screen, so nothing below needs drawing.
  bool HidesScreen() const { return _hidesScreen; }
  /// Keeps its memory for the next frame.
  void Clear();

 private:
  Batch& BatchFor(const Brush& brush, const Rect& extent);

  std::vector<Batch> _batches;
  size_t _used = 0;
  bool _hidesScreen = false;
};

/// Something flat on the screen, such as a canvas. It is shown for as long as it is in `Live`. Layers and cameras form
/// one stack by their order; at the same order a layer lies above a camera.
class ScreenLayer {
 public:
  static Roster<ScreenLayer>& Live();

  virtual int Order() const = 0;
  /// Called only for frames that are drawn, so it must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;

 protected:
  ~ScreenLayer() = default;
};

}  // namespace zestivo
