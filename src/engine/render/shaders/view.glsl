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
