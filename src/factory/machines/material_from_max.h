#pragma once

namespace brevanta {

class Object;

/// Max's gift: copies of his first child fly to the first machine's plot, and a second later that machine's
/// store holds 25 wood.
void MaterialFromMax(const Object& characterMax);

}  // namespace brevanta
