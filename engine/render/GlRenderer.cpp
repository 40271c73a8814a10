/*
 * Draws a DrawList with OpenGL: it clears the screen, sorts the meshes once, then runs cameras and
 * UI passes in depth order. Each camera clears its own rectangle, draws the opaque meshes it sees
 * and then the blended ones from far to near. UI passes turn quads and text into corner points and
 * hand them to the batch in command order. Meshes and textures live in tables keyed by handle id,
 * and a draw whose handle is not found there is counted as skipped.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlUiBatch.h"

namespace eng {
namespace {

// The attribute locations match the order in which UploadMesh lays out a vertex. The uv transform
// holds the scale in xy and the offset in zw.
constexpr const char* kMeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * (uWorld * vec4(aPosition, 1.0));
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
}
)";

// uLit blends between full colour (0) and ambient plus diffuse (1). The light direction must
// arrive with unit length, which SetLight sees to, and is negated because it points the way the
// light travels.
constexpr const char* kMeshFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uLit;
out vec4 oColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  vec3 light = mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit);
  oColor = vec4(base.rgb * light, base.a);
}
)";

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct GpuTexture {
  GLuint id = 0;
  int width = 0, height = 0;
};

struct MeshUniforms {
  // Setup fills these by position, so the order here and there must change together.
  GLint viewProjection, world, normalMatrix, uvTransform, color, lightDirection, lightColor, ambient, lit;
};

// What runs in frame order: a camera or a UI pass.
struct Step {
  float depth;
  int kind;  // 0 camera, 1 UI: cameras first on equal depths
  std::size_t index;
};

// Inverse-transpose of the world matrix's 3x3 part, up to scale (the shader renormalises):
// its columns are cross products of the original columns, signed by the determinant.
void NormalMatrix(const Matrix4& world, float out[9]) {
  // The first index of `m` is the column, so m[0] to m[2] are the axes and m[3] the translation.
  const Vector3 c0{world.m[0][0], world.m[0][1], world.m[0][2]};
  const Vector3 c1{world.m[1][0], world.m[1][1], world.m[1][2]};
  const Vector3 c2{world.m[2][0], world.m[2][1], world.m[2][2]};
  const Vector3 n0 = Vector3::Cross(c1, c2), n1 = Vector3::Cross(c2, c0), n2 = Vector3::Cross(c0, c1);
  // A mirroring matrix has a negative determinant, which would turn the normals inwards. For scale
  // (-1, 1, 1), n1 comes out as (0, -1, 0) and the sign turns it back to (0, 1, 0).
  const float sign = Vector3::Dot(c0, n0) < 0.0f ? -1.0f : 1.0f;
  const Vector3 columns[3] = {n0 * sign, n1 * sign, n2 * sign};
  for (int c = 0; c < 3; ++c) {
    out[c * 3 + 0] = columns[c].x;
    out[c * 3 + 1] = columns[c].y;
    out[c * 3 + 2] = columns[c].z;
  }
}

// Integer pixel bounds of a rect (edges rounded, so neighbouring viewports share no pixels).
struct PixelBox {
  GLint x, y;
  GLsizei width, height;
};
PixelBox ToPixels(const ScreenRect& r) {
  // Width comes from the rounded edges, not from rounding the width itself. A 101-pixel screen
  // split in half gives 0 to 51 and 51 to 101, with no gap or overlap.
  const auto x0 = static_cast<GLint>(std::lround(r.x)), y0 = static_cast<GLint>(std::lround(r.y));
  return {x0, y0, static_cast<GLsizei>(std::lround(r.Right())) - x0, static_cast<GLsizei>(std::lround(r.Top())) - y0};
}

}  // namespace

// Owns the renderer's GL objects. It refers to the window and its function table, so the window
// must outlive it.
struct GlRenderer::Impl {
  Window& window;
  const GlApi& gl;
  GlProgram meshProgram;
  MeshUniforms u{};
  GlUiBatch ui;
  GLuint white = 0;  // 1x1 texture for untextured draws
  std::unordered_map<std::uint32_t, GpuMesh> meshes;
  std::unordered_map<std::uint32_t, GpuTexture> textures;
  // Sizes are the whole pixel sizes of the atlases, so a font has one texture for each size in
  // use. Entries stay until the renderer goes.
  std::map<std::pair<std::uint32_t, int>, GLuint> glyphTextures;  // (font, pixel size)
  // Per-frame scratch, kept to avoid allocations.
  std::vector<std::size_t> opaque, blended;
  std::vector<std::pair<float, std::size_t>> blendOrder;
  std::vector<Step> steps;
  std::vector<Font::Glyph> glyphs;

  Impl(Window& w) : window(w), gl(w.Gl()) {}

  // Safe to run after a partial Setup for the tables and the white texture, which are then simply
  // empty or 0.
  ~Impl() {
    for (auto& [id, m] : meshes) FreeMesh(m);
    for (auto& [id, t] : textures) gl.DeleteTextures(1, &t.id);
    for (auto& [key, t] : glyphTextures) gl.DeleteTextures(1, &t);
    if (white != 0) gl.DeleteTextures(1, &white);
    meshProgram.Destroy(gl);
    ui.Destroy(gl);
  }

  void FreeMesh(GpuMesh& m) {
    gl.DeleteBuffers(1, &m.vbo);
    gl.DeleteBuffers(1, &m.ibo);
    gl.DeleteVertexArrays(1, &m.vao);
  }

  bool Setup(std::string& error) {
    if (!meshProgram.Build(gl, kMeshVertexShader, kMeshFragmentShader, error)) return false;
    const GlProgram& p = meshProgram;
    u = {p.Uniform(gl, "uViewProjection"), p.Uniform(gl, "uWorld"), p.Uniform(gl, "uNormalMatrix"),
         p.Uniform(gl, "uUvTransform"), p.Uniform(gl, "uColor"), p.Uniform(gl, "uLightDirection"),
         p.Uniform(gl, "uLightColor"), p.Uniform(gl, "uAmbient"), p.Uniform(gl, "uLit")};
    // glUniform acts on the program in use, so this must come before the sampler is set. The
    // sampler stays on unit 0, the unit DrawCamera activates.
    gl.UseProgram(p.id);
    gl.Uniform1i(p.Uniform(gl, "uTexture"), 0);
    if (!ui.Create(gl, error)) return false;
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    // White leaves the material colour unchanged when multiplied, so untextured draws need no
    // shader of their own.
    white = Upload(pixel, 1, 1, GL_RGBA, TextureOptions{false, true, false});
    if (const GLenum e = gl.GetError(); e != GL_NO_ERROR) {
      error = Log::Join("GL error 0x", std::hex, e, " while setting up");
      return false;
    }
    return true;
  }

  // Uploads rows stored top first, flipped so that v = 0 is the image's bottom row.
  GLuint Upload(const std::uint8_t* rows, int width, int height, GLenum format, const TextureOptions& options) {
    // Bytes per row: four per pixel for RGBA, one for coverage.
    const std::size_t stride = static_cast<std::size_t>(width) * (format == GL_RGBA ? 4 : 1);
    std::vector<std::uint8_t> flipped(stride * height);
    for (int y = 0; y < height; ++y) std::memcpy(&flipped[y * stride], rows + (height - 1 - y) * stride, stride);
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without gaps, while GL by default expects each to start at a multiple of 4
    // bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = format == GL_RGBA ? GL_RGBA8 : GL_R8;
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, flipped.data());
    if (format == GL_RED) {
      // Coverage-only atlases read as white with alpha, so glyphs share the sprite shader.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      gl.TexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
    // The minifying filter must be set even without mipmaps: GL's default one samples them, and a
    // texture lacking them would be incomplete.
    GLint min = mag;
    if (options.mipmaps) {
      gl.GenerateMipmap(GL_TEXTURE_2D);
      min = options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    return id;
  }

  // Uploads a font's atlas on first use. Sizes that round alike share a texture: 15.6 and 16.2
  // both use the one for 16.
  GLuint GlyphTexture(std::uint32_t fontId, const Font& font, float size) {
    const auto key = std::make_pair(fontId, Font::AtlasPixelSize(size));
    const auto found = glyphTextures.find(key);
    if (found != glyphTextures.end()) return found->second;
    const Font::Atlas& atlas = font.AtlasFor(size);
    const GLuint id = Upload(atlas.coverage.data(), atlas.width, atlas.height, GL_RED, TextureOptions{true, false, false});
    glyphTextures.emplace(key, id);
    return id;
  }

  // 0 for an unknown texture; the white texture for none.
  GLuint TextureId(TextureHandle handle) const {
    if (!handle) return white;
    // Unknown handles give 0 and not white, so draws with a destroyed texture are skipped instead
    // of showing up as plain colour.
    const auto it = textures.find(handle.id);
    return it == textures.end() ? 0 : it->second.id;
  }

  bool Drawable(const MeshDraw& draw) const {
    // The layer limits keep the mask shift in DrawCamera within 32 bits.
    return meshes.contains(draw.mesh.id) && TextureId(draw.material.texture) != 0 && draw.layer >= 0 && draw.layer <= 31;
  }

  // Splits the frame's meshes into opaque and blended lists of indices, which the cameras then
  // share. Culling masks are applied later, so a mesh that cannot be drawn counts as skipped once,
  // however many cameras there are. The material's alpha alone decides the list, and the texture's
  // alpha plays no part.
  void SortMeshes(const DrawList& frame, RenderStats& s) {
    opaque.clear();
    blended.clear();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
      const MeshDraw& draw = frame.meshes[i];
      if (!Drawable(draw)) {
        ++s.skipped;
        continue;
      }
      (draw.material.color.a < 1.0f ? blended : opaque).push_back(i);
    }
    // Grouping by mesh and texture saves state changes; the depth buffer makes order moot.
    std::stable_sort(opaque.begin(), opaque.end(), [&](std::size_t a, std::size_t b) {
      const MeshDraw &da = frame.meshes[a], &db = frame.meshes[b];
      return std::pair(da.mesh.id, da.material.texture.id) < std::pair(db.mesh.id, db.material.texture.id);
    });
  }

  void Clear(const CameraView& camera, const PixelBox& box) {
    if (camera.clear == ClearMode::None) return;
    // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
    // camera's rectangle.
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(box.x, box.y, box.width, box.height);
    gl.DepthMask(GL_TRUE);
    // Depth is cleared in both remaining modes, which lets a DepthOnly camera draw over what
    // earlier ones left on screen.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clear == ClearMode::ColorAndDepth) {
      const Color& c = camera.clearColor;
      gl.ClearColor(c.r, c.g, c.b, 1.0f);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    gl.Clear(bits);
    gl.Disable(GL_SCISSOR_TEST);
  }

  void SetLight(const DrawList& frame) {
    // Without a light the default values are sent but have no effect, since Draw then sets uLit to
    // 0.
    const DirectionalLight light = frame.light.value_or(DirectionalLight{});
    const Vector3 d = light.direction.Normalized();
    gl.Uniform3f(u.lightDirection, d.x, d.y, d.z);
    gl.Uniform3f(u.lightColor, light.color.r, light.color.g, light.color.b);
    gl.Uniform3f(u.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
  }

  // GL state already set within one camera, to skip repeats.
  struct Bound {
    // The starting values force the first draw to set everything: Drawable rejects texture 0, and
    // -1 equals neither value of `lit`.
    std::uint32_t mesh = 0;
    GLuint texture = 0;
    float lit = -1.0f;
    bool hasLight = false;  // no light: every mesh shows its own colour
  };

  // Expects a draw that passed Drawable, since `at` throws for an unknown mesh.
  void Draw(const MeshDraw& draw, Bound& bound, RenderStats& s) {
    const GpuMesh& mesh = meshes.at(draw.mesh.id);
    if (bound.mesh != draw.mesh.id) {
      gl.BindVertexArray(mesh.vao);
      bound.mesh = draw.mesh.id;
    }
    const GLuint texture = TextureId(draw.material.texture);
    if (bound.texture != texture) {
      gl.BindTexture(GL_TEXTURE_2D, texture);
      bound.texture = texture;
    }
    float normal[9];
    NormalMatrix(draw.world, normal);
    const Material& m = draw.material;
    gl.UniformMatrix4fv(u.world, 1, GL_FALSE, &draw.world.m[0][0]);
    gl.UniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
    gl.Uniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
    gl.Uniform4f(u.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    // Lighting needs both a light in the frame and a material that asks for it.
    const float lit = bound.hasLight && m.lit ? 1.0f : 0.0f;
    if (lit != bound.lit) {
      gl.Uniform1f(u.lit, lit);
      bound.lit = lit;
    }
    gl.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++s.drawCalls;
    ++s.meshesDrawn;
  }

  void DrawCamera(const DrawList& frame, const CameraView& camera, Vector2 screen, RenderStats& s) {
    const PixelBox box = ToPixels(CameraMath::PixelRect(camera, screen));
    // A camera with no pixels neither clears nor counts in the stats.
    if (box.width <= 0 || box.height <= 0) return;
    ++s.cameras;
    gl.Viewport(box.x, box.y, box.width, box.height);
    Clear(camera, box);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    // Our triangles wind clockwise seen from the front (left-handed world, no mirroring).
    gl.FrontFace(GL_CW);
    gl.UseProgram(meshProgram.id);
    gl.ActiveTexture(GL_TEXTURE0);
    const Matrix4 view = CameraMath::View(camera);
    // Matrices apply from right to left: world to camera first, then camera to clip.
    const Matrix4 viewProjection = CameraMath::Projection(camera, screen) * view;
    gl.UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection.m[0][0]);
    SetLight(frame);
    // Starts afresh for each camera, because a UI pass or another camera may have changed the
    // bindings in between.
    Bound bound;
    bound.hasLight = frame.light.has_value();
    // Mask 5 has bits 0 and 2 set, so it selects layers 0 and 2.
    const auto seen = [&](const MeshDraw& d) { return (camera.cullingMask >> d.layer) & 1u; };
    for (std::size_t i : opaque) {
      if (seen(frame.meshes[i])) Draw(frame.meshes[i], bound, s);
    }
    // Comes after the opaque meshes, so blended ones mix with what is behind them and are hidden
    // by what is in front.
    if (!blended.empty()) DrawBlended(frame, view, seen, bound, s);
    // Leaves no mesh's vertex array bound, as a later index buffer binding would be recorded in
    // it.
    gl.BindVertexArray(0);
  }

  template <class Seen>
  void DrawBlended(const DrawList& frame, const Matrix4& view, const Seen& seen, Bound& bound, RenderStats& s) {
    // Farthest first, judged by each mesh's origin.
    blendOrder.clear();
    for (std::size_t i : blended) {
      const Matrix4& w = frame.meshes[i].world;
      // The camera looks along +Z, so a larger z in view space means farther away. m[3] is the
      // mesh's world position.
      if (seen(frame.meshes[i])) blendOrder.emplace_back(view.MultiplyPoint({w.m[3][0], w.m[3][1], w.m[3][2]}).z, i);
    }
    // Stable, so meshes at equal depth keep the order of the frame's list.
    std::stable_sort(blendOrder.begin(), blendOrder.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    gl.Enable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes are still tested against depth but do not write it, so they cannot cut holes
    // in one another.
    gl.DepthMask(GL_FALSE);
    for (const auto& [depth, i] : blendOrder) Draw(frame.meshes[i], bound, s);
    // Later clears need depth writes switched on again.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
  }

  // Handles commands in list order, so later ones lie on top. Quads with an unknown texture and
  // text with an unknown font are skipped, and the rest of the pass goes on.
  void DrawUi(const UiPass& pass, Renderer& owner, Vector2 screen, RenderStats& s) {
    ui.Begin(gl, screen);
    for (const UiCommand& command : pass.commands) {
      if (const auto* quad = std::get_if<UiQuad>(&command)) {
        const GLuint texture = TextureId(quad->texture);
        if (texture == 0) {
          ++s.skipped;
          continue;
        }
        const Vector2 c = quad->rect.Center();
        const Vector2 half{quad->rect.width * 0.5f, quad->rect.height * 0.5f};
        const float angle = quad->rotation * math::kDeg2Rad, cs = std::cos(angle), sn = std::sin(angle);
        const auto at = [&](float sx, float sy) {
          const Vector2 p{sx * half.x, sy * half.y};
          // Turns counter-clockwise about the centre, with y up. At 90 degrees and half size (20,
          // 10), the bottom-right corner (20, -10) moves to (10, 20) from the centre.
          return Vector2{c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs};
        };
        // Bottom-left, bottom-right, top-right, top-left. The glyph corners below use the same
        // order, which must match how the batch assigns uvs.
        const Vector2 corners[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
        ui.Add(gl, texture, corners, quad->uv, quad->color, quad->clip);
        ++s.uiQuads;
        continue;
      }
      const TextRun& text = std::get<TextRun>(command);
      const Font* font = owner.GetFont(text.font);
      if (font == nullptr) {
        ++s.skipped;
        continue;
      }
      const GLuint texture = GlyphTexture(text.font.id, *font, text.size);
      // Layout appends, so glyphs of the previous run would be drawn again without this.
      glyphs.clear();
      font->Layout(text.text, text.size, text.position, glyphs);
      for (const Font::Glyph& g : glyphs) {
        const ScreenRect& r = g.rect;
        const Vector2 corners[4] = {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
        ui.Add(gl, texture, corners, g.uv, text.color, text.clip);
      }
      s.glyphs += static_cast<int>(glyphs.size());
      ++s.textRuns;
    }
    ui.End(gl);
    // Read after End, so that the count covers the whole pass.
    s.drawCalls += ui.drawCalls;
  }
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, std::string& error) {
  auto impl = std::make_unique<Impl>(window);
  // On failure the Impl is destroyed on return, which releases whatever Setup had already made.
  if (!impl->Setup(error)) {
    error = "renderer: " + error;
    return nullptr;
  }
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

namespace {

// The meshs vertices and triangles in a new vertex array of their own.
GpuMesh UploadMesh(const GlApi& gl, const MeshData& mesh) {
  std::vector<float> vertices;
  // Eight floats per vertex: position, normal, uv. `normals` and `uvs` are read for each position.
  vertices.reserve(mesh.positions.size() * 8);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vector3 &p = mesh.positions[i], &n = mesh.normals[i];
    const Vector2& t = mesh.uvs[i];
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  GpuMesh m;
  m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gl.GenVertexArrays(1, &m.vao);
  gl.GenBuffers(1, &m.vbo);
  gl.GenBuffers(1, &m.ibo);
  gl.BindVertexArray(m.vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the vertex array, so it must happen while that is bound.
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                mesh.indices.data(), GL_STATIC_DRAW);
  // Floats per attribute. The running offset puts them at bytes 0, 12 and 24 of a 32-byte vertex.
  const GLint sizes[] = {3, 3, 2};
  std::size_t offset = 0;
  for (GLuint i = 0; i < 3; ++i) {
    gl.EnableVertexAttribArray(i);
    gl.VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(sizes[i]);
  }
  gl.BindVertexArray(0);
  return m;
}

}  // namespace

// Checks the data before taking an id, so bad data leaves the tables as they were. The caller gets
// an empty handle and the reason goes to the log.
MeshHandle GlRenderer::CreateMesh(const MeshData& mesh) {
  const std::string problem = mesh.Problem();
  if (!problem.empty()) {
    Log::Error("renderer: mesh not created: ", problem);
    return {};
  }
  const MeshHandle handle{NextId()};
  impl_->meshes.emplace(handle.id, UploadMesh(impl_->gl, mesh));
  return handle;
}

// The handle keeps its id, so draws that already use it show the new shape. An unknown handle
// changes nothing and gives false.
bool GlRenderer::ReplaceMesh(MeshHandle mesh, const MeshData& data) {
  const auto it = impl_->meshes.find(mesh.id);
  if (it == impl_->meshes.end()) return false;
  impl_->FreeMesh(it->second);
  it->second = UploadMesh(impl_->gl, data);
  return true;
}

void GlRenderer::DestroyMesh(MeshHandle mesh) {
  const auto it = impl_->meshes.find(mesh.id);
  // The table is searched first, so RefuseToDestroy is asked only about meshes that exist here.
  if (it == impl_->meshes.end() || RefuseToDestroy(mesh)) return;
  impl_->FreeMesh(it->second);
  impl_->meshes.erase(it);
}

TextureHandle GlRenderer::CreateTexture(const Image& image, const TextureOptions& options) {
  // Upload reads width * height * 4 bytes, so the size must match exactly: a 2 by 2 image needs
  // 16. The cast makes the product size_t, which keeps large images from overflowing int.
  if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("renderer: texture not created: empty or malformed image");
    return {};
  }
  const TextureHandle handle{NextId()};
  impl_->textures.emplace(handle.id, GpuTexture{impl_->Upload(image.pixels.data(), image.width, image.height, GL_RGBA, options),
                                                 image.width, image.height});
  return handle;
}

void GlRenderer::DestroyTexture(TextureHandle texture) {
  const auto it = impl_->textures.find(texture.id);
  if (it == impl_->textures.end()) return;
  // The GL texture goes first, while the entry holding its name still exists.
  impl_->gl.DeleteTextures(1, &it->second.id);
  impl_->textures.erase(it);
}

Vector2 GlRenderer::TextureSize(TextureHandle texture) const {
  const auto it = impl_->textures.find(texture.id);
  // An unknown texture has size zero, which callers must allow for before dividing by it.
  if (it == impl_->textures.end()) return {};
  return {static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
}

Vector2 GlRenderer::ScreenSize() const { return impl_->window.Size(); }
void GlRenderer::WaitIdle() { impl_->gl.Finish(); }

// Draws one frame in a fixed order: reset and clear, sort the meshes, then run the steps by depth.
// SortMeshes must come before the first camera, which reads its lists.
void GlRenderer::Render(const DrawList& frame) {
  Impl& r = *impl_;
  const GlApi& gl = r.gl;
  const Vector2 screen = ScreenSize();
  RenderStats s;
  // Start from black so a frame with no clearing camera shows nothing stale.
  gl.Disable(GL_SCISSOR_TEST);
  // Write masks also limit glClear, so both are opened before it.
  gl.DepthMask(GL_TRUE);
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.Viewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  gl.ClearColor(0, 0, 0, 1);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  r.SortMeshes(frame, s);
  r.steps.clear();
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) r.steps.push_back({frame.cameras[i].depth, 0, i});
  for (std::size_t i = 0; i < frame.ui.size(); ++i) r.steps.push_back({frame.ui[i].depth, 1, i});
  // Depth decides first, then kind. A camera and a UI pass at depth 0 and a camera at depth 1 run
  // in that order, so the second camera draws over the UI. Equal steps keep their list order.
  std::stable_sort(r.steps.begin(), r.steps.end(),
                   [](const Step& a, const Step& b) { return std::pair(a.depth, a.kind) < std::pair(b.depth, b.kind); });
  for (const Step& step : r.steps) {
    if (step.kind == 0) r.DrawCamera(frame, frame.cameras[step.index], screen, s);
    else r.DrawUi(frame.ui[step.index], *this, screen, s);
  }
  FinishFrame(s);
}

}  // namespace eng
