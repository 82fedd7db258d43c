#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work` once for each index below `count`, on as many threads as the machine has cores, this one included,
/// and returns when all are done. `work` must not touch the scene or OpenGL. If any fails, the rest are
/// skipped and one of the failures is thrown again.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
