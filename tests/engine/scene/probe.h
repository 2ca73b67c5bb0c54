#pragma once

#include "support/engine_test.h"

namespace Piecemeal {

/// Logs its hooks, as "wake A" on an object called A.
struct Probe : Component {
  static void Describe(Type<Probe>& type) {
    type.Field("other", &Probe::other).Operation("Ring", &Probe::Ring);
  }

  void Note(std::string_view what) const { Log::Info("{} {}", what, Name()); }
  void Ring() { Note("ring"); }

  void OnWake() override { Note("wake"); }
  void OnEnabled() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisabled() override { Note("disable"); }
  void OnDestroyed() override { Note("destroy"); }
  void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void FixedUpdate() override { onFixedUpdate.Fire(); }
  void Update() override { onUpdate.Fire(); }
  void LateUpdate() override { onLateUpdate.Fire(); }

  Ref<Probe> other;
  Event<> onFixedUpdate;
  Event<> onUpdate;
  Event<> onLateUpdate;
};

class ProbeTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types.Add<Probe>(); }

  /// A probe that has started, with nothing in the log.
  Ref<Probe> MakeProbe(std::string name = "A") {
    const Ref<Probe> probe = SceneObject::Create(std::move(name))->AddComponent<Probe>();
    Step();
    log.clear();
    return probe;
  }

  /// A callback that logs `text`.
  static std::function<void()> Say(std::string text) {
    return [text] { Log::Write(LogLevel::Info, text); };
  }

  /// The lines since the last call, joined by commas.
  std::string TakeLog() {
    std::string joined;
    for (const std::string& line : std::exchange(log, {})) joined += (joined.empty() ? "" : ", ") + line;
    return joined;
  }
};

}  // namespace Piecemeal
