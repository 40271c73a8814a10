/*
 * Gathers textured, tinted quads in a CPU array and draws them as triangles in the order they were
 * added, starting a new draw when the texture changes or the array is full. Create comes first;
 * after that a pass is Begin, any number of Add calls, then End. Begin binds the program, vertex
 * array and buffer that Flush relies on, so other GL code must not change those bindings before
 * End.
 */
#include "engine/render/GlUiBatch.h"

namespace eng {
namespace {

// Maps pixels to clip space with the origin at the bottom-left: on a screen 800 pixels wide, x = 0
// gives -1, 400 gives 0 and 800 gives 1.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vClip = aClip;
}
)";

// Clipping per fragment, with the rectangle carried in the vertices, lets quads with different
// clips share a draw. Pixel centres lie at .5, so a clip from 10 to 20 keeps columns 10 through
// 19.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  if (gl_FragCoord.x < vClip.x || gl_FragCoord.y < vClip.y || gl_FragCoord.x > vClip.z || gl_FragCoord.y > vClip.w)
    discard;
  oColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr float kNoClip = 1e9f;

}  // namespace

bool GlUiBatch::Create(const GlApi& gl, std::string& error) {
  if (!program_.Build(gl, kVertexShader, kFragmentShader, error)) return false;
  screenUniform_ = program_.Uniform(gl, "uScreen");
  gl.UseProgram(program_.id);
  gl.Uniform1i(program_.Uniform(gl, "uTexture"), 0);
  gl.GenVertexArrays(1, &vao_);
  gl.GenBuffers(1, &vbo_);
  gl.BindVertexArray(vao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The attributes start at floats 0, 2, 4 and 8 of the 12, so these sizes must match both the
  // shader locations and the order in which Add writes.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  const GLint sizes[] = {2, 2, 4, 4};
  std::size_t offset = 0;
  for (GLuint i = 0; i < 4; ++i) {
    gl.EnableVertexAttribArray(i);
    gl.VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(sizes[i]);
  }
  gl.BindVertexArray(0);
  vertices_.reserve(kMaxQuads * 6 * kFloatsPerVertex);
  return true;
}

void GlUiBatch::Destroy(const GlApi& gl) {
  program_.Destroy(gl);
  if (vbo_ != 0) gl.DeleteBuffers(1, &vbo_);
  if (vao_ != 0) gl.DeleteVertexArrays(1, &vao_);
  vbo_ = vao_ = 0;
}

void GlUiBatch::Begin(const GlApi& gl, Vector2 screenSize) {
  drawCalls = 0;
  texture_ = 0;
  vertices_.clear();
  gl.Viewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  gl.Disable(GL_DEPTH_TEST);
  gl.Disable(GL_CULL_FACE);
  gl.Enable(GL_BLEND);
  // Colour blends over what is there; alpha accumulates coverage, keeping the target opaque.
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.UseProgram(program_.id);
  gl.Uniform2f(screenUniform_, screenSize.x, screenSize.y);
  gl.BindVertexArray(vao_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl.ActiveTexture(GL_TEXTURE0);
}

void GlUiBatch::Add(const GlApi& gl, GLuint texture, const Vector2 (&corners)[4], const ScreenRect& uv,
                    const Color& color, const std::optional<ScreenRect>& clip) {
  // The flush must come before texture_ changes, since the waiting vertices belong to the old
  // texture.
  if (texture != texture_ || vertices_.size() >= kMaxQuads * 6 * kFloatsPerVertex) {
    Flush(gl);
    texture_ = texture;
  }
  const ScreenRect c = clip.value_or(ScreenRect{-kNoClip, -kNoClip, 2 * kNoClip, 2 * kNoClip});
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Top()}, {uv.x, uv.Top()}};
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    vertices_.insert(vertices_.end(), {corners[corner].x, corners[corner].y, uvs[corner].x, uvs[corner].y, color.r,
                                       color.g, color.b, color.a, c.x, c.y, c.Right(), c.Top()});
  }
}

void GlUiBatch::End(const GlApi& gl) {
  Flush(gl);
  // Depth testing and culling stay disabled, so a later pass that needs them must enable them.
  gl.BindVertexArray(0);
  gl.Disable(GL_BLEND);
}

void GlUiBatch::Flush(const GlApi& gl) {
  if (vertices_.empty()) return;
  gl.BindTexture(GL_TEXTURE_2D, texture_);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                GL_STREAM_DRAW);
  gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  ++drawCalls;
  vertices_.clear();
}

}  // namespace eng
