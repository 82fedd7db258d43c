// Sun and ambient light are worked out here, per vertex: that is exact for flat faces, and leaves little to do per pixel.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_glow_and_bone;
layout(location = 5) in mat3x4 i_placement;  // The rows of the object's matrix.
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_effects;  // Outline shift (xy), glow, highlight.

#ifdef SKINNED
uniform mat3x4 u_bones[MAX_BONES];
#endif
#ifdef TEXTURED
uniform vec2 u_tiling;
out vec2 v_uv;
#endif
#ifndef DEPTH_ONLY
out vec4 v_shaded;  // The colour in full shadow.
out vec3 v_sunlit;  // What the sun adds to it.
out vec3 v_world;
#endif
#ifdef SHADOWED
out vec3 v_shadow;
#endif
#ifdef LAMPS
out vec3 v_normal;
out vec3 v_albedo;
#endif

const float kOutlineDistanceFactor = 0.98;
const vec3 kHighlightColor = vec3(0.22, 0.18, 0.08);

vec3 PlaceNormal(mat3x4 rows, vec3 normal) {
  vec3 scale_squared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
  return normalize(vec4(normal / max(scale_squared, 1e-12), 0.0) * rows);
}

vec3 AmbientLight(vec3 normal) {
  // Brighter towards the sun and one side, so that faces in the shade can still be told apart.
  float form = 1.0 + 0.10 * dot(normal.xz, u_to_sun.xz + vec2(u_to_sun.z, -u_to_sun.x));
  return mix(u_ground_light, u_sky_light, 0.5 + 0.5 * normal.y) * form;
}

void main() {
#ifdef SKINNED
  mat3x4 placement = u_bones[int(a_glow_and_bone.y)];
#else
  mat3x4 placement = i_placement;
#endif
  vec3 world = vec4(a_position, 1.0) * placement;
  gl_Position = u_view_projection * vec4(world, 1.0);
#ifdef TEXTURED
  v_uv = a_uv * u_tiling;
#endif

#if defined(OUTLINE)
  // Brought nearer, or the ground would hide the lower part of the rim.
  gl_Position = u_view_projection * vec4(u_eye + (world - u_eye) * kOutlineDistanceFactor, 1.0);
  gl_Position.xy += i_effects.xy * vec2(1.0 / u_aspect, 1.0) * gl_Position.w;
  v_shaded = i_color;
  v_sunlit = vec3(0.0);
  v_world = u_eye;  // Out of the fog's reach.
#elif !defined(DEPTH_ONLY)
  vec3 normal = PlaceNormal(placement, a_normal);
#ifdef TWO_SIDED
  // Seen from behind, a face is lit as its back.
  if (dot(normal, u_eye - world) < 0.0) normal = -normal;
#endif
  vec4 albedo = a_color * i_color;
  float glow = max(a_glow_and_bone.x / 255.0, i_effects.z);
  // Colours are lit as they are stored, in sRGB; this curve stands in for the conversion.
  float facing = max(dot(normal, u_to_sun), 0.0);
  facing *= 1.5 - 0.5 * facing;
  v_shaded = vec4(albedo.rgb * mix(AmbientLight(normal), vec3(1.0), glow) + kHighlightColor * i_effects.w, albedo.a);
  v_sunlit = albedo.rgb * u_sun_light * (facing * (1.0 - glow));
  v_world = world;
#ifdef SHADOWED
  v_shadow = (u_world_to_shadow * vec4(world + normal * (1.5 * u_shadow_texel_metres), 1.0)).xyz;
#endif
#ifdef LAMPS
  v_normal = normal;
  v_albedo = albedo.rgb * (1.0 - glow);
#endif
#endif
}
