// One direction of a Gaussian blur; each off-centre tap lands between two texels.
uniform sampler2D u_texture;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;

void main() {
  o_color = 0.227 * texture(u_texture, v_uv) +
            0.316 * (texture(u_texture, v_uv + 1.385 * u_step) + texture(u_texture, v_uv - 1.385 * u_step)) +
            0.070 * (texture(u_texture, v_uv + 3.231 * u_step) + texture(u_texture, v_uv - 3.231 * u_step));
}
