// One triangle that covers the target, as far away as can be.
out vec2 v_uv;
#ifdef SKY
// The way from the eye through each point of the picture, which is linear across it.
uniform mat3 u_screen_to_ray;
out vec3 v_ray;
#endif

void main() {
  v_uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  gl_Position = vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
#ifdef SKY
  v_ray = u_screen_to_ray * vec3(gl_Position.xy, 1.0);
#endif
}
