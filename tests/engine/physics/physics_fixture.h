/*
 * Gives the physics tests their common ground: a listener that logs contacts, a mover driven by
 * frame time, and a fixture that writes the config and two templates before a test loads its
 * scene. Tests name objects in JSON, then reach them through `Place` and `Recorder`.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Piecemeal {

/// Writes down the contacts that it hears.
struct ContactRecorder : Component, ContactListener {
  void OnTriggerEntered(Collider& other) override { Enter("trigger ", other); }
  void OnTriggerStayed(Collider&) override { ++stays; }
  void OnTriggerExited(Collider& other) override { heard.push_back("trigger exit " + other.Name()); }
  void OnCollisionEntered(Collider& other) override { Enter("", other); }
  void OnCollisionStayed(Collider&) override { ++stays; }
  void OnCollisionExited(Collider& other) override { heard.push_back("exit " + other.Name()); }

  // Both lists are filled before `onEnter` runs, and nothing is touched after it, because the
  // callback may destroy this very recorder.
  void Enter(const std::string& kind, Collider& other) {
    heard.push_back(kind + "enter " + other.Name());
    entered.push_back(other.Name());
    if (onEnter) onEnter(other);
  }

  std::vector<std::string> heard;
  std::vector<std::string> entered;
  // Counts trigger and collision stays together.
  int stays = 0;
  std::function<void(Collider&)> onEnter;
};

/// Moves and turns its transform on every frame.
struct Glider : Component {
  static void Describe(Type<Glider>& type) {
    type.Field("velocity", &Glider::velocity).Field("spin", &Glider::spin);
  }
  void Update() override {
    // Sets the place directly, without asking physics, so a velocity of 40 at 10 frames a second
    // makes jumps of 4.
    transform().SetPosition(transform().Position() + velocity * Time::Delta());
    transform().Rotate(spin * Time::Delta());
  }

  Vector3 velocity = kZero;
  Vector3 spin = kZero;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    WriteContent("config.json", R"({"scenes": [], "process": null, "gravity": [0, -10, 0]})");
    // The box is centred half its height down, which puts the walkable surface at y = 0.
    WriteContent("templates/ground.json", R"({"name": "Ground", "layer": "Ground",
      "BoxCollider": {"center": [0, -0.5, 0], "size": [100, 1, 1000]}})");
    WriteContent("templates/piece.json", R"({"layer": "Pieces", "scale": 0.2, "BoxCollider": {},
      "RigidBody": {"frozen": "All", "useGravity": false, "looseLayer": "Debris"}})");
  }
  void RegisterTypes(TypeRegistry& types) override { types.Add<ContactRecorder, Glider>(); }

  static Transform& Place(std::string_view name) { return Named(name)->transform(); }
  // The result is dereferenced unchecked, so the name must belong to a loaded object that has a
  // recorder.
  static ContactRecorder& Recorder(std::string_view name) { return *Find<ContactRecorder>(name); }
};

}  // namespace Piecemeal
