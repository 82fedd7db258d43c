#pragma once

class btDispatcher;

namespace engine::physics {

/// Where two triangles, boxes or prisms join into one floor, a body gliding over the seam gets a slanted contact with
/// the edge ahead, and would hop. Gives such contacts the normal of the surface that the body lies on.
void SmoothSeams(btDispatcher& dispatcher);

}  // namespace engine::physics
