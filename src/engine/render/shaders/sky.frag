uniform sampler2D u_noise;
in vec3 v_ray;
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

void main() {
  vec3 ray = normalize(v_ray);
  // Everything fades out towards the horizon, where the sky must match the fog.
  float above_haze = smoothstep(0.0, 0.25, ray.y);
  float towards_sun = max(dot(ray, u_to_sun), 0.0) * u_has_sun;
  float halo = towards_sun * towards_sun;
  halo *= halo;
  halo *= halo;
  vec3 color = SkyGradient(ray.y) + u_sun_light * (0.35 * halo * halo * above_haze);
#ifdef STARS
  color += Stars(ray) * above_haze * max(1.0 - 2.0 * u_daylight, 0.0);
#endif
  color = mix(color, vec3(1.0, 0.98, 0.9), smoothstep(0.9990, 0.9993, towards_sun));

  // Where clouds can be seen, the noise is never finer than the pixels, so no smaller copy of it is needed.
  float density = textureLod(u_noise, ray.xz / (abs(ray.y) + 0.22) * 0.3 + u_time * 0.002, 0.0).r + u_clouds - 1.0;
  vec3 cloud = mix(u_horizon * 1.15, vec3(1.0, 0.98, 0.95), u_daylight * u_daylight);
  cloud *= 1.0 - 0.4 * max(density - 0.08, 0.0);
  o_color = vec4(Graded(mix(color, cloud, 0.85 * smoothstep(0.0, 0.09, density) * above_haze)), 1.0);
}
