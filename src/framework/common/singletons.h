#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::Tessavine::Lite::AntiPattern {

/// The base of a component `T` of which at most one lives; a later one removes itself as it wakes.
template <class T>
class SingletonComponent : public Component {
 public:
  /// What goes when a second one wakes.
  enum class DestroyStrategy { Component, SceneObject };

  /// The living one, made on demand; empty only when it is gone and the application is quitting.
  static Ref<T> Instance() {
    State& state = PerRun<State>();
    if (!state.instance && !state.applicationQuit) {
      state.instance = SceneObject::Create("<" + FullTypeName(typeid(T)) + ">")->template AddComponent<T>();
    }
    return state.instance;
  }

 protected:
  void OnWake() override {
    Ref<T>& instance = PerRun<State>().instance;
    if (instance) {
      const bool wholeObject = MultipleInstanceDestroyStrategy() == DestroyStrategy::SceneObject;
      Destroy(wholeObject ? Ref<Object>(object()) : Ref<Object>(this));
      return;
    }
    instance = static_cast<T*>(this);
    if (IsPersistent()) object().KeepAcrossScenes();
  }

  void OnDestroyed() override {
    Ref<T>& instance = PerRun<State>().instance;
    if (instance.Get() == this) instance = nullptr;
  }

  void OnQuit() override { PerRun<State>().applicationQuit = true; }

  /// Whether its object survives scene loads.
  virtual bool IsPersistent() const { return true; }
  virtual DestroyStrategy MultipleInstanceDestroyStrategy() const { return DestroyStrategy::Component; }

 private:
  struct State {
    Ref<T> instance;
    bool applicationQuit = false;
  };
};

/// Destroys its object when one of the same name has woken before in this run, even one that is gone.
class OnlyOneInstanceOfThisObject final : public Component {
 private:
  void OnWake() override;
};

}  // namespace Piecemeal::Tessavine::Lite::AntiPattern
