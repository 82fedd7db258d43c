/*
 * Runs a loop on several threads that draw indexes from one shared counter, so a slow item does
 * not hold back the others.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  // `clamp` below needs an upper bound of at least 1.
  if (count == 0) return;
  std::atomic<std::size_t> next = 0;
  const auto take_items = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  // `hardware_concurrency` may answer 0. With 3 items on 8 cores, 2 helpers join this thread.
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
  std::vector<std::future<void>> helpers(threads - 1);
  for (auto& helper : helpers) helper = std::async(std::launch::async, take_items);
  std::exception_ptr failure;
  try {
    take_items();
  } catch (...) {
    failure = std::current_exception();
    // Leaves no index to draw; items already begun still finish.
    next = count;
  }
  // Waits for every helper even after a failure, as they use this call's locals.
  for (auto& helper : helpers) {
    try {
      helper.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
      next = count;
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
