#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/material.h"

// Small conveniences over OpenGL ES. Nothing outside engine/render includes this folder.
namespace zestivo::gl {

/// How long a copy on the device is kept after it was last drawn, where it can be made again.
inline constexpr double kUnusedSecondsKept = 2;

/// Owns one object on the graphics device.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Create(1, &_name); }
  Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~Handle() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Pixels from a framebuffer's bottom left.
struct PixelRect {
  glm::ivec2 origin;
  glm::ivec2 size;

  /// The pixels that a part of this rectangle touches, with the part given from (0, 0) to (1, 1).
  PixelRect Part(Vec2 min, Vec2 max) const;
  bool operator==(const PixelRect&) const = default;
};

/// Binds a framebuffer and draws to that part of it alone.
void DrawTo(GLuint framebuffer, const PixelRect& viewport);
void SetScissor(const PixelRect& area);
void Clear(Color color);
/// Every shader writes premultiplied colour, and what is additive writes no alpha. Only what is opaque writes depth.
void SetBlend(Blend blend);
void SetEnabled(GLenum capability, bool enabled);

/// Feeds a vertex attribute from the bound buffer. Bytes are read as fractions: of 255, or of 127 when signed.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

template <class Range>
void Upload(GLenum binding, const Buffer& buffer, const Range& items, GLenum usage) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, std::size(items) * sizeof(items[0]), std::data(items), usage);
}

/// Sets how the bound texture is read.
void SetSampling(Sampling sampling);

/// True when the driver draws with the processor, where some features cost far more than they give.
bool IsSoftware();
bool HasExtension(const char* name);

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace zestivo::gl
