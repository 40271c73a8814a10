#pragma once
// A linked GLSL program. Private to engine/render.
#include <string>

#include "engine/render/GlApi.h"

namespace eng {

class GlProgram {
 public:
  GLuint id = 0;

  // Compiles and links; false with the driver's log in `error`.
  bool Build(const GlApi& gl, const char* vertexSource, const char* fragmentSource, std::string& error);
  void Destroy(const GlApi& gl);
  GLint Uniform(const GlApi& gl, const char* name) const { return gl.GetUniformLocation(id, name); }
};

}  // namespace eng
