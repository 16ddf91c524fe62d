/*
 * Builds three programs from source held here and the game's from files, all at construction, so a
 * bad shader stops the start and not a later frame. The game's programs are stored in the order
 * given, and find() takes a shader's index as its position there.
 */
#include "platform/graphics/backend/programs.h"

#include <fstream>
#include <iterator>

namespace {

// Goes before the built-in bodies only; a game's file is compiled as it stands.
const std::string preamble = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 frag_color;
)";

constexpr const char* plain_body = R"(
void main() { frag_color = texture(u_texture, v_uv) * v_color; })";

constexpr const char* flat_body = R"(
void main() { frag_color = v_color; })";

// Only a window pixel that straddles the seam between two texels mixes them.
constexpr const char* sharp_body = R"(
void main() {
  vec2 size = vec2(textureSize(u_texture, 0));
  vec2 texel = v_uv * size;
  vec2 seam = floor(texel + 0.5);
  vec2 from_seam = clamp((texel - seam) / min(fwidth(texel), 1.0), -0.5, 0.5);
  frag_color = textureLod(u_texture, (seam + from_seam) / size, 0.0) * v_color;
})";

std::string read_source(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

Programs::Programs(std::span<const Shader> shaders, const DataFolder& data)
    : plain(preamble + plain_body), flat(preamble + flat_body), sharp(preamble + sharp_body) {
  for (const Shader shader : shaders) {
    try {
      // A Program can be neither copied nor moved, so the deque builds it in place, and pointers
      // from find() survive later additions.
      of_game_.emplace_back(read_source(data.find(shader->file)));
    } catch (const std::invalid_argument& complaint) {
      // Program does not know which file its source came from, so the name is added here.
      throw data.damaged(shader->file, complaint.what());
    }
  }
}

Program* Programs::find(Shader shader) {
  return shader && shader->index < std::ssize(of_game_) ? &of_game_[shader->index] : nullptr;
}

void Programs::forget(const Canvas& surface) {
  for (Program& program : of_game_) program.forget(surface);
}
