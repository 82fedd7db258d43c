// The sky is drawn on the upper half of a box about the eye, so that nothing below the horizon is shaded: there the
// picture's clear colour is the colour of the sky. The way through each pixel is linear across each of its faces.
layout(location = 0) in vec3 a_corner;
uniform mat4 u_box_to_clip;  // Turns with the view, but never moves.
out vec3 v_ray;
// What is the same for every pixel, graded once here.
flat out vec3 v_zenith;
flat out vec3 v_horizon;
flat out vec3 v_halo;  // The most that the sun's halo adds.
flat out vec3 v_cloud;
#ifdef SUN_DISC
flat out vec3 v_disc;
#endif

void main() {
  gl_Position = u_box_to_clip * vec4(a_corner, 1.0);
  v_ray = a_corner;
  v_zenith = Graded(u_zenith);
  v_horizon = Graded(u_horizon);
  v_halo = Graded(u_sun_light) * (0.35 * u_has_sun);
  v_cloud = Graded(mix(u_horizon * 1.15, vec3(1.0, 0.98, 0.95), u_daylight * u_daylight));
#ifdef SUN_DISC
  v_disc = Graded(vec3(1.0, 0.98, 0.9));
#endif
}
