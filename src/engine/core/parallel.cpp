#include "engine/core/parallel.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/per_run.h"

namespace Piecemeal {
namespace {

constexpr unsigned kMostHelpers = 3;

/// Threads that sleep until a batch of parts is handed out, and take parts until none is left.
class Helpers {
 public:
  Helpers() {
    const unsigned count = std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 1u) - 1);
    for (unsigned i = 0; i < count; ++i) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
  }

  /// Runs the batch with the helpers, or says that they are busy with another and does nothing.
  bool Run(int parts, const std::function<void(int)>& work) {
    std::unique_lock lock(_mutex);
    if (_threads.empty() || _work) return false;
    _work = &work;
    _parts = parts;
    _next = 0;
    _done = 0;
    ++_batch;
    lock.unlock();
    _wake.notify_all();
    lock.lock();
    TakeParts(lock);
    _finished.wait(lock, [&] { return _done == _parts; });
    _work = nullptr;
    return true;
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    unsigned long seen = _batch;
    while (_wake.wait(lock, stop, [&] { return _batch != seen; })) {
      seen = _batch;
      TakeParts(lock);
    }
  }

  /// Runs parts of the batch, with the lock let go while each runs, until none is left to start.
  void TakeParts(std::unique_lock<std::mutex>& lock) {
    while (_work && _next < _parts) {
      const int part = _next++;
      const std::function<void(int)>& work = *_work;
      lock.unlock();
      work(part);
      lock.lock();
      if (++_done == _parts) _finished.notify_one();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::condition_variable _finished;
  const std::function<void(int)>* _work = nullptr;
  int _parts = 0;
  int _next = 0;
  int _done = 0;
  unsigned long _batch = 0;
  // Last, so that they are stopped and joined before what they use goes.
  std::vector<std::jthread> _threads;
};

}  // namespace

void InParallel(int parts, const std::function<void(int part)>& work) {
  // A part that asks for parts of its own, or a second thread meanwhile, runs them in place.
  if (parts > 1 && PerRun<Helpers>().Run(parts, work)) return;
  for (int part = 0; part < parts; ++part) work(part);
}

}  // namespace Piecemeal
