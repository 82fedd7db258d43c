#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/effects/effect.h"
#include "engine/render/effects/effect_sheet.h"

namespace engine {

/// Which way a particle's picture is turned.
enum class ParticleFacing {
  kCamera,
  kMotion,   ///< Drawn out along its velocity: sparks, rain, tracers.
  kGround,   ///< Lying flat: ripples.
  kForward,  ///< Across its object's forward axis: bullet holes.
};
ENGINE_ENUM(ParticleFacing, kCamera, kMotion, kGround, kForward);

/// Throws out small, short-lived pictures. Each `Vec2` is the least and the most that a particle is given; lengths
/// follow the object's scale. It draws on a random stream of its own, never on the game's.
class ParticleSystem : public Effect {
 public:
  // When
  bool play_on_enable = true;
  bool loop = true;                ///< Whether `rate` goes on past `duration`.
  float duration = 1;              ///< Seconds.
  int burst = 0;                   ///< Particles at once when it is played.
  float rate = 0;                  ///< Particles a second.
  bool destroy_when_done = false;  ///< The object, once the last particle on it and below it is gone.

  // Where
  Vec3 area;  ///< Size of the box about the object in which they start.
  Vec3 direction = kUp;
  float spread = 20;            ///< Degrees off `direction`; 180 is every way.
  bool follows_object = false;  ///< Otherwise they stay behind when it moves.

  // How they move
  Vec2 lifetime{1, 1};
  Vec2 speed{1, 1};
  float gravity = 0;  ///< Metres a second squared, downward.
  float drag = 0;     ///< Rate at which they slow, a second.
  float spin = 0;     ///< Up to this many degrees a second, either way. With any spin they start at any angle.

  // How they look
  EffectShape shape = EffectShape::kSoft;
  ParticleFacing facing = ParticleFacing::kCamera;
  float stretch = 0.03F;  ///< When facing its motion, a particle is longer by the way it goes in this many seconds.
  Vec2 size{0.2F, 0.2F};
  float growth = 1;  ///< Its size at death over that at birth.
  /// Spread evenly over its life. Whatever these say, it fades out over the last `fade` of its life.
  std::vector<Color> colors{kWhite};
  float fade = 0.4F;

  static void Describe(Type<ParticleSystem>& type);

  /// These three reach the systems below this object too. `Play` starts afresh, beside the particles still alive;
  /// `Stop` lets them live out their time; `Clear` removes them.
  void Play();
  void Stop();
  void Clear();

  /// While it emits or has particles.
  bool IsPlaying() const { return is_emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Submit(DrawQueue& queue) override;
  void Paint(TriangleList& list, const View& view, const Vec3& daylight) const override;

 private:
  /// In the world, or with `follows_object` relative to the object and unturned.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0;
    float angle = 0;
    float spin = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;

  void StartEmitting();
  bool IsDone() const;
  void Emit(float seconds);
  Particle NewParticle();
  void Advance(Particle& particle, float seconds) const;
  Mat4 ParticlesToWorld() const;
  Color ColorAt(float life) const;
  /// From the middle of the picture to its right and its top edge.
  std::pair<Vec3, Vec3> HalfAxes(const Particle& in_world, const View& view) const;

  std::vector<Particle> particles_;
  RandomStream random_{InstanceId()};
  bool is_emitting_ = false;
  bool was_played_ = false;
  float elapsed_ = 0;
  float owed_particles_ = 0;
};

}  // namespace engine
