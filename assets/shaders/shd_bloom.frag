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

vec3 light_at(vec2 offset) { return texture(bloom_texture, v_uv + offset).rgb; }

vec3 spread_light() {
  if (blurSize <= 0.0) return light_at(vec2(0.0));
  vec2 reach = TEXELS_PER_BLUR_SIZE * blurSize / vec2(textureSize(bloom_texture, 0));
  vec2 across = vec2(reach.x, -reach.y);
  return 0.25 * (light_at(reach) + light_at(-reach) + light_at(across) + light_at(-across));
}

void main() {
  vec4 base = texture(u_texture, v_uv);
  vec3 light = spread_light();
  // Dim colours glow less, which keeps the backdrop darker than the bullets even in a flash.
  float brightness = max(light.r, max(light.g, light.b));
  vec3 glow = light * smoothstep(-0.3, 0.6, brightness) * intensity * GLOW_PER_INTENSITY;
  frag_color = vec4(min(base.rgb + glow, 1.0), base.a) * v_color;
}
