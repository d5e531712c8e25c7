#pragma once

#include <string>

#include "engine/render/gl/gl.h"

namespace zestivo::gl {

inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;
inline constexpr int kLightingBinding = 0;

/// A linked pair of shaders. The samplers `uPicture` and `uShadowMap` and the block `Lighting` are bound as above.
class Program {
 public:
  /// `prelude` goes before both sources. Throws `GraphicsError`.
  Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  // For the program in use. A uniform that it lacks is ignored.
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name;
};

/// A line of prelude that makes `name` usable in `#if`.
inline std::string Define(const std::string& name, bool value) { return "#define " + name + (value ? " 1\n" : " 0\n"); }

}  // namespace zestivo::gl
