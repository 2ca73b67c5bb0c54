#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Player {

/// The geometry of a carried pile. It owns the objects on it; whoever pops one owns that.
class IStackModule {
 public:
  virtual bool CanPush() const = 0;
  virtual void Push(Ref<SceneObject> object) = 0;
  virtual bool CanPop(int index) const = 0;
  /// The top one; empty when there is none.
  virtual Ref<SceneObject> Pop() = 0;
  virtual Ref<SceneObject> Pop(int index) = 0;
  /// Where in the world the next object would go.
  virtual Vector3 GetOpenPosition() const = 0;
  virtual void Clear() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  ~IStackModule() = default;
};

/// What both kinds of pile have: a list of objects, bottom first.
class StackModuleBase : public Component, public IStackModule {
 public:
  static void Describe(Type<StackModuleBase>& type);

  float stackGap = 0.2f;  ///< The height of one layer.
  std::vector<Ref<SceneObject>> resourcePreviews;

  bool CanPop(int index) const override { return index >= 0 && index < Count(); }
  Ref<SceneObject> Pop() override { return Pop(Count() - 1); }
  Ref<SceneObject> Pop(int index) override;

 protected:
  int Count() const { return static_cast<int>(resourcePreviews.size()); }

 private:
  /// `object` has left the list.
  virtual void OnPopped(SceneObject& object) = 0;
};

/// One column of at most `maxStack` objects.
class LinearStackModule : public StackModuleBase {
 public:
  static void Describe(Type<LinearStackModule>& type);

  int maxStack = 100;
  Ref<Transform> stackRoot;

  bool CanPush() const override { return Count() < maxStack; }
  void Push(Ref<SceneObject> object) override;
  Vector3 GetOpenPosition() const override;
  /// Destroys one object a frame until none is left, those pushed meanwhile too.
  void Clear() override;
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  void RearrangeStack();

 private:
  void OnPopped(SceneObject& object) override;
  void SetShown(bool shown);
  Routine Dwindle();

  float _lastStackHeight = 0;
};

/// Several columns, filled a row at a time and without a limit. It cannot be cleared or hidden.
class MultiStackModule : public StackModuleBase {
 public:
  static void Describe(Type<MultiStackModule>& type);

  std::vector<Ref<Transform>> stackRoots;

  bool CanPush() const override { return true; }
  void Push(Ref<SceneObject> object) override;
  Vector3 GetOpenPosition() const override;
  void Clear() override {}
  void Show() override {}
  void Hide() override {}
  void RearrangeStack();

 private:
  void Validate() override;
  void OnPopped(SceneObject&) override { RearrangeStack(); }
  void PlaceNext(SceneObject& object);

  size_t _lastColumnIndex = 0;
  float _lastRowHeight = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Player
