#pragma once

namespace Piecemeal {
namespace Detail {

template <class T>
inline T* perRunInstance = nullptr;

void AtEndOfRun(void (*destroy)());
/// Destroys all run-wide state, the newest first. Only the engine calls it.
void EndRun();

}  // namespace Detail

/// The run's one `T`, made on first use and destroyed with the engine. It stands in for every mutable
/// static, so that a second run in the same process starts clean.
template <class T>
T& PerRun() {
  if (!Detail::perRunInstance<T>) {
    Detail::perRunInstance<T> = new T();
    Detail::AtEndOfRun([] {
      delete Detail::perRunInstance<T>;
      Detail::perRunInstance<T> = nullptr;
    });
  }
  return *Detail::perRunInstance<T>;
}

}  // namespace Piecemeal
