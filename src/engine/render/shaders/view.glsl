// Put before every shader. The block mirrors ViewUniforms in gl/view_uniforms.h.
precision highp float;

layout(std140) uniform View {
  mat4 u_view_projection;
  mat4 u_world_to_shadow;
  vec3 u_eye;           float u_time;
  vec3 u_to_sun;        float u_shadow_strength;
  vec3 u_sun_light;     float u_shadow_texel_metres;
  vec3 u_sky_light;     float u_fog_start;
  vec3 u_ground_light;  float u_fog_per_metre;
  vec3 u_horizon;       float u_saturation;
  vec3 u_zenith;        float u_aspect;
  float u_daylight;     float u_clouds;  float u_shadow_texel;  float u_has_sun;
};

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 Graded(vec3 color) { return mix(vec3(Luminance(color)), color, u_saturation); }

vec3 SkyGradient(float height) {
  float below_zenith = 1.0 - clamp(height, 0.0, 1.0);
  return mix(u_zenith, u_horizon, below_zenith * below_zenith * below_zenith);
}

#ifdef VIGNETTES
// The interface's vignettes that lie under all of it, in the order that they are laid on: each blends its
// premultiplied paint over the picture, the more so the farther a pixel is from its area's middle.
uniform vec4 u_vignette_paints[VIGNETTES];
uniform vec4 u_vignette_areas[VIGNETTES];  // The middle in pixels, then 1 / half the size.
// The distance from the middle, where 1 is the middle of a side, is scaled and shifted by these to be 0 where the
// tint begins and 1 where it is full.
uniform vec2 u_vignette_reach[VIGNETTES];

vec3 Vignetted(vec3 color, vec2 pixel, int i) {
  float from_middle = length((pixel - u_vignette_areas[i].xy) * u_vignette_areas[i].zw);
  float t = clamp(from_middle * u_vignette_reach[i].x + u_vignette_reach[i].y, 0.0, 1.0);
  float strength = t * t * (3.0 - 2.0 * t);
  return u_vignette_paints[i].rgb * strength + color * (1.0 - u_vignette_paints[i].a * strength);
}

// `pixel` as in gl_FragCoord.
vec3 Vignetted(vec3 color, vec2 pixel) {
  color = Vignetted(color, pixel, 0);
#if VIGNETTES > 1
  color = Vignetted(color, pixel, 1);
#endif
  return color;
}
#endif
