/*
 * Each Modal joins a shared roster when it is created, and IsAnyOpen looks there for a live
 * member.
 */
#include "ui/overlay/modal.h"

#include <algorithm>

#include "engine/gfx/roster.h"

namespace brevanta {

bool Modal::IsAnyOpen() {
    return std::ranges::any_of(Current<Roster<Modal>>().Members(),
                               [](const Handle<Modal>& modal) { return modal->IsLive(); });
}

void Modal::OnCreate() {
    Current<Roster<Modal>>().Join(*this);
}

}  // namespace brevanta
