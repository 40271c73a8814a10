/*
 * Compiles a vertex and a fragment shader and links them into one program. On failure Build
 * deletes what it made and leaves the driver's message in `error`. The owner calls Destroy itself,
 * as it needs the GL table.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace eng {
namespace {

GLuint Compile(const GlApi& gl, GLenum kind, const char* source, std::string& error) {
  const GLuint shader = gl.CreateShader(kind);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so the text is terminated even if the driver reports no log.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
  gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  gl.DeleteShader(shader);
  return 0;
}

}  // namespace

bool GlProgram::Build(const GlApi& gl, const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vs = Compile(gl, GL_VERTEX_SHADER, vertexSource, error);
  if (vs == 0) return false;
  const GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource, error);
  if (fs == 0) {
    gl.DeleteShader(vs);
    return false;
  }
  id = gl.CreateProgram();
  gl.AttachShader(id, vs);
  gl.AttachShader(id, fs);
  gl.LinkProgram(id);
  // GL keeps attached shaders alive until the program is deleted, so these calls only drop our
  // hold on them.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  std::vector<char> log(1024);
  gl.GetProgramInfoLog(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string("link: ") + log.data();
  Destroy(gl);
  return false;
}

void GlProgram::Destroy(const GlApi& gl) {
  if (id != 0) gl.DeleteProgram(id);
  // Back to 0, so a second Destroy does nothing.
  id = 0;
}

}  // namespace eng
