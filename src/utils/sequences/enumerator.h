#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace Piecemeal::Tessavine::Utils {

template <class T>
class Sequence;

/// One pass over a sequence, written as a coroutine that yields the elements. It cannot be reset;
/// destroying it abandons the pass and releases what the pass holds.
template <class T>
class [[nodiscard]] Enumerator {
 public:
  struct promise_type {
    Enumerator get_return_object() { return Enumerator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const T& element) {
      current.emplace(element);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::optional<T> current;
  };

  Enumerator(Enumerator&& other) noexcept { *this = std::move(other); }
  Enumerator& operator=(Enumerator&& other) noexcept {
    std::swap(_handle, other._handle);
    std::swap(_source, other._source);
    return *this;
  }
  ~Enumerator() {
    if (_handle) _handle.destroy();
  }

  /// Steps to the next element; false when there is none.
  bool MoveNext() {
    if (!_handle.done()) _handle.resume();
    return !_handle.done();
  }
  /// The element of the last step that found one.
  const T& Current() const { return _handle.promise().current.value(); }

 private:
  friend class Sequence<T>;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Enumerator(Handle handle) : _handle(handle) {}

  Handle _handle;
  std::shared_ptr<const void> _source;  ///< Keeps the captures of a coroutine that is a lambda alive.
};

}  // namespace Piecemeal::Tessavine::Utils
