#include "factory/scenery/detail_forest_manager.h"

#include "engine/base/clock.h"

namespace brevanta {

void DetailForestManager::InitDetailForest() {
    using enum StateDeitalForestElementEnum;
    for (const Handle<DetailForestElement>& piece : detailForestElements) {
        if (piece->GetStateDeitalForestElementEnum() == destructed &&
            Current<Clock>().Now() >= piece->Stat()._time) {
            piece->SetDetailForestElementStat(notdestroyed);
        }
        piece->Owner().SetActive(piece->GetStateDeitalForestElementEnum() == notdestroyed);
    }
}

}  // namespace brevanta
