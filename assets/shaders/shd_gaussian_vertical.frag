#version 330 core
// Softens the picture up and down.
const vec2 AXIS = vec2(0.0, 1.0);
#include "blur.glsl"
