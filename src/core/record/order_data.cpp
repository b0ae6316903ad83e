/*
 * Maps a slot number to references to that slot's separately saved fields, so writing through the
 * result changes the `MapOrderData`, which must outlive it.
 */
#include "core/record/order_data.h"

#include <stdexcept>

namespace brevanta {

MapOrderData::SlotFields MapOrderData::Slot(int number) {
    switch (number) {
        case 1: return {vOrder1Position, order1Data, order1Cancelled};
        case 2: return {vOrder2Position, order2Data, order2Cancelled};
        case 3: return {vOrder3Position, order3Data, order3Cancelled};
        default: throw std::out_of_range("The map has no slot " + std::to_string(number));
    }
}

}  // namespace brevanta
