/*
 * Simulates short-lived particles and paints each as one quad from the shared effect sheet.
 * StartEmitting sets up the burst; each late frame then moves and ages the living, drops the dead,
 * emits new ones and may destroy a finished object. Submit only reports bounds, and Paint builds
 * the quads for one view without changing the stored particles. These are kept in the world or,
 * with follows_object, in the object's frame, which ParticlesToWorld resolves for both.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"

namespace engine {
namespace {

// For each system. What is owed beyond it is dropped rather than saved up, since Emit counts it
// off either way.
constexpr std::size_t kMaxParticles = 2000;

}  // namespace

ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Effect>();
  type.Order(kEffectOrder);
  type.Field("play_on_enable", &ParticleSystem::play_on_enable);
  type.Field("loop", &ParticleSystem::loop);
  type.Field("duration", &ParticleSystem::duration);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("rate", &ParticleSystem::rate);
  type.Field("destroy_when_done", &ParticleSystem::destroy_when_done);
  type.Field("area", &ParticleSystem::area);
  type.Field("direction", &ParticleSystem::direction);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("follows_object", &ParticleSystem::follows_object);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("speed", &ParticleSystem::speed);
  type.Field("gravity", &ParticleSystem::gravity);
  type.Field("drag", &ParticleSystem::drag);
  type.Field("spin", &ParticleSystem::spin);
  type.Field("shape", &ParticleSystem::shape);
  type.Field("facing", &ParticleSystem::facing);
  type.Field("stretch", &ParticleSystem::stretch);
  type.Field("size", &ParticleSystem::size);
  type.Field("growth", &ParticleSystem::growth);
  type.Field("colors", &ParticleSystem::colors);
  type.Field("fade", &ParticleSystem::fade);
  type.Method("Play", &ParticleSystem::Play);
  type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  // Calls StartEmitting on each and not Play, which would walk the children again from every one
  // of them.
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->is_emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnabled() {
  Effect::OnEnabled();
  if (play_on_enable) StartEmitting();
}

void ParticleSystem::OnDisabled() {
  Effect::OnDisabled();
  is_emitting_ = false;
  particles_.clear();
}

// The burst waits for the late frame: whoever plays an effect often places it only afterwards.
void ParticleSystem::StartEmitting() {
  is_emitting_ = true;
  was_played_ = true;
  elapsed_ = 0;
  owed_particles_ = static_cast<float>(burst);
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles_) Advance(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // After the others have moved, so that a new particle is first shown where it starts, at age 0.
  // The dead are already gone and have made room below the limit.
  if (is_emitting_) Emit(seconds);
  if (destroy_when_done && IsDone()) Destroy(Owner());
}

bool ParticleSystem::IsDone() const {
  const auto is_playing = [](const Ref<ParticleSystem>& system) { return system->IsPlaying(); };
  // Without `was_played_`, a system that is not played on enable would count as done before its
  // first Play and take its object with it.
  return was_played_ && !IsPlaying() && std::ranges::none_of(GetComponentsInChildren<ParticleSystem>(), is_playing);
}

void ParticleSystem::Emit(float seconds) {
  // Without `loop`, only the time left of `duration` counts. At a rate of 10, with 0.05 seconds
  // left, a frame of 0.1 seconds adds 0.5 and not 1.
  owed_particles_ += rate * (loop ? seconds : std::min(seconds, duration - elapsed_));
  elapsed_ += seconds;
  // The fraction left over carries to the next frame, so that a rate of 10 at 60 frames a second
  // still yields a particle about every sixth frame.
  for (; owed_particles_ >= 1; --owed_particles_) {
    if (particles_.size() < kMaxParticles) particles_.push_back(NewParticle());
  }
  // With a rate of 0 this ends emission right after the burst, even when `loop` is set.
  is_emitting_ = rate > 0 && (loop || elapsed_ < duration);
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const auto within = [&](const Vec2& range) { return random_.Range(range.x, range.y); };
  const Vec3 scale = glm::abs(Owner()->WorldScale());
  // Even in the cosine, so that the cone's rim gets its share.
  const float ahead = within({std::cos(spread * kDegToRad), 1});
  const float around = within({0, 2 * kPi});
  // Completes a unit vector: 0.6 ahead leaves 0.8 aside. The maximum keeps rounding from putting a
  // negative number under the root.
  const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - ahead * ahead, 0.0F));

  Particle particle;
  for (int axis = 0; axis < 3; ++axis) particle.position[axis] = within({-0.5F, 0.5F}) * area[axis] * scale[axis];
  // Speed and size follow the x scale alone, so an uneven scale stretches the box of starting
  // places but not the pictures.
  particle.velocity = FromToRotation(kForward, direction) * Vec3(aside, ahead) * (within(speed) * scale.x);
  particle.lifetime = within(lifetime);
  particle.size = within(size) * scale.x;
  particle.angle = spin != 0 ? within({0, 360}) : 0;
  particle.spin = within({-spin, spin});
  // Placed in the world once, at birth, which is why later moves of the object leave the particle
  // behind.
  if (!follows_object) {
    particle.position = Position() + Rotation() * particle.position;
    particle.velocity = Rotation() * particle.velocity;
  }
  return particle;
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
  // In the object's frame, down is turned back by its rotation, so that particles still fall
  // straight down in the world when it tilts.
  const Vec3 down = follows_object ? Inverse(Rotation()) * kDown : kDown;
  // Dividing keeps drag from reversing the motion in a long frame: a drag of 5 over 0.5 seconds
  // divides by 3.5, where multiplying by 1 - 2.5 would flip the sign.
  particle.velocity = (particle.velocity + down * (gravity * seconds)) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

Mat4 ParticleSystem::ParticlesToWorld() const {
  // The scale is left out because NewParticle has already applied it.
  return follows_object ? Compose(Position(), Rotation(), kOne) : Mat4();
}

void ParticleSystem::Submit(DrawQueue& queue) {
  if (particles_.empty()) return;
  Bounds bounds = Bounds::Empty();
  for (const Particle& particle : particles_) {
    bounds.Add(Bounds::Around(particle.position, Vec3(particle.size * std::max(growth, 1.0F))));
  }
  queue.Add(*this, bounds.Transformed(ParticlesToWorld()));
}

void ParticleSystem::Paint(TriangleList& list, const View& view, const Vec3& daylight) const {
  const Ref<Texture> sheet = EffectSheet::SharedTexture();
  const Rect uv = EffectSheet::UvOf(shape);
  const Mat4 to_world = ParticlesToWorld();
  // A copy, so that the world placement and the growth touch this picture only.
  for (Particle particle : particles_) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    particle.position = to_world * Vec4(particle.position, 1);
    // The 0 leaves out the translation: a velocity is turned but not shifted.
    particle.velocity = to_world * Vec4(particle.velocity, 0);
    particle.size *= Lerp(1, growth, life);
    const auto [right, up] = HalfAxes(particle, view);
    const PackedColor color = VertexColor(ColorAt(life), daylight);
    list.AddQuad(sheet, {{{particle.position - right - up, uv.min, color},
                          {particle.position - right + up, {uv.min.x, uv.max.y}, color},
                          {particle.position + right + up, uv.max, color},
                          {particle.position + right - up, {uv.max.x, uv.min.y}, color}}});
  }
}

Color ParticleSystem::ColorAt(float life) const {
  if (colors.empty()) return kWhite;
  // With three colours, a life of 0.75 gives 1.5, halfway between the second and the third. The
  // minimum below keeps the index in range at the last colour.
  const float along = life * static_cast<float>(colors.size() - 1);
  const auto before = static_cast<std::size_t>(along);
  const Color color = Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(along));
  // With a `fade` of 0.4, the alpha starts to fall at 0.6 of the life and is halved at 0.8.
  return color.WithAlpha(color.a * (1 - InverseLerp(1 - fade, 1, life)));
}

std::pair<Vec3, Vec3> ParticleSystem::HalfAxes(const Particle& in_world, const View& view) const {
  const float half_size = in_world.size / 2;
  // Lies along the velocity, with its width turned to the eye; the angle plays no part. At 10
  // metres a second, a stretch of 0.03 adds 0.15 metres at either end.
  if (facing == ParticleFacing::kMotion) {
    const Vec3 across = Normalized(Cross(in_world.velocity, view.eye - in_world.position));
    return {across * half_size, Normalized(in_world.velocity) * half_size + in_world.velocity * (stretch / 2)};
  }
  std::pair axes(view.right, view.up);
  if (facing == ParticleFacing::kGround) axes = {kRight, kForward};
  if (facing == ParticleFacing::kForward) axes = {Owner()->Right(), Owner()->Up()};
  // Turns both axes within their own plane. At 90 degrees, right becomes the old up, and up
  // becomes the old left.
  const float cosine = std::cos(in_world.angle * kDegToRad) * half_size;
  const float sine = std::sin(in_world.angle * kDegToRad) * half_size;
  return {axes.first * cosine + axes.second * sine, axes.second * cosine - axes.first * sine};
}

}  // namespace engine
