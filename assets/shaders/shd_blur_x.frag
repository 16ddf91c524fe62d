#version 330 core
// Spreads the battle's glow sideways, half as far again as the plain blur.
const vec2 AXIS = vec2(1.5, 0.0);
#include "blur.glsl"
