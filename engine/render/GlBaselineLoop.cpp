/*
 * Draws one mesh many times with as few GL calls as the job allows. Create builds the shader and
 * uploads the mesh into a vertex array, and Draw then sets the shared state once and issues two
 * uniform updates and a draw per world matrix. The GL state it sets is mostly left in place
 * afterwards, so other drawing code in the same context must set what it needs.
 */
#include "engine/render/GlBaselineLoop.h"

#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"

namespace eng {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uWorld;
out vec3 vNormal;
void main() {
  gl_Position = uViewProjection * (uWorld * vec4(aPosition, 1.0));
  vNormal = mat3(uWorld) * aNormal;
}
)";

// The light is fixed: the vector points towards it and is the reverse of DirectionalLight's
// default direction. 0.35 is the ambient share, so faces turned away are not black.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
out vec4 oColor;
void main() {
  float diffuse = max(dot(normalize(vNormal), normalize(vec3(-0.3, 1.0, -0.5))), 0.0);
  oColor = vec4(uColor.rgb * (0.35 + diffuse), 1.0);
}
)";

}  // namespace

struct GlBaselineLoop::Impl {
  Window& window;
  const GlApi& gl;
  GlProgram program;
  GLint viewProjection = -1, world = -1, color = -1;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;

  explicit Impl(Window& w) : window(w), gl(w.Gl()) {}
  // Also runs when Create fails early. The names are still 0 then, and GL ignores deleting 0.
  ~Impl() {
    program.Destroy(gl);
    gl.DeleteBuffers(1, &vbo);
    gl.DeleteBuffers(1, &ibo);
    gl.DeleteVertexArrays(1, &vao);
  }
};

GlBaselineLoop::GlBaselineLoop(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlBaselineLoop::~GlBaselineLoop() = default;

std::unique_ptr<GlBaselineLoop> GlBaselineLoop::Create(Window& window, const MeshData& mesh, std::string& error) {
  auto impl = std::make_unique<Impl>(window);
  const GlApi& gl = impl->gl;
  if (!impl->program.Build(gl, kVertexShader, kFragmentShader, error)) return nullptr;
  impl->viewProjection = impl->program.Uniform(gl, "uViewProjection");
  impl->world = impl->program.Uniform(gl, "uWorld");
  impl->color = impl->program.Uniform(gl, "uColor");
  std::vector<float> vertices;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vector3 &p = mesh.positions[i], &n = mesh.normals[i];
    // Six floats per vertex, position then normal, so `normals` needs an entry for each position.
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  impl->indexCount = static_cast<GLsizei>(mesh.indices.size());
  gl.GenVertexArrays(1, &impl->vao);
  gl.GenBuffers(1, &impl->vbo);
  gl.GenBuffers(1, &impl->ibo);
  gl.BindVertexArray(impl->vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, impl->vbo);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound first. Draw then needs to bind
  // the vertex array alone.
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->ibo);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                mesh.indices.data(), GL_STATIC_DRAW);
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  gl.EnableVertexAttribArray(1);
  // A vertex spans 24 bytes and its normal starts at byte 12.
  gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  gl.BindVertexArray(0);
  return std::unique_ptr<GlBaselineLoop>(new GlBaselineLoop(std::move(impl)));
}

void GlBaselineLoop::Draw(const Matrix4& viewProjection, std::span<const Matrix4> worlds,
                          std::span<const Color> colors, bool clear) {
  const GlApi& gl = impl_->gl;
  const Vector2 size = impl_->window.Size();
  gl.Viewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  // Comes before the clear, which would leave the depth buffer untouched if depth writes were off.
  gl.DepthMask(GL_TRUE);
  if (clear) {
    gl.ClearColor(0.19f, 0.30f, 0.47f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  gl.Enable(GL_DEPTH_TEST);
  gl.Enable(GL_CULL_FACE);
  gl.FrontFace(GL_CW);
  gl.UseProgram(impl_->program.id);
  gl.UniformMatrix4fv(impl_->viewProjection, 1, GL_FALSE, &viewProjection.m[0][0]);
  gl.BindVertexArray(impl_->vao);
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    // Colours repeat when there are fewer than matrices: with 3 colours, instance 4 takes number
    // 1. `colors` must not be empty if there is anything to draw.
    const Color& c = colors[i % colors.size()];
    gl.UniformMatrix4fv(impl_->world, 1, GL_FALSE, &worlds[i].m[0][0]);
    gl.Uniform4f(impl_->color, c.r, c.g, c.b, c.a);
    gl.DrawElements(GL_TRIANGLES, impl_->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  gl.BindVertexArray(0);
}

void GlBaselineLoop::WaitIdle() { impl_->gl.Finish(); }

}  // namespace eng
