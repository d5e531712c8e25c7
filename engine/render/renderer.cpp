#include "engine/render/renderer.h"

namespace zestivo {

class Renderer::Frame {
 public:
  RenderStats stats;
};

Renderer::Renderer(Window&) : _frame(std::make_unique<Frame>()) {}
Renderer::~Renderer() = default;
void Renderer::RenderNow(const Camera&) {}
void Renderer::DrawFrame() {}
void Renderer::Finish() {}
const RenderStats& Renderer::Stats() const { return _frame->stats; }
Bitmap Renderer::ReadPixels() { return {}; }

}  // namespace zestivo
