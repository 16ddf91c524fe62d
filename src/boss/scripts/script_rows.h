// The rows of the script table that make attacks.
#pragma once

#include "battle/bullets/battle_bullet.h"
#include "text/scripts/script_table.h"

template <>
struct ScriptEnum<BulletType> : ScriptEnumRange<BulletType::white, BulletType::yellow> {};

/// Single bones, pairs, arrows and flying bones.
void add_bone_scripts(ScriptTable& scripts);
/// Rings and walls.
void add_bone_figure_scripts(ScriptTable& scripts);
void add_blaster_scripts(ScriptTable& scripts);
