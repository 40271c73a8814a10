/*
 * Fills the GlApi table by asking a loader for each OpenGL function by its name. Load runs through
 * the whole list even after a failure, and Bind records just the first name that came back null.
 * Callers must check the result before using the table, since a failed load leaves some slots
 * null.
 */
#include "engine/render/GlApi.h"

namespace eng {
namespace {

// The slot's own type decides the cast, so the compiler cannot tell when a name and a slot do not
// belong together. A wrong pair would compile and then call a function with the wrong signature.
template <class Function>
void Bind(GlApi::Loader loader, const char* name, Function& slot, std::string& missing) {
  slot = reinterpret_cast<Function>(loader(name));
  // `missing` doubles as the failure flag: once it holds a name, later failures leave it alone.
  if (slot == nullptr && missing.empty()) missing = name;
}

}  // namespace

bool GlApi::Load(Loader loader, std::string& missing) {
  // Text left over from an earlier call would otherwise count as a failure and hide the real
  // missing name.
  missing.clear();
  // To add a function, declare its slot in GlApi and bind it here under its full "gl" name. A slot
  // without a line here stays null, and Load would still return true.
  Bind(loader, "glGetString", GetString, missing);
  Bind(loader, "glGetError", GetError, missing);
  Bind(loader, "glEnable", Enable, missing);
  Bind(loader, "glDisable", Disable, missing);
  Bind(loader, "glViewport", Viewport, missing);
  Bind(loader, "glScissor", Scissor, missing);
  Bind(loader, "glClear", Clear, missing);
  Bind(loader, "glClearColor", ClearColor, missing);
  Bind(loader, "glClearDepth", ClearDepth, missing);
  Bind(loader, "glDepthMask", DepthMask, missing);
  Bind(loader, "glDepthFunc", DepthFunc, missing);
  Bind(loader, "glColorMask", ColorMask, missing);
  Bind(loader, "glBlendFuncSeparate", BlendFuncSeparate, missing);
  Bind(loader, "glCullFace", CullFace, missing);
  Bind(loader, "glFrontFace", FrontFace, missing);
  Bind(loader, "glPixelStorei", PixelStorei, missing);
  Bind(loader, "glReadPixels", ReadPixels, missing);
  Bind(loader, "glFinish", Finish, missing);
  Bind(loader, "glGenBuffers", GenBuffers, missing);
  Bind(loader, "glDeleteBuffers", DeleteBuffers, missing);
  Bind(loader, "glBindBuffer", BindBuffer, missing);
  Bind(loader, "glBufferData", BufferData, missing);
  Bind(loader, "glBufferSubData", BufferSubData, missing);
  Bind(loader, "glGenVertexArrays", GenVertexArrays, missing);
  Bind(loader, "glDeleteVertexArrays", DeleteVertexArrays, missing);
  Bind(loader, "glBindVertexArray", BindVertexArray, missing);
  Bind(loader, "glEnableVertexAttribArray", EnableVertexAttribArray, missing);
  Bind(loader, "glVertexAttribPointer", VertexAttribPointer, missing);
  Bind(loader, "glDrawElements", DrawElements, missing);
  Bind(loader, "glDrawArrays", DrawArrays, missing);
  Bind(loader, "glCreateShader", CreateShader, missing);
  Bind(loader, "glShaderSource", ShaderSource, missing);
  Bind(loader, "glCompileShader", CompileShader, missing);
  Bind(loader, "glGetShaderiv", GetShaderiv, missing);
  Bind(loader, "glGetShaderInfoLog", GetShaderInfoLog, missing);
  Bind(loader, "glDeleteShader", DeleteShader, missing);
  Bind(loader, "glCreateProgram", CreateProgram, missing);
  Bind(loader, "glAttachShader", AttachShader, missing);
  Bind(loader, "glLinkProgram", LinkProgram, missing);
  Bind(loader, "glGetProgramiv", GetProgramiv, missing);
  Bind(loader, "glGetProgramInfoLog", GetProgramInfoLog, missing);
  Bind(loader, "glDeleteProgram", DeleteProgram, missing);
  Bind(loader, "glUseProgram", UseProgram, missing);
  Bind(loader, "glGetUniformLocation", GetUniformLocation, missing);
  Bind(loader, "glUniform1i", Uniform1i, missing);
  Bind(loader, "glUniform1f", Uniform1f, missing);
  Bind(loader, "glUniform2f", Uniform2f, missing);
  Bind(loader, "glUniform3f", Uniform3f, missing);
  Bind(loader, "glUniform4f", Uniform4f, missing);
  Bind(loader, "glUniformMatrix3fv", UniformMatrix3fv, missing);
  Bind(loader, "glUniformMatrix4fv", UniformMatrix4fv, missing);
  Bind(loader, "glGenTextures", GenTextures, missing);
  Bind(loader, "glDeleteTextures", DeleteTextures, missing);
  Bind(loader, "glBindTexture", BindTexture, missing);
  Bind(loader, "glActiveTexture", ActiveTexture, missing);
  Bind(loader, "glTexImage2D", TexImage2D, missing);
  Bind(loader, "glTexParameteri", TexParameteri, missing);
  Bind(loader, "glTexParameteriv", TexParameteriv, missing);
  Bind(loader, "glGenerateMipmap", GenerateMipmap, missing);
  // Still empty means that each lookup above gave a non-null pointer.
  return missing.empty();
}

}  // namespace eng
