// Copies the scene to the screen. Where multisampling is too slow, it blends along the edges that it finds instead.
uniform sampler2D u_texture;  // Unless SCALED, as large as the target and read texel by texel.
in vec2 v_uv;
out vec4 o_color;

#if defined(SMOOTH_EDGES) && defined(SCALED)
uniform vec2 u_step;  // One texel.

// The luminance at the pixel's four corners tells which way an edge runs, and two taps along it blend what lies on it.
vec3 Smoothed() {
  float lower_left = Luminance(texture(u_texture, v_uv + vec2(-0.5, -0.5) * u_step).rgb);
  float lower_right = Luminance(texture(u_texture, v_uv + vec2(0.5, -0.5) * u_step).rgb);
  float upper_left = Luminance(texture(u_texture, v_uv + vec2(-0.5, 0.5) * u_step).rgb);
  float upper_right = Luminance(texture(u_texture, v_uv + vec2(0.5, 0.5) * u_step).rgb);
  vec2 along = vec2(lower_left + lower_right - upper_left - upper_right,
                    lower_right + upper_right - lower_left - upper_left);
  along *= 0.6 * u_step / (max(abs(along.x), abs(along.y)) + 0.015);
  return 0.5 * (texture(u_texture, v_uv + along).rgb + texture(u_texture, v_uv - along).rgb);
}
#elif defined(SMOOTH_EDGES)
#define TEXEL(x, y) textureOffset(u_texture, v_uv, ivec2(x, y)).rgb

// The same filter, worked out from the nine texels around the pixel, which a software driver reads in about half the
// time of six filtered taps. A corner's luminance is the mean of the four texels that meet there, so the corners'
// differences make a Sobel filter. A tap `a` texels along the edge on each axis blends the centre, a neighbour on each
// axis and the corner between them; the two taps, reaching opposite ways, weigh both neighbours on an axis alike, and
// the two corners that lie along the edge.
vec3 Smoothed() {
  vec3 centre = TEXEL(0, 0);
  vec3 left = TEXEL(-1, 0), right = TEXEL(1, 0), below = TEXEL(0, -1), above = TEXEL(0, 1);
  vec3 lower_left = TEXEL(-1, -1), lower_right = TEXEL(1, -1), upper_left = TEXEL(-1, 1), upper_right = TEXEL(1, 1);
  vec3 rising = upper_right - lower_left;
  vec3 falling = lower_right - upper_left;
  vec2 along = vec2(Luminance(falling - rising + 2.0 * (below - above)),
                    Luminance(falling + rising + 2.0 * (right - left)));  // Four times the corners' differences.
  vec2 a = abs(along) * (0.6 / (max(abs(along.x), abs(along.y)) + 0.06));
  vec3 corners = along.x * along.y > 0.0 ? lower_left + upper_right : upper_left + lower_right;
  return mix(mix(centre, 0.5 * (left + right), a.x), mix(0.5 * (below + above), 0.5 * corners, a.x), a.y);
}
#endif

void main() {
#ifdef SMOOTH_EDGES
  vec3 color = Smoothed();
#else
  vec3 color = texture(u_texture, v_uv).rgb;
#endif
#ifdef VIGNETTES
  color = Vignetted(color, gl_FragCoord.xy);
#endif
  o_color = vec4(color, 1.0);
}
