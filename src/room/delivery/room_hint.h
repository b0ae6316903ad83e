#pragma once

#include "engine/anim/skeleton.h"
#include "engine/text/text.h"

namespace brevanta {

class RoomTasks;
class TaskCards;

/// Lily in the room's bottom panel, saying what is to be done next.
class RoomHint : public Component {
public:
    void Refresh();

    Handle<RoomTasks> tasks;
    Handle<TaskCards> cards;
    Handle<Text> hintText;
    Handle<Skeleton> lily;

private:
    struct Hint {
        const char* text;
        const char* animation;
    };

    [[nodiscard]] Hint Choose() const;
};

}  // namespace brevanta
