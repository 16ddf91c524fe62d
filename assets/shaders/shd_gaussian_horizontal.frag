#version 330 core
// Softens the picture sideways.
const vec2 AXIS = vec2(1.0, 0.0);
#include "blur.glsl"
