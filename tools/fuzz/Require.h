#pragma once

#include <cstdlib>

/// Ends the run with a finding where a reader has broken what it promises.
inline void require(bool kept) {
    if (!kept)
        std::abort();
}
