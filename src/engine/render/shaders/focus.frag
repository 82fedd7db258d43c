// Lays the blurred picture over the sharp one where the scene is out of focus. Vignettes laid on both come out as if
// laid on the mix of them, for each is a blend itself.
uniform sampler2D u_texture;
uniform highp sampler2D u_depth;
uniform vec4 u_clip_planes;  // Near and far of the held items, then of the world.
uniform vec2 u_sharp_range;
in vec2 v_uv;
out vec4 o_color;

float Metres(float depth) {
  bool held = depth < HELD_DEPTH_SHARE;
  vec2 planes = held ? u_clip_planes.xy : u_clip_planes.zw;
  float share = held ? depth / HELD_DEPTH_SHARE : (depth - HELD_DEPTH_SHARE) / (1.0 - HELD_DEPTH_SHARE);
  return planes.x * planes.y / mix(planes.y, planes.x, share);
}

void main() {
  float metres = Metres(texture(u_depth, v_uv).r);
  float blur = max(u_sharp_range.x / metres, metres / u_sharp_range.y) - 1.0;
  vec3 color = texture(u_texture, v_uv).rgb;
#ifdef VIGNETTES
  color = Vignetted(color, gl_FragCoord.xy);
#endif
  o_color = vec4(color, clamp(blur * 2.0, 0.0, 1.0));
}
