// Keeps the best of several rounds' figures for each tick, so that a round the machine interrupted does not count, and
// sums them up as a mean or a quantile.

#include "bench/Series.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sim {

void Series::offer(std::size_t place, double figure) {
    if (place >= figures_.size())
        figures_.resize(place + 1, INFINITY);
    figures_[place] = std::min(figures_[place], figure);
}

double Series::mean() const {
    return std::reduce(figures_.begin(), figures_.end()) / static_cast<double>(figures_.size());
}

double Series::quantile(double share) const {
    std::vector<double> sorted = figures_;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1)))];
}

} // namespace sim
