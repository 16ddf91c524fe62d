// Everything that a turn can throw at the soul.
#pragma once

#include "boss/bullets/battle_pellocblaster_normal_block.h"
#include "boss/bullets/blaster_makers.h"
#include "boss/bullets/bone_box.h"
#include "boss/bullets/bone_makers.h"
#include "boss/bullets/bone_walls.h"
