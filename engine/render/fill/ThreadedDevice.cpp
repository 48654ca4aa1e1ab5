// The processor's device for a window: its filling shared among threads, and the sky's still layers buffered apart
// where there are enough pixels for each thread to gain from it.

#include "engine/render/fill/ThreadedDevice.h"

namespace engine {

ThreadedDevice::ThreadedDevice(int width, int height, int threads)
    : SoftwareDevice(width, height), bands_(threads), window_{static_cast<float>(width), static_cast<float>(height)} {
    shareFillingWith(&bands_);
    layOpaqueUnblended();
}

FillTradeOffs ThreadedDevice::fillTradeOffs() const {
    FillTradeOffs tradeOffs = SoftwareDevice::fillTradeOffs();
    tradeOffs.buffersStillLayersApart = FillTradeOffs::stillLayersApartFor(window_, bands_.threads());
    return tradeOffs;
}

} // namespace engine
