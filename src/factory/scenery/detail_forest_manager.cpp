/*
 * Brings each obstacle in line with its recorded state, first turning a fallen one whose time has
 * come back into a standing one.
 */
#include "factory/scenery/detail_forest_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace brevanta {

void DetailForestManager::InitDetailForest() {
    using enum StateDeitalForestElementEnum;
    for (const Handle<DetailForestElement>& piece : detailForestElements) {
        // A piece marked alwaysdestructed fails this test, so it stays hidden.
        if (piece->GetStateDeitalForestElementEnum() == destructed &&
            Current<Clock>().Now() >= piece->Stat()._time) {
            Log::Warning(">>> Index {:5} Time {}", piece->Stat()._index, piece->Stat()._time.ToString());
            piece->SetDetailForestElementStat(notdestroyed);
        }
        piece->Owner().SetActive(piece->GetStateDeitalForestElementEnum() == notdestroyed);
    }
}

}  // namespace brevanta
