uniform sampler2D u_clouds_noise;
in vec3 v_ray;
flat in vec3 v_zenith;
flat in vec3 v_horizon;
flat in vec3 v_halo;
flat in vec3 v_cloud;
#ifdef SUN_DISC
flat in vec3 v_disc;
#endif
out vec4 o_color;

#ifdef STARS
float Stars(vec3 ray) {
  vec2 at = ray.xz / (1.0 + ray.y) * 70.0;
  vec2 cell = floor(at);
  vec3 chance = fract(vec3(cell.x, cell.y, cell.x) * vec3(0.1731, 0.2137, 0.3571));
  chance = fract((chance + dot(chance, chance.yzx + 19.19)) * chance.zxy * 7.3);
  vec2 offset = at - cell - 0.2 - 0.6 * chance.xy;
  return max(1.0 - dot(offset, offset) * 90.0, 0.0) * max(chance.z * 5.0 - 4.0, 0.0);
}
#endif

// Grading mixes each colour with its own grey, so it can be done before colours are mixed and summed.
void main() {
  vec3 ray = v_ray * inversesqrt(dot(v_ray, v_ray));  // Never below the horizon.
  // Everything fades out towards the horizon, where the sky must match the fog.
  float above_haze = smoothstep(0.0, 0.25, ray.y);
  float towards_sun = max(dot(ray, u_to_sun), 0.0);
  float halo = towards_sun * towards_sun;
  halo *= halo;
  halo *= halo;
  float below_zenith = 1.0 - ray.y;
  vec3 color = mix(v_zenith, v_horizon, below_zenith * below_zenith * below_zenith);
  color += v_halo * (halo * halo * above_haze);
#ifdef STARS
  color += Stars(ray) * above_haze * max(1.0 - 2.0 * u_daylight, 0.0);  // Grey, which grading keeps.
#endif
#ifdef SUN_DISC
  color = mix(color, v_disc, smoothstep(0.9990, 0.9993, towards_sun));
#endif

  float density = textureLod(u_clouds_noise, ray.xz / (ray.y + 0.22) * 0.3 + u_time * 0.002, 0.0).r + u_clouds - 1.0;
  vec3 cloud = v_cloud * (1.0 - 0.4 * max(density - 0.08, 0.0));
  o_color = vec4(mix(color, cloud, 0.85 * smoothstep(0.0, 0.09, density) * above_haze), 1.0);
}
