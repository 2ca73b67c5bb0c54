/*
 * Simulates particles and hands each living one to the draw list as a solid or a sprite. `Begin`
 * starts a run; `Advance` then moves and removes old particles, emits new ones from the burst and
 * the rate, and ends or repeats the run. Emitting and playing are separate states, so a run that
 * has emitted its last particle still counts as playing until that one is gone. Playing, stopping
 * and the check before destruction take in the active systems below the object too.
 */
#include "engine/graphics/effects/particle_system.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/cast.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/scene/assets.h"
#include "engine/scene/running.h"

namespace Piecemeal {
namespace {

// Limits the burst and the rate as fields, and also how many particles one system may have alive.
constexpr int kMostParticles = 2000;
// Also the least lifetime of a particle, which keeps the divisions of age by lifetime away from
// zero.
constexpr float kShortestDuration = 0.01f;
constexpr float kLongestDuration = 3600;

struct ParticleRandom : RandomSource {};

float Draw(const Vector2& range) { return PerRun<ParticleRandom>().Range(range.x, range.y); }

struct Launch {
  Vector3 position;
  Vector3 direction;
};

// Place and direction are in the system's own space; `Emit` turns them into world space.
Launch DrawLaunch(const ParticleSystem& system) {
  RandomSource& random = PerRun<ParticleRandom>();
  if (system.shape == EmitterShape::Sphere) {
    const Vector3 point = random.InsideUnitSphere();
    return {point * system.radius, Normalized(point)};
  }
  const Vector2 point = random.InsideUnitCircle();
  const Vector3 across(point.x, 0, point.y);
  if (system.shape == EmitterShape::Ring) return {Normalized(across) * system.radius, Normalized(across)};
  // The tilt grows with the distance from the middle, so that particles fan out. With an `angle`
  // of 30, one drawn halfway out leans 15 degrees and one at the rim 30. A box uses the same
  // directions, but draws its places separately.
  const float tilt = glm::length(point) * system.angle * kDegreesToRadians;
  const Vector3 direction = kUp * std::cos(tilt) + Normalized(across) * std::sin(tilt);
  if (system.shape == EmitterShape::Cone) return {across * system.radius, direction};
  return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * system.box, direction};
}

/// Visits the systems on an object and on the active ones below it.
template <class Visitor>
void ForEachSystem(const SceneObject& root, Visitor visit) {
  root.Visit(Inactive::Skip, [&](SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* system = CastTo<ParticleSystem>(component.get())) visit(*system);
    }
    return true;
  });
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("playOnWake", &ParticleSystem::playOnWake)
      .Field("loop", &ParticleSystem::loop)
      .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
      .Field("duration", &ParticleSystem::duration, kShortestDuration, kLongestDuration)
      .Field("burst", &ParticleSystem::burst, 0, kMostParticles)
      .Field("rate", &ParticleSystem::rate, 0, kMostParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("angle", &ParticleSystem::angle)
      .Field("box", &ParticleSystem::box)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("size", &ParticleSystem::size)
      .Field("spin", &ParticleSystem::spin)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("colors", &ParticleSystem::colors)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("mesh", &ParticleSystem::mesh)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("material", &ParticleSystem::material)
      .Field("sprite", &ParticleSystem::sprite)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::AdvanceAll() {
  for (ParticleSystem* system : Running<ParticleSystem>::All()) system->Advance(Time::Delta());
}

void ParticleSystem::Play() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  // Living particles are left alone: `Advance` goes on moving and ageing them until their
  // lifetimes end.
  ForEachSystem(object(), [](ParticleSystem& system) { system._playing = system._emitting = false; });
}

void ParticleSystem::AddTo(DrawList& list) const {
  if (_particles.empty() || !mesh) return;
  Look look(material);
  look.shadows = Shadows::Off;
  for (const Particle& particle : _particles) {
    // A sprite takes the camera's rotation, so that it faces the viewer, and turns within that
    // plane. A mesh turns about the axis drawn for it at its start.
    const Quaternion rotation = sprite ? list.View().rotation * AngleAxis(particle.angle, kForward)
                                       : AngleAxis(particle.angle, particle.spinAxis);
    Matrix placement = glm::scale(glm::mat4_cast(rotation), stretch * SizeOf(particle));
    // The position is written after scaling, straight into the last column, so the size does not
    // affect it.
    placement[3] = Vector4(particle.position, 1);
    look.color = ColorOf(particle);
    if (sprite) {
      list.AddSprite(sprite, placement, look.color);
    } else {
      list.Add(Solid(mesh, placement), look);
    }
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  constexpr float kGrowingShare = 0.1f;
  constexpr float kShrinkingShare = 0.45f;
  const float share = particle.age / particle.lifetime;
  if (!sizeOverLife.IsEmpty()) return particle.size * sizeOverLife.Evaluate(share);
  // Without a curve, a particle starts at half its size, is full at 5% of its life, and shrinks
  // from 55% on. At 77.5% the last term is 0.225 / 0.45, so it is back at half.
  return particle.size * std::min({0.5f + share / kGrowingShare, 1.f, (1 - share) / kShrinkingShare});
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (colorOverLife.IsEmpty()) return particle.color;
  return particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime);
}

void ParticleSystem::Validate() {
  if (!mesh) mesh = Assets::Load<Mesh>("sphere");
  if (!material) material = Assets::Load<Material>("soft");
}

void ParticleSystem::OnEnabled() {
  Running<ParticleSystem>::Add(*this);
  if (sprite) sprite->PrepareTexture();
  if (playOnWake) Begin();
}

void ParticleSystem::OnDisabled() {
  Running<ParticleSystem>::Remove(*this);
  _playing = _emitting = false;
  Clear();
}

void ParticleSystem::Begin() {
  // Playing a system that still emits changes nothing: neither its time nor its burst starts over.
  if (_emitting) return;
  _playing = _emitting = _burstDue = _hasPlayed = true;
  _time = 0;
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // Gravity comes before drag, and the new velocity moves the particle below. The clamp keeps
    // strong drag from reversing the motion: a `drag` of 3 over half a second gives -0.5, which
    // becomes 0 and stops the particle.
    particle.velocity = (particle.velocity - kUp * (gravity * seconds)) * Clamp01(1 - drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // The dead go before new ones are emitted, which makes room under the limit.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (_emitting) {
    // Fractions of a particle are carried over to later frames. At a `rate` of 30 and 60 frames a
    // second, each frame adds 0.5, so every second frame emits one.
    _owed += rate * seconds;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    // The exchange clears the flag as it is read, so a burst comes once in each round.
    Emit(due + (std::exchange(_burstDue, false) ? burst : 0));
    _time += seconds;
    // A lone burst is over at once, so that it can be played again while its particles fly.
    if (_time >= duration || (rate == 0 && !loop)) {
      // A looping system goes on emitting and owes its burst again; any other stops here. With
      // `loop` set, a lone burst repeats only after `duration`.
      _emitting = _burstDue = loop;
      _time = 0;
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
  // `_hasPlayed` keeps an object whose system has yet to begin from being destroyed in its first
  // frame.
  if (destroyWhenDone && _hasPlayed && !_playing && IsTreeDone()) Destroy(object());
}

void ParticleSystem::Emit(int count) {
  RandomSource& random = PerRun<ParticleRandom>();
  // What exceeds the limit is dropped, not owed: with 1990 alive and 30 asked for, 10 are made.
  for (int i = 0; i < count && _particles.size() < kMostParticles; ++i) {
    const Launch launch = DrawLaunch(*this);
    const int colorIndex = random.Between(0, static_cast<int>(colors.size()) - 1);
    const bool spins = spin != Vector2(0);
    // Particles live in world space, so moving the system later does not carry them along. The
    // direction is only rotated, which keeps the object's scale out of the speed.
    _particles.push_back({.position = transform().ToWorldPoint(launch.position),
                          .velocity = transform().Rotation() * launch.direction * Draw(speed),
                          .spinAxis = Normalized(random.InsideUnitSphere()),
                          .angle = spins ? Draw({0, 360}) : 0,
                          .spin = Draw(spin),
                          .size = Draw(size),
                          .age = 0,
                          .lifetime = std::max(Draw(lifetime), kShortestDuration),
                          .color = colors.empty() ? kWhite : colors[static_cast<size_t>(colorIndex)]});
  }
}

// Systems on inactive objects are skipped, so they cannot hold up the destruction.
bool ParticleSystem::IsTreeDone() const {
  bool done = true;
  ForEachSystem(object(), [&](const ParticleSystem& system) {
    done = done && !system._emitting && system._particles.empty();
  });
  return done;
}

}  // namespace Piecemeal
