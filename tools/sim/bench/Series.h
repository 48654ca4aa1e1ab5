#pragma once

#include <cstddef>
#include <vector>

namespace sim {

/// Figures in a row, such as the cost of each tick of a flight. It must not be empty when it is summed up.
class Series {
public:
    /// Keeps the least figure given for each place. A flight is the same every time, so whatever one round of it
    /// took longer than another was the machine's doing.
    void offer(std::size_t place, double figure);

    double mean() const;
    /// The figure that this share of all figures does not exceed: 0.5 for the median, 1 for the largest.
    double quantile(double share) const;

private:
    std::vector<double> figures_;
};

} // namespace sim
