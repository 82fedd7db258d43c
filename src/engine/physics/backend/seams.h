#pragma once

class btDispatcher;
class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace engine::physics {

/// Where two triangles, boxes or prisms join into one floor, a body gliding over the seam gets a slanted contact with
/// the edge ahead, and would hop. Gives such contacts the normal of the surface that the body lies on.
void SmoothSeams(btDispatcher& dispatcher);

/// Bullet's callback for a new contact point. Within one mesh, the contact with an edge very close by replaces the true
/// one before `SmoothSeams` can compare them; so a normal that is nearly its triangle's becomes that.
bool FlattenTriangleContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int first_part,
                            int first_index, const btCollisionObjectWrapper* second, int second_part, int second_index);

}  // namespace engine::physics
