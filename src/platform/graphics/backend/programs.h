#pragma once

#include <deque>
#include <span>

#include "platform/assets/asset.h"
#include "platform/graphics/backend/data_folder.h"
#include "platform/graphics/backend/program.h"

/// The runtime's own shaders and those of the game.
class Programs {
 public:
  /// Throws StartupError for a shader that is missing or does not compile.
  Programs(std::span<const Shader> shaders, const DataFolder& data);

  /// Null for no shader.
  Program* find(Shader shader);
  std::deque<Program>& of_game() { return of_game_; }
  /// Lets go of a surface that is about to be freed.
  void forget(const Canvas& surface);

  /// The texel times the tint.
  const Program plain;
  /// The tint alone.
  const Program flat;
  /// Enlarges by any factor with texels that stay square and look equally wide.
  const Program sharp;

 private:
  std::deque<Program> of_game_;
};
