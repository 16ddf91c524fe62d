// A nine-texel Gaussian blur along AXIS. Each outer tap falls between two texels, so that linear
// filtering does half the work.
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;

uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blur_amount;  // 0 leaves the picture as it is.

vec4 pair(vec2 offset) {
  return texture(u_texture, v_uv - offset) + texture(u_texture, v_uv + offset);
}

void main() {
  vec2 stride = AXIS * blur_amount / max(resolution, vec2(1.0));
  vec4 sum = 0.227027 * texture(u_texture, v_uv) + 0.316216 * pair(1.384615 * stride) +
             0.070270 * pair(3.230769 * stride);
  frag_color = sum * v_color;
}
