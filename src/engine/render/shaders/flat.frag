uniform sampler2D u_texture;  // Premultiplied.
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
#ifdef TEXTURED
  o_color = texture(u_texture, v_uv) * v_color;
#else
  o_color = v_color;
#endif
}
