#pragma once
// Streams screen-space quads to GL in as few draws as texture changes allow.
// Private to engine/render.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ScreenRect.h"

namespace eng {

class GlUiBatch {
 public:
  int drawCalls = 0;  // since the last Begin

  bool Create(const GlApi& gl, std::string& error);
  void Destroy(const GlApi& gl);

  // Sets up blending and the pixel projection for a screen of `screenSize` pixels.
  void Begin(const GlApi& gl, Vector2 screenSize);
  // A quad through four corners (counter-clockwise from bottom-left) and its uv rect.
  void Add(const GlApi& gl, GLuint texture, const Vector2 (&corners)[4], const ScreenRect& uv, const Color& color,
           const std::optional<ScreenRect>& clip);
  void End(const GlApi& gl);

 private:
  static constexpr int kFloatsPerVertex = 12;  // position 2, uv 2, colour 4, clip 4
  static constexpr std::size_t kMaxQuads = 4096;

  void Flush(const GlApi& gl);

  GlProgram program_;
  GLint screenUniform_ = -1;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint texture_ = 0;
  std::vector<float> vertices_;
};

}  // namespace eng
