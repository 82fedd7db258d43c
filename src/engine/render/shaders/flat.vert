layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;  // Premultiplied.
out vec2 v_uv;
out vec4 v_color;

#ifndef IN_WORLD
uniform vec2 u_screen_size;
#endif

void main() {
  v_uv = a_uv;
#ifdef IN_WORLD
  gl_Position = u_view_projection * vec4(a_position, 1.0);
  float clear = 1.0 - clamp((distance(a_position, u_eye) - u_fog_start) * u_fog_per_metre, 0.0, 1.0);
  v_color = vec4(Graded(a_color.rgb), a_color.a) * clear;
#else
  gl_Position = vec4(a_position.xy / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
  v_color = a_color;
#endif
}
