/*
 * Compiles two stages behind a common header and prelude, links them, and fixes the sampler units
 * and block binding once for the program's life. A failed compilation is not reported by itself:
 * its messages are kept until the link fails.
 */
#include "engine/render/gl/program.h"

#include "engine/platform/window.h"

namespace zestivo::gl {
namespace {

// GLSL ES wants `#version` before anything else, so this precedes the prelude; it also gives
// `sampler2DShadow` no default precision.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const std::string& prelude, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kHeader, prelude.c_str(), source};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  char messages[512] = "";
  glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
  // Only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
  return messages;
}

}  // namespace

Program::Program(const std::string& prelude, const char* vertexSource, const char* fragmentSource)
    : _name(glCreateProgram()) {
  std::string messages = Attach(_name, GL_VERTEX_SHADER, prelude, vertexSource);
  messages += Attach(_name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (!linked) {
    // The destructor does not run when a constructor throws.
    glDeleteProgram(_name);
    throw GraphicsError("The graphics driver rejected a shader: " + messages.substr(0, messages.find('\n')));
  }

  // `glUniform1i` acts on the program in use.
  Use();
  glUniform1i(Find("uPicture"), kPictureUnit);
  glUniform1i(Find("uShadowMap"), kShadowUnit);
  const GLuint block = glGetUniformBlockIndex(_name, "Lighting");
  // Programs without the block, such as the casters', skip this.
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(_name, block, kLightingBinding);
}

}  // namespace zestivo::gl
