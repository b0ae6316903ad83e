/*
 * Gives short-lived objects timed exits, written as routines that wait and then act, and a steady
 * motion applied every frame.
 */
#include "ui/pool/pooled_behaviours.h"

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {

Routine AutoDestroy::Expire() {
    co_yield Seconds{timeToDestroy};
    if (isDeactive) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

Routine Bullet::InActiveObject() {
    co_yield Seconds{2};
    Owner().SetActive(false);
}

void MoveToDirection::SetDirection(Vec2 destination) {
    const Vec2 way = destination - Owner().Position();
    // Normalizing a zero vector would divide by zero, so aiming at the object's own position
    // leaves it at rest.
    direction = way == Vec2{0, 0} ? way : glm::normalize(way);
}

void MoveToDirection::OnUpdate() {
    if (direction == Vec2{0, 0}) return;
    Owner().SetPosition(Owner().Position() + direction * (speed * Current<Clock>().Delta()));
}

}  // namespace brevanta
