#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/timers.h"

namespace Piecemeal::Streams {

/// Runs each task on a thread of its own. When all are done, the main thread gets their results in the
/// tasks' order, then completion; what a task raised is logged there and ends the stream without either.
///
/// Nothing waits for a task, not even quitting, so it may outlive the engine: it must capture only plain
/// values and touch nothing of the engine, the log included.
template <class T>
Observable<std::vector<T>> OnWorkerThreads(std::vector<std::function<T()>> tasks) {
  return Observable<std::vector<T>>([tasks = std::move(tasks)](const Observer<std::vector<T>>& observer) {
    std::vector<std::shared_future<T>> futures;
    for (const std::function<T()>& task : tasks) {
      std::packaged_task<T()> work(task);
      futures.push_back(work.get_future());
      std::thread(std::move(work)).detach();
    }
    Timers::EveryFrame(observer, [observer, futures] {
      const auto isDone = [](const std::shared_future<T>& future) {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      };
      if (!std::ranges::all_of(futures, isDone)) return;
      Guarded(observer, [&] {
        std::vector<T> results;
        results.reserve(futures.size());
        for (const std::shared_future<T>& future : futures) results.push_back(future.get());
        observer.Push(results);
        observer.Complete();
      });
      observer.AsSubscription().Dispose();
    });
  });
}

}  // namespace Piecemeal::Streams
