#version 330 core
// Lays the bright parts of bloom_texture over the picture as a glow.
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;
uniform sampler2D bloom_texture;
uniform float intensity;  // 0 leaves the picture as it is.
uniform float blurSize;   // Spreads the glow further; 0 suits a texture that is already blurred.

const float GLOW_PER_INTENSITY = 0.7;
const float TEXELS_PER_BLUR_SIZE = 1.5;

// A loop, because a software renderer takes both sides of a branch.
vec3 spread_light() {
  int taps = blurSize > 0.0 ? 4 : 1;
  vec2 reach = TEXELS_PER_BLUR_SIZE * max(blurSize, 0.0) / vec2(textureSize(bloom_texture, 0));
  vec3 sum = vec3(0.0);
  int tap = 0;
  do {
    vec2 corner = vec2(tap & 1, tap >> 1) * 2.0 - 1.0;
    sum += textureLod(bloom_texture, v_uv + corner * reach, 0.0).rgb;
  } while (++tap < taps);
  return sum / float(taps);
}

void main() {
  vec4 base = texelFetch(u_texture, ivec2(v_uv * vec2(textureSize(u_texture, 0))), 0);
  vec3 light = spread_light();
  // Dim colours glow less, which keeps the backdrop darker than the bullets even in a flash.
  float brightness = max(light.r, max(light.g, light.b));
  vec3 glow = light * smoothstep(-0.3, 0.6, brightness) * intensity * GLOW_PER_INTENSITY;
  frag_color = vec4(min(base.rgb + glow, 1.0), base.a) * v_color;
}
