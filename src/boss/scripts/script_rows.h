// The rows of the script table that make attacks.
#pragma once

#include "battle/bullets/battle_bullet.h"
#include "text/scripts/script_table.h"

template <>
struct ScriptEnum<BulletType> {
  static constexpr int first = static_cast<int>(BulletType::white);
  static constexpr int last = static_cast<int>(BulletType::yellow);
};

/// Single bones, pairs, arrows and flying bones.
void add_bone_scripts(ScriptTable& scripts);
/// Rings, solids and walls.
void add_bone_figure_scripts(ScriptTable& scripts);
void add_blaster_scripts(ScriptTable& scripts);
