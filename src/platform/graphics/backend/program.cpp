/*
 * Compiles a fragment shader, links it to the shared vertex shader and keeps a list of its active
 * uniforms, so that they can be set by name. The setters make the program current first, because
 * glUniform writes to whichever program is in use. A second surface is only remembered here, by
 * pointer: its sampler is directed to texture unit 1, and the surface must be forgotten before it
 * is freed.
 */
#include "platform/graphics/backend/program.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/backend/canvas.h"

namespace {

constexpr const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
})";

/// Answers the first line of the compiler's complaints, if it has any.
std::string attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Stays empty if OpenGL writes no log. A log may also hold mere warnings, so only the link
  // status decides whether the program failed.
  char log[256] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // An attached shader is merely marked for deletion, and goes when its program does.
  glDeleteShader(shader);
  const std::string complaints = log;
  return complaints.substr(0, complaints.find('\n'));
}

// Types other than float and vec2 are left alone. That lets reset() pass over samplers and the
// vec4 projection without an OpenGL error.
void write(GLint location, GLenum type, Vec2 value) {
  const GLfloat numbers[] = {static_cast<GLfloat>(value.x), static_cast<GLfloat>(value.y)};
  if (type == GL_FLOAT) glUniform1fv(location, 1, numbers);
  if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, numbers);
}

}  // namespace

Program::Program(const std::string& fragment_source) : id_(glCreateProgram()) {
  attach(id_, GL_VERTEX_SHADER, vertex_source);
  const std::string complaint = attach(id_, GL_FRAGMENT_SHADER, fragment_source.c_str());
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    // The destructor does not run when a constructor throws, so the program has to be deleted
    // here.
    glDeleteProgram(id_);
    throw std::invalid_argument(complaint.empty() ? "it does not link" : complaint);
  }
  projection_ = glGetUniformLocation(id_, "u_projection");
  list_uniforms();
}

Program::~Program() { glDeleteProgram(id_); }

void Program::list_uniforms() {
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char name[128] = "";
    GLint array_size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, index, sizeof name, nullptr, &array_size, &type, name);
    uniforms_.push_back({name, glGetUniformLocation(id_, name), type});
  }
}

// Maps pixels to OpenGL's -1 to 1. At a width of 320, x = 0 gives -1 and x = 320 gives 1. On a
// surface y = 0 gives -1, the first row in memory; in a window it gives 1, the top of the screen.
void Program::use(const Canvas& target) const {
  glUseProgram(id_);
  const GLfloat down = target.is_window() ? -1 : 1;
  glUniform4f(projection_, 2.0F / target.size().width, down * 2 / target.size().height, -1, -down);
}

void Program::reset() {
  glUseProgram(id_);
  for (const Uniform& uniform : uniforms_) {
    write(uniform.location, uniform.type, {});
    if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, 0);
  }
  second_surface_ = nullptr;
}

// An unknown name does nothing. That includes a uniform which the shader declares but does not
// use, since the compiler may drop it from the active ones.
void Program::set(std::string_view name, Vec2 value) {
  const Uniform* uniform = find(name);
  if (!uniform) return;
  glUseProgram(id_);
  write(uniform->location, uniform->type, value);
}

void Program::set(std::string_view name, const Canvas* surface) {
  const Uniform* uniform = find(name);
  if (!uniform || uniform->type != GL_SAMPLER_2D) return;
  glUseProgram(id_);
  // Null sends the sampler back to unit 0, where reset() also puts it.
  glUniform1i(uniform->location, surface ? 1 : 0);
  second_surface_ = surface;
}

std::string_view Program::second_sampler() const {
  for (const Uniform& uniform : uniforms_) {
    if (uniform.type == GL_SAMPLER_2D && uniform.name != "u_texture") return uniform.name;
  }
  return {};
}

const Program::Uniform* Program::find(std::string_view name) const {
  const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
  return found == uniforms_.end() ? nullptr : &*found;
}
