/*
 * Holds the OpenGL entry points as a plain table of function pointers, so the render code calls GL
 * through an object and not through linked symbols. The pointers start null and become usable once
 * Load has returned true. Code that draws takes the table by const reference and shares the one
 * belonging to its window.
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, loaded through the window's context.
// Private to engine/render: no public header includes this file.
#include <GL/glcorearb.h>

#include <string>

namespace eng {

// Slots carry the GL name without its "gl" prefix, and their types come from the Khronos header,
// so calls are checked against the real signatures.
struct GlApi {
  using Loader = void* (*)(const char* name);

  // State and frame
  PFNGLGETSTRINGPROC GetString = nullptr;
  // Reading an error also clears it, so a reported error may stem from a much earlier call.
  PFNGLGETERRORPROC GetError = nullptr;
  PFNGLENABLEPROC Enable = nullptr;
  PFNGLDISABLEPROC Disable = nullptr;
  PFNGLVIEWPORTPROC Viewport = nullptr;
  PFNGLSCISSORPROC Scissor = nullptr;
  PFNGLCLEARPROC Clear = nullptr;
  PFNGLCLEARCOLORPROC ClearColor = nullptr;
  PFNGLCLEARDEPTHPROC ClearDepth = nullptr;
  // Also governs glClear: with depth writes off, a depth clear has no effect.
  PFNGLDEPTHMASKPROC DepthMask = nullptr;
  PFNGLDEPTHFUNCPROC DepthFunc = nullptr;
  PFNGLCOLORMASKPROC ColorMask = nullptr;
  PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
  PFNGLCULLFACEPROC CullFace = nullptr;
  PFNGLFRONTFACEPROC FrontFace = nullptr;
  // Sets context-wide state that lasts until changed, so an upload must not assume the default row
  // alignment.
  PFNGLPIXELSTOREIPROC PixelStorei = nullptr;
  PFNGLREADPIXELSPROC ReadPixels = nullptr;
  PFNGLFINISHPROC Finish = nullptr;
  // Buffers and vertex arrays
  PFNGLGENBUFFERSPROC GenBuffers = nullptr;
  PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
  PFNGLBINDBUFFERPROC BindBuffer = nullptr;
  PFNGLBUFFERDATAPROC BufferData = nullptr;
  PFNGLBUFFERSUBDATAPROC BufferSubData = nullptr;
  PFNGLGENVERTEXARRAYSPROC GenVertexArrays = nullptr;
  PFNGLDELETEVERTEXARRAYSPROC DeleteVertexArrays = nullptr;
  PFNGLBINDVERTEXARRAYPROC BindVertexArray = nullptr;
  PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
  PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
  PFNGLDRAWELEMENTSPROC DrawElements = nullptr;
  PFNGLDRAWARRAYSPROC DrawArrays = nullptr;
  // Shaders
  PFNGLCREATESHADERPROC CreateShader = nullptr;
  PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
  PFNGLCOMPILESHADERPROC CompileShader = nullptr;
  PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
  PFNGLDELETESHADERPROC DeleteShader = nullptr;
  PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
  PFNGLATTACHSHADERPROC AttachShader = nullptr;
  PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
  PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
  PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
  PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
  PFNGLUSEPROGRAMPROC UseProgram = nullptr;
  // Gives -1 for a name the linked program does not use, and the glUniform calls silently ignore
  // that location.
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
  PFNGLUNIFORM1IPROC Uniform1i = nullptr;
  PFNGLUNIFORM1FPROC Uniform1f = nullptr;
  PFNGLUNIFORM2FPROC Uniform2f = nullptr;
  PFNGLUNIFORM3FPROC Uniform3f = nullptr;
  PFNGLUNIFORM4FPROC Uniform4f = nullptr;
  PFNGLUNIFORMMATRIX3FVPROC UniformMatrix3fv = nullptr;
  PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
  // Textures
  PFNGLGENTEXTURESPROC GenTextures = nullptr;
  PFNGLDELETETEXTURESPROC DeleteTextures = nullptr;
  PFNGLBINDTEXTUREPROC BindTexture = nullptr;
  PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
  PFNGLTEXIMAGE2DPROC TexImage2D = nullptr;
  PFNGLTEXPARAMETERIPROC TexParameteri = nullptr;
  // The array form is needed for parameters with several values, such as the four-channel swizzle.
  PFNGLTEXPARAMETERIVPROC TexParameteriv = nullptr;
  PFNGLGENERATEMIPMAPPROC GenerateMipmap = nullptr;

  // Fills every pointer; false with `missing` naming the first function the driver lacks.
  bool Load(Loader loader, std::string& missing);
};

}  // namespace eng
