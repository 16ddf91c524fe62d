#version 330 core
// Spreads the battle's glow up and down, half as far again as the plain blur.
const vec2 AXIS = vec2(0.0, 1.5);
#include "blur.glsl"
