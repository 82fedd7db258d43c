// Copies the scene to the screen. Where multisampling is too slow, it blends along the edges that it finds instead.
uniform sampler2D u_texture;
uniform vec2 u_step;  // One texel.
in vec2 v_uv;
out vec4 o_color;

void main() {
#ifdef SMOOTH_EDGES
  float lower_left = Luminance(texture(u_texture, v_uv + vec2(-0.5, -0.5) * u_step).rgb);
  float lower_right = Luminance(texture(u_texture, v_uv + vec2(0.5, -0.5) * u_step).rgb);
  float upper_left = Luminance(texture(u_texture, v_uv + vec2(-0.5, 0.5) * u_step).rgb);
  float upper_right = Luminance(texture(u_texture, v_uv + vec2(0.5, 0.5) * u_step).rgb);
  vec2 along = vec2(lower_left + lower_right - upper_left - upper_right,
                    lower_right + upper_right - lower_left - upper_left);
  along *= 0.6 * u_step / (max(abs(along.x), abs(along.y)) + 0.015);
  o_color = vec4(0.5 * (texture(u_texture, v_uv + along).rgb + texture(u_texture, v_uv - along).rgb), 1.0);
#else
  o_color = vec4(texture(u_texture, v_uv).rgb, 1.0);
#endif
}
