in vec4 v_shaded;
in vec3 v_sunlit;
in vec3 v_world;
out vec4 o_color;

#ifdef TEXTURED
uniform sampler2D u_texture;
in vec2 v_uv;
#endif

#if defined(MOTTLED) || defined(WATER)
uniform sampler2D u_noise;
uniform vec2 u_mottle;  // Strength, repeats a metre.
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow u_shadow_map;
in vec3 v_shadow;

float Sunshine() {
#ifdef SOFT_SHADOWS
  vec3 along = vec3(0.9, 0.4, 0.0) * u_shadow_texel;
  vec3 across = vec3(-along.y, along.x, 0.0);
  float lit = 0.25 * (texture(u_shadow_map, v_shadow + along) + texture(u_shadow_map, v_shadow - along) +
                      texture(u_shadow_map, v_shadow + across) + texture(u_shadow_map, v_shadow - across));
#else
  float lit = texture(u_shadow_map, v_shadow);
#endif
  vec2 from_middle = abs(v_shadow.xy - 0.5);
  float inside_map = clamp((0.5 - max(from_middle.x, from_middle.y)) * 14.0, 0.0, 1.0);
  return 1.0 - (1.0 - lit) * inside_map * u_shadow_strength;
}
#else
float Sunshine() { return 1.0; }
#endif

#ifdef LAMPS
// Three entries a lamp: position and 1 / range; colour and cone offset; direction times cone sharpness. The first
// SPOTS_SHADED are spot lamps; the others have no cone.
uniform vec4 u_lamps[3 * LAMPS_SHADED];
in vec3 v_normal;
in vec3 v_albedo;

// The light of lamp `i` on this point, but for its cone; and the way to the lamp, as long as the distance, and 1 over
// that distance. The distance is its square over its inverse, which spares a square root.
vec3 LampReaching(int i, out vec3 to_lamp, out float inverse_distance) {
  to_lamp = u_lamps[i].xyz - v_world;
  float distance_squared = max(dot(to_lamp, to_lamp), 1e-6);
  inverse_distance = inversesqrt(distance_squared);
  float reach = max(1.0 - distance_squared * inverse_distance * u_lamps[i].w, 0.0);
  // Wrapped, so that a fire on the ground lights the ground around it.
  float facing = clamp(0.6 + 0.7 * inverse_distance * dot(v_normal, to_lamp), 0.0, 1.0);
  return u_lamps[i + 1].rgb * (reach * reach * facing);
}

vec3 LampLight() {
  vec3 sum = vec3(0.0);
  vec3 to_lamp;
  float inverse_distance;
  for (int i = 0; i < 3 * SPOTS_SHADED; i += 3) {
    vec3 light = LampReaching(i, to_lamp, inverse_distance);
    float cone = clamp(u_lamps[i + 1].w - inverse_distance * dot(to_lamp, u_lamps[i + 2].xyz), 0.0, 1.0);
    sum += light * (cone * cone);
  }
  for (int i = 3 * SPOTS_SHADED; i < 3 * LAMPS_SHADED; i += 3) sum += LampReaching(i, to_lamp, inverse_distance);
  // Lamps hardly show in daylight (as Lighting::LampStrength says), and level off rather than burn out.
  return sum / (1.0 + 0.55 * sum.r) * (1.7 - 1.45 * u_daylight * u_has_sun);
}
#endif

#ifdef WATER
vec4 Rippled(vec4 body, float sunshine) {
  vec2 at = v_world.xz * u_mottle.y;
  vec2 first = texture(u_noise, at * 3.1 + u_time * vec2(0.011, 0.007)).ba;
  vec2 second = texture(u_noise, at.yx * 4.3 - u_time * vec2(0.008, 0.013)).ba;
  vec2 slope = first + second - 1.0;
  vec3 normal = normalize(vec3(slope.x, 3.5, slope.y));
  vec3 mirrored = reflect(normalize(v_world - u_eye), normal);
  float grazing = 1.0 - abs(mirrored.y);
  float reflectance = 0.08 + 0.6 * grazing * grazing * grazing;
  float crest = max(1.0 - 12.0 * abs(slope.x - 0.05), 0.0) * smoothstep(-0.15, 0.45, slope.y);
  float glint = smoothstep(0.992, 0.998, dot(mirrored, u_to_sun)) * sunshine;
  vec3 color = mix(body.rgb * (1.0 + 0.13 * slope.x), SkyGradient(mirrored.y), reflectance);
  color += (u_sky_light + u_sun_light * sunshine) * (0.2 * crest) + u_sun_light * glint;
  return vec4(color, min(body.a + 0.5 * reflectance + 0.3 * crest + glint, 1.0));
}
#endif

void main() {
  float sunshine = Sunshine();
  vec4 color = vec4(v_shaded.rgb + v_sunlit * sunshine, v_shaded.a);
  vec4 texel = vec4(1.0);
#ifdef TEXTURED
  texel = texture(u_texture, v_uv);
  texel.rgb /= max(texel.a, 0.004);
  color *= texel;
#endif
#ifdef LAMPS
  // Partly greyed, so that grass by a fire looks warm and not lurid.
  vec3 albedo = v_albedo * texel.rgb;
  color.rgb += mix(albedo, vec3(Luminance(albedo)), 0.5) * LampLight();
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef MOTTLED
  // The height shifts the pattern, so that walls and slopes are not streaked.
  vec2 patches = texture(u_noise, (v_world.xz + v_world.y * vec2(0.8, -0.6)) * u_mottle.y).rg - 0.5;
  color.rgb *= 1.0 + u_mottle.x * (patches.x * vec3(2.4, 1.6, 0.7) + patches.y * 0.7);
#endif
#ifdef WATER
  color = Rippled(color, sunshine);
#endif
#ifdef BEFORE_FOG
  o_color = vec4(Graded(color.rgb), color.a);
#else
  float fog = clamp((distance(v_world, u_eye) - u_fog_start) * u_fog_per_metre, 0.0, 1.0);
  fog *= 2.0 - fog;
#ifdef ADDITIVE
  o_color = vec4(Graded(color.rgb) * (1.0 - fog), color.a);
#else
  o_color = vec4(Graded(mix(color.rgb, u_horizon, fog)), color.a);
#endif
#endif
}
