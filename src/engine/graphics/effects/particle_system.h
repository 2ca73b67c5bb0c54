#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/graphics/material.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/scene/component.h"

namespace Piecemeal {

class DrawList;

/// `Sphere` throws particles every way and `Ring` outwards in the x-z plane. `Cone` and `Box` throw them
/// along the object's up axis, within `angle`.
enum class EmitterShape { Sphere, Cone, Ring, Box };

/// Throws out small meshes or sprites that live in world space. Playing or stopping one does the same to
/// those below it. Each pair of numbers is a range from which every particle draws its own.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 spinAxis;
    float angle;
    float spin;
    float size;
    float age;
    float lifetime;
    Color color;
  };

  static void Describe(Type<ParticleSystem>& type);
  /// The particles' step of the frame.
  static void AdvanceAll();

  bool playOnWake = true;  ///< Plays whenever it is enabled.
  bool loop = false;
  bool destroyWhenDone = false;  ///< Destroys its object once it and those below it have played out.
  float duration = 1;            ///< Seconds of emission, or of each loop.
  int burst = 0;                 ///< Particles at the start of each duration.
  float rate = 0;                ///< Particles per second.

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vector3 box = kOne;

  Vector2 lifetime{0.6f, 0.9f};
  Vector2 speed{2, 4};
  Vector2 size{0.15f, 0.3f};
  Vector2 spin{0, 0};  ///< Degrees per second.
  float gravity = 0;   ///< Units per second squared, downwards.
  float drag = 0;      ///< How fast speed is lost, per second.
  std::vector<Color> colors;
  Curve sizeOverLife;  ///< Without keys, a particle pops up and then shrinks away.
  Gradient colorOverLife;

  Ref<Mesh> mesh;  ///< A sphere unless it is given another.
  Vector3 stretch = kOne;
  Ref<Material> material;
  Ref<Sprite> sprite;  ///< Shown in place of the mesh, facing the camera.

  /// Starts emitting; one that is emitting already goes on.
  void Play();
  /// Stops emitting and lets the particles live out their lives.
  void Stop();
  /// Removes its particles.
  void Clear() { _particles.clear(); }
  /// From `Play` until `Stop`, or until it has played out and its last particle is gone.
  bool IsPlaying() const { return _playing; }
  bool IsStopped() const { return !_playing; }

  const std::vector<Particle>& Particles() const { return _particles; }
  /// Only the engine calls it.
  void AddTo(DrawList& list) const;

 private:
  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Begin();
  void Advance(float seconds);
  void Emit(int count);
  bool IsTreeDone() const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  float _time = 0;
  float _owed = 0;
  bool _playing = false;
  bool _emitting = false;
  bool _burstDue = false;
  bool _hasPlayed = false;
};

}  // namespace Piecemeal
