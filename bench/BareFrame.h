/*
 * Copies one gathered frame into plain GL objects and flat lists, then redraws it as often as
 * asked. Capture does the preparation in a fixed order: programs, meshes, mesh textures, then
 * cameras and overlays, which refer to what came before. Both kinds of pass end up in one list of
 * steps sorted by depth, and Draw walks that list, sending each step to the camera or the overlay
 * path. The counters report how much work the captured frame holds.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/desktop/UiOverlay.h"
#include "engine/math/Math.h"
#include "engine/render/CameraMath.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace bench {

// One frame of a world, as the render system gathered it, replayed by a bare GL loop: the same
// cameras with their viewports and clears, the same meshes with textures of the same sizes and
// sampling bound, lit the same way, blended ones last, and the screen overlays as one blended
// batch of quads per texture. The CPU work that can be done ahead is done once here (sorting,
// culling by layer, quad corners, glyph layout), so the loop prices only the GL calls and the
// GPU work: the floor a renderer drawing that frame can reach. Texels are made up (sizes,
// formats and sampling are what cost). The window must outlive it.
class BareFrame {
 public:
  BareFrame() = default;
  // The object owns GL names and its draws point into its own mesh map, so a copy would delete the
  // names twice and point into the wrong map.
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;
  ~BareFrame() {
    // gl_ stays null until Capture has found a render system, and then there is nothing to free.
    // If Capture stopped later, the overlay names may still be 0, which GL's delete calls ignore.
    if (!gl_) return;
    for (auto& [id, mesh] : meshes_) {
      gl_->DeleteBuffers(1, &mesh.vbo);
      gl_->DeleteBuffers(1, &mesh.ibo);
      gl_->DeleteVertexArrays(1, &mesh.vao);
    }
    for (auto& [key, texture] : textures_) gl_->DeleteTextures(1, &texture);
    gl_->DeleteBuffers(1, &uiVbo_);
    gl_->DeleteVertexArrays(1, &uiVao_);
    meshProgram_.Destroy(*gl_);
    uiProgram_.Destroy(*gl_);
  }

  // Copies the frame the world's render system gathers now. False (with `error`) when a shader
  // cannot be built.
  bool Capture(eng::World& world, eng::Window& window, std::string& error) {
    eng::RenderSystem* system = world.GetService<eng::RenderSystem>();
    if (!system) return Fail(error, "the world has no render system");
    gl_ = &window.Gl();
    screen_ = window.Size();
    if (!BuildPrograms(error)) return false;
    const eng::DrawList& frame = system->Gather();
    // Meshes and textures must come before the cameras: CaptureCamera looks meshes up with at(),
    // which throws for an unknown handle, and drops draws whose texture is not in the map.
    if (!CaptureMeshes(world, *system, frame, error)) return false;
    eng::Renderer& renderer = system->GetRenderer();
    // Called for the entries it leaves in textures_; the returned names are not needed yet.
    for (const eng::MeshDraw& draw : frame.meshes)
      TextureFor(draw.material.texture, renderer, eng::TextureOptions{});
    // Without a light the default values do no harm: hasLight_ sets each draw's lit factor to 0,
    // and the shader then ignores them.
    light_ = frame.light.value_or(eng::DirectionalLight{});
    hasLight_ = frame.light.has_value();
    for (const eng::CameraView& camera : frame.cameras) CaptureCamera(frame, camera);
    for (const eng::UiPass& pass : frame.ui) CaptureUi(pass, renderer);
    // Lower depths draw first, and at equal depth a camera precedes an overlay because false sorts
    // before true. Camera 0, overlay 0, camera 1 is therefore the drawing order. The stable sort
    // keeps gathering order among equals.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
      return std::pair(a.depth, a.ui) < std::pair(b.depth, b.ui);
    });
    gl_->GenVertexArrays(1, &uiVao_);
    gl_->GenBuffers(1, &uiVbo_);
    gl_->BindVertexArray(uiVao_);
    gl_->BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // Position, uv and colour start at floats 0, 2 and 4 of an 8-float vertex. VertexAttribPointer
    // records the buffer bound at that moment, so uiVbo_ has to be bound first; its contents
    // arrive later, in DrawUi.
    const GLint sizes[] = {2, 2, 4};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 3; ++i) {
      gl_->EnableVertexAttribArray(i);
      gl_->VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kUiFloats * sizeof(float),
                               reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[i]);
    }
    gl_->BindVertexArray(0);
    // A GL error flag stays set until it is read, so this one test covers all the uploads above,
    // and would also report an error left from before Capture.
    if (const GLenum e = gl_->GetError(); e != GL_NO_ERROR)
      return Fail(error, "GL error while copying the frame");
    return true;
  }

  // Needs a Capture that returned true, since gl_ is used without a test. It leaves the captured
  // lists unchanged, so it can be repeated, and it draws into whatever framebuffer is bound.
  void Draw() {
    const eng::GlApi& gl = *gl_;
    // Clear obeys the scissor test and the depth mask, so both are reset before it; leftover state
    // could otherwise keep old pixels or depths.
    gl.Disable(GL_SCISSOR_TEST);
    gl.DepthMask(GL_TRUE);
    gl.Viewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Step& step : steps_) {
      if (step.ui)
        DrawUi(uis_[step.index]);
      else
        DrawCamera(cameras_[step.index]);
    }
  }
  // Blocks until the GPU has finished, which lets a caller time the drawing itself and not just
  // the issuing of commands.
  void WaitIdle() { gl_->Finish(); }

  int Cameras() const { return static_cast<int>(cameras_.size()); }
  // Counts per camera: a mesh that two cameras see counts twice.
  int MeshDraws() const {
    int draws = 0;
    for (const Camera& camera : cameras_) draws += static_cast<int>(camera.draws.size());
    return draws;
  }
  // A quad is six vertices of eight floats, so 96 floats are 2 quads.
  int UiQuads() const {
    int quads = 0;
    for (const Ui& ui : uis_) quads += static_cast<int>(ui.vertices.size() / (6 * kUiFloats));
    return quads;
  }
  // Equals the number of DrawArrays calls in a frame.
  int UiBatches() const {
    int batches = 0;
    for (const Ui& ui : uis_) batches += static_cast<int>(ui.batches.size());
    return batches;
  }

 private:
  static constexpr std::size_t kUiFloats = 8;  // position, uv, colour

  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  // `mesh` points into meshes_, a std::map, whose entries keep their addresses as others are
  // added. uvTransform holds scale x, scale y, offset x, offset y, and lit is 0 or 1.
  struct MeshDraw {
    const Mesh* mesh;
    GLuint texture;
    eng::Matrix4 world;
    eng::Color color;
    float uvTransform[4];
    float lit;
  };
  // The rectangle is in whole pixels. firstBlended is the index where blending starts, and equals
  // draws.size() when nothing is blended.
  struct Camera {
    GLint x, y;
    GLsizei width, height;
    eng::ClearMode clear;
    eng::Color clearColor;
    eng::Matrix4 viewProjection;
    std::vector<MeshDraw> draws;  // opaque ones grouped by mesh and texture, then blended far first
    std::size_t firstBlended;
  };
  // A run of consecutive quads sharing a texture; first and count are in vertices, not floats or
  // quads.
  struct Batch {
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  struct Ui {
    std::vector<float> vertices;
    std::vector<Batch> batches;
  };
  // `index` refers to uis_ when ui is set and to cameras_ otherwise. An index stays good while
  // those vectors grow, where a pointer would not.
  struct Step {
    float depth;
    bool ui;
    std::size_t index;
  };

  // Returns false so that a caller can set the message and leave in one statement.
  static bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  bool BuildPrograms(std::string& error) {
    // The attribute locations match the order in which Upload lays out a vertex. Uvs are scaled,
    // then shifted: 0.5 with scale 2 and offset 0.25 becomes 1.25.
    constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uWorld;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
void main() {
  gl_Position = uViewProjection * (uWorld * vec4(aPosition, 1.0));
  vNormal = mat3(uWorld) * aNormal;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
}
)";
    // uLit fades between the plain colour at 0 and the lit colour at 1. The light direction is the
    // way the light travels, hence the minus. With ambient 0.2, light 0.8 and a surface turned 60
    // degrees away, diffuse is 0.5 and the factor 0.6.
    constexpr const char* kMeshFragment = R"(#version 330 core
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
  oColor = vec4(base.rgb * mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit), base.a);
}
)";
    // Overlay positions are in pixels from the bottom left. On a screen 1280 wide, x 0, 640 and
    // 1280 map to -1, 0 and 1.
    constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
    // Serves images and glyphs alike, because MakeTexture makes a one-channel atlas read as white
    // with its coverage in alpha.
    constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() { oColor = texture(uTexture, vUv) * vColor; }
)";
    const eng::GlApi& gl = *gl_;
    if (!meshProgram_.Build(gl, kMeshVertex, kMeshFragment, error) ||
        !uiProgram_.Build(gl, kUiVertex, kUiFragment, error))
      return false;
    const eng::GlProgram& p = meshProgram_;
    // Filled by position, so this order must match the members of Uniforms.
    u_ = {p.Uniform(gl, "uViewProjection"), p.Uniform(gl, "uWorld"),
          p.Uniform(gl, "uUvTransform"),    p.Uniform(gl, "uColor"),
          p.Uniform(gl, "uLightDirection"), p.Uniform(gl, "uLightColor"),
          p.Uniform(gl, "uAmbient"),        p.Uniform(gl, "uLit")};
    uiScreen_ = uiProgram_.Uniform(gl, "uScreen");
    // Uniform1i writes to the program in use, so each is made current before its sampler is set.
    // The value stays with the program, and unit 0 is the one both draw paths activate.
    gl.UseProgram(meshProgram_.id);
    gl.Uniform1i(meshProgram_.Uniform(gl, "uTexture"), 0);
    gl.UseProgram(uiProgram_.id);
    gl.Uniform1i(uiProgram_.Uniform(gl, "uTexture"), 0);
    return true;
  }

  // The draw list names meshes by the renderer's handles: the world's mesh renderers, walked in
  // the order the render system gathers them, say which mesh each handle is.
  bool CaptureMeshes(eng::World& world, eng::RenderSystem& system, const eng::DrawList& frame,
                     std::string& error) {
    // Remembers failed loads too, as empty optionals, so a name shared by many renderers is loaded
    // once.
    std::map<std::string, std::optional<eng::MeshData>> byName;
    // Index of the next unmatched draw. It moves on only for a renderer with mesh data: if A and C
    // have data and B has none, A takes draw 0, B is passed over and C takes draw 1.
    std::size_t next = 0;
    for (const eng::MeshRenderer* m : world.FindComponents<eng::MeshRenderer>()) {
      if (next == frame.meshes.size()) break;
      const std::uint32_t handle = frame.meshes[next].mesh.id;
      const eng::MeshData* data = nullptr;
      if (m->OwnMesh()) {
        data = system.EditableMeshData(m->OwnMesh());
      } else {
        auto [it, added] = byName.try_emplace(m->mesh);
        if (added) it->second = eng::RenderMesh::Load(world.GetResources(), m->mesh);
        if (it->second) data = &*it->second;
      }
      if (!data) continue;  // nor did the render system draw it
      ++next;
      if (!meshes_.contains(handle)) meshes_.emplace(handle, Upload(*data));
    }
    // Overlays append their draws after the renderers': particles, each a quad facing the eye.
    for (; next < frame.meshes.size(); ++next) {
      const std::uint32_t handle = frame.meshes[next].mesh.id;
      if (meshes_.contains(handle)) continue;
      const auto quad = eng::RenderMesh::Load(world.GetResources(), "quad");
      if (!quad) return Fail(error, "the quad mesh cannot be built");
      meshes_.emplace(handle, Upload(*quad));
    }
    return true;
  }

  // Interleaves position, normal and uv into 8 floats a vertex. Normals and uvs are read at every
  // position's index, so the mesh must have as many of each as it has positions.
  Mesh Upload(const eng::MeshData& mesh) const {
    const eng::GlApi& gl = *gl_;
    std::vector<float> vertices;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const eng::Vector3 &p = mesh.positions[i], &n = mesh.normals[i];
      const eng::Vector2& t = mesh.uvs[i];
      vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    Mesh m;
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gl.GenVertexArrays(1, &m.vao);
    gl.GenBuffers(1, &m.vbo);
    gl.GenBuffers(1, &m.ibo);
    gl.BindVertexArray(m.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                  vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so it is made while m.vao is bound.
    // DrawCamera then needs to bind just the vertex array.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                  mesh.indices.data(), GL_STATIC_DRAW);
    const GLint sizes[] = {3, 3, 2};
    std::size_t offset = 0;
    for (GLuint i = 0; i < 3; ++i) {
      gl.EnableVertexAttribArray(i);
      gl.VertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                             reinterpret_cast<const void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[i]);
    }
    gl.BindVertexArray(0);
    return m;
  }

  // A texture of the size the renderer holds for `handle` (one white texel for none), sampled
  // as the game samples it; 0 when the renderer has no such texture (it skips those draws).
  GLuint TextureFor(eng::TextureHandle handle, eng::Renderer& renderer,
                    const eng::TextureOptions& options) {
    const eng::Vector2 size = handle ? renderer.TextureSize(handle) : eng::Vector2{1, 1};
    return MakeTexture(handle.id, static_cast<int>(size.x), static_cast<int>(size.y), GL_RGBA,
                       options);
  }

  // Makes a texture once per key and format. The format keeps image handles and glyph atlas keys
  // apart when their numbers coincide. A repeated request returns the texture as first made,
  // whatever options it brings.
  GLuint MakeTexture(std::uint32_t key, int width, int height, GLenum format,
                     const eng::TextureOptions& options) {
    if (width <= 0 || height <= 0) return 0;
    const auto [it, added] = textures_.try_emplace({key, format}, 0);
    if (!added) return it->second;
    const eng::GlApi& gl = *gl_;
    const int channels = format == GL_RGBA ? 4 : 1;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * channels);
    // Bits 24 to 31 of the product make each byte, so neighbours differ: i = 0, 1, 2 give 0, 158,
    // 60.
    for (std::size_t i = 0; i < texels.size(); ++i)
      texels[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
    gl.GenTextures(1, &it->second);
    gl.BindTexture(GL_TEXTURE_2D, it->second);
    // The texel rows are tightly packed. With GL's default alignment of 4, a one-channel row 101
    // wide would be read as 104 bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, format == GL_RGBA ? GL_RGBA8 : GL_R8, width, height, 0, format,
                  GL_UNSIGNED_BYTE, texels.data());
    if (format == GL_RED) {
      // The single channel holds glyph coverage: it is moved to alpha and the colour reads as 1,
      // so the vertex colour alone tints the text.
      const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      gl.TexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete; so the filter is set explicitly, to a mipmap one only when levels were
    // generated.
    GLint min = mag;
    if (options.mipmaps) {
      gl.GenerateMipmap(GL_TEXTURE_2D);
      min = options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    return it->second;
  }

  void CaptureCamera(const eng::DrawList& frame, const eng::CameraView& view) {
    const eng::ScreenRect r = eng::CameraMath::PixelRect(view, screen_);
    Camera camera;
    // Rounds the edges and takes the size from them, so cameras side by side meet exactly: an edge
    // shared at 640.5 becomes 641 for both, with neither gap nor overlap.
    camera.x = static_cast<GLint>(std::lround(r.x));
    camera.y = static_cast<GLint>(std::lround(r.y));
    camera.width = static_cast<GLsizei>(std::lround(r.Right())) - camera.x;
    camera.height = static_cast<GLsizei>(std::lround(r.Top())) - camera.y;
    // A camera without pixels adds no step, so its clear is left out too.
    if (camera.width <= 0 || camera.height <= 0) return;
    camera.clear = view.clear;
    camera.clearColor = view.clearColor;
    const eng::Matrix4 toCamera = eng::CameraMath::View(view);
    camera.viewProjection = eng::CameraMath::Projection(view, screen_) * toCamera;
    std::vector<std::pair<float, MeshDraw>> blended;
    for (const eng::MeshDraw& d : frame.meshes) {
      const GLuint texture = textures_.contains({d.material.texture.id, GL_RGBA})
                                 ? textures_.at({d.material.texture.id, GL_RGBA})
                                 : 0;
      // The layer range is tested before the shift, which is undefined for a negative count or one
      // of 32 and more. A mask of 5 lets layers 0 and 2 through.
      if (texture == 0 || d.layer < 0 || d.layer > 31 || !((view.cullingMask >> d.layer) & 1u))
        continue;
      const eng::Material& m = d.material;
      const MeshDraw draw{
          &meshes_.at(d.mesh.id),
          texture,
          d.world,
          m.color,
          {m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y},
          hasLight_ && m.lit ? 1.0f : 0.0f};
      // Any alpha below 1 makes a draw blended. Its sort key is the camera-space z of the object's
      // origin, taken from the matrix's translation, so a large mesh is ordered by that one point.
      if (m.color.a < 1.0f)
        blended.emplace_back(
            toCamera.MultiplyPoint({d.world.m[3][0], d.world.m[3][1], d.world.m[3][2]}).z, draw);
      else
        camera.draws.push_back(draw);
    }
    // Opaque draws can go in any order thanks to the depth test, so they are grouped to save
    // binds.
    std::stable_sort(camera.draws.begin(), camera.draws.end(), [](const auto& a, const auto& b) {
      return std::pair(a.mesh, a.texture) < std::pair(b.mesh, b.texture);
    });
    // Larger z is farther away and goes first, so nearer surfaces blend over what lies behind
    // them.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Taken before the blended draws are appended, while the size still equals the opaque count.
    camera.firstBlended = camera.draws.size();
    for (const auto& [depth, draw] : blended) camera.draws.push_back(draw);
    // The size before the push is the index the camera is about to get.
    steps_.push_back({view.depth, false, cameras_.size()});
    cameras_.push_back(std::move(camera));
  }

  void CaptureUi(const eng::UiPass& pass, eng::Renderer& renderer) {
    Ui ui;
    // Adds one quad, opening a batch only when the texture differs from the last one. Painting
    // order must hold, so textures A, A, B, A make three batches, not two.
    const auto add = [&](GLuint texture, const eng::Vector2(&corners)[4], const eng::ScreenRect& uv,
                         const eng::Color& color) {
      if (ui.batches.empty() || ui.batches.back().texture != texture)
        ui.batches.push_back({texture, static_cast<GLint>(ui.vertices.size() / kUiFloats), 0});
      const eng::Vector2 uvs[4] = {
          {uv.x, uv.y}, {uv.Right(), uv.y}, {uv.Right(), uv.Top()}, {uv.x, uv.Top()}};
      // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the first corner to the third.
      for (int c : {0, 1, 2, 0, 2, 3})
        ui.vertices.insert(ui.vertices.end(), {corners[c].x, corners[c].y, uvs[c].x, uvs[c].y,
                                               color.r, color.g, color.b, color.a});
      ui.batches.back().count += 6;
    };
    std::vector<eng::Font::Glyph> glyphs;
    for (const eng::UiCommand& command : pass.commands) {
      if (const auto* quad = std::get_if<eng::UiQuad>(&command)) {
        const GLuint texture = TextureFor(quad->texture, renderer, eng::UiOverlay::kAtlasSampling);
        if (texture == 0) continue;
        const eng::Vector2 c = quad->rect.Center();
        const eng::Vector2 half{quad->rect.width * 0.5f, quad->rect.height * 0.5f};
        const float angle = quad->rotation * eng::math::kDeg2Rad;
        const float cs = std::cos(angle), sn = std::sin(angle);
        // Turns a corner about the quad's centre. With half sizes 2 and 1 and a rotation of 90
        // degrees, corner (1, 1) lands at the centre plus (-1, 2).
        const auto at = [&](float sx, float sy) {
          const eng::Vector2 p{sx * half.x, sy * half.y};
          return eng::Vector2{c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs};
        };
        const eng::Vector2 corners[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
        add(texture, corners, quad->uv, quad->color);
        continue;
      }
      const eng::TextRun& text = std::get<eng::TextRun>(command);
      const eng::Font* font = renderer.GetFont(text.font);
      if (!font) continue;
      const eng::Font::Atlas& atlas = font->AtlasFor(text.size);
      // Font and pixel size share one number, distinct while sizes stay below 4096: font 2 at 32
      // pixels gives 8224.
      const std::uint32_t key = text.font.id * 4096u + static_cast<std::uint32_t>(atlas.pixelSize);
      const GLuint texture = MakeTexture(key, atlas.width, atlas.height, GL_RED,
                                         eng::TextureOptions{true, false, false});
      // The vector is shared by all the runs in the pass, so the last run's glyphs are dropped
      // first.
      glyphs.clear();
      font->Layout(text.text, text.size, text.position, glyphs);
      for (const eng::Font::Glyph& g : glyphs) {
        const eng::ScreenRect& r = g.rect;
        const eng::Vector2 corners[4] = {
            {r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Top()}, {r.x, r.Top()}};
        add(texture, corners, g.uv, text.color);
      }
    }
    steps_.push_back({pass.depth, true, uis_.size()});
    uis_.push_back(std::move(ui));
  }

  void DrawCamera(const Camera& camera) {
    const eng::GlApi& gl = *gl_;
    gl.Viewport(camera.x, camera.y, camera.width, camera.height);
    if (camera.clear != eng::ClearMode::None) {
      // Clear ignores the viewport, so the scissor confines it to this camera's rectangle and
      // spares what earlier steps drew elsewhere.
      gl.Enable(GL_SCISSOR_TEST);
      gl.Scissor(camera.x, camera.y, camera.width, camera.height);
      GLbitfield bits = GL_DEPTH_BUFFER_BIT;
      if (camera.clear == eng::ClearMode::ColorAndDepth) {
        const eng::Color& c = camera.clearColor;
        gl.ClearColor(c.r, c.g, c.b, 1.0f);
        bits |= GL_COLOR_BUFFER_BIT;
      }
      gl.Clear(bits);
      gl.Disable(GL_SCISSOR_TEST);
    }
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    // Clockwise triangles are the front ones here; the others are culled.
    gl.FrontFace(GL_CW);
    gl.UseProgram(meshProgram_.id);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.UniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, &camera.viewProjection.m[0][0]);
    const eng::Vector3 d = light_.direction.Normalized();
    gl.Uniform3f(u_.lightDirection, d.x, d.y, d.z);
    gl.Uniform3f(u_.lightColor, light_.color.r, light_.color.g, light_.color.b);
    gl.Uniform3f(u_.ambient, light_.ambient.r, light_.ambient.g, light_.ambient.b);
    // Track what is bound so that grouped draws skip repeated binds. They start empty for each
    // camera, since an earlier step may have left other bindings.
    const Mesh* mesh = nullptr;
    GLuint texture = 0;
    for (std::size_t i = 0; i < camera.draws.size(); ++i) {
      // Reached at most once, as the blended draws are all at the end. They are still tested
      // against the opaque depths, but writing their own would let one hide another.
      if (i == camera.firstBlended) {
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.DepthMask(GL_FALSE);
      }
      const MeshDraw& draw = camera.draws[i];
      if (draw.mesh != mesh) gl.BindVertexArray((mesh = draw.mesh)->vao);
      if (draw.texture != texture) gl.BindTexture(GL_TEXTURE_2D, texture = draw.texture);
      gl.UniformMatrix4fv(u_.world, 1, GL_FALSE, &draw.world.m[0][0]);
      gl.Uniform4f(u_.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
      const float* uv = draw.uvTransform;
      gl.Uniform4f(u_.uvTransform, uv[0], uv[1], uv[2], uv[3]);
      gl.Uniform1f(u_.lit, draw.lit);
      gl.DrawElements(GL_TRIANGLES, draw.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // Undone for the steps that follow: with the depth mask off, the next camera's clear would
    // leave the old depths in place.
    if (camera.firstBlended < camera.draws.size()) {
      gl.DepthMask(GL_TRUE);
      gl.Disable(GL_BLEND);
    }
    gl.BindVertexArray(0);
  }

  void DrawUi(const Ui& ui) {
    // A pass without visible quads still has a step, which ends here before any state changes.
    if (ui.batches.empty()) return;
    const eng::GlApi& gl = *gl_;
    gl.Viewport(0, 0, static_cast<GLsizei>(screen_.x), static_cast<GLsizei>(screen_.y));
    gl.Disable(GL_DEPTH_TEST);
    // The quads run counterclockwise on screen, which DrawCamera's winding makes back faces; with
    // culling on they would disappear.
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.UseProgram(uiProgram_.id);
    gl.Uniform2f(uiScreen_, screen_.x, screen_.y);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindVertexArray(uiVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The overlay changes from frame to frame: it goes to the GPU every frame, as the game's.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(float)),
                  ui.vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : ui.batches) {
      gl.BindTexture(GL_TEXTURE_2D, batch.texture);
      gl.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    gl.BindVertexArray(0);
    gl.Disable(GL_BLEND);
  }

  // The member order is what BuildPrograms relies on when it fills u_.
  struct Uniforms {
    GLint viewProjection, world, uvTransform, color, lightDirection, lightColor, ambient, lit;
  };

  const eng::GlApi* gl_ = nullptr;
  eng::Vector2 screen_;
  eng::GlProgram meshProgram_, uiProgram_;
  Uniforms u_{};
  GLint uiScreen_ = -1;
  GLuint uiVao_ = 0, uiVbo_ = 0;
  std::map<std::uint32_t, Mesh> meshes_;                         // by the renderer's mesh handle
  std::map<std::pair<std::uint32_t, GLenum>, GLuint> textures_;  // by handle or glyph atlas
  eng::DirectionalLight light_;
  bool hasLight_ = false;
  std::vector<Camera> cameras_;
  std::vector<Ui> uis_;
  std::vector<Step> steps_;
};

}  // namespace bench
