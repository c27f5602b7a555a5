#pragma once

#include <random>
#include <vector>

namespace morvek::sample {

/// Chance that is the same on every machine, which the standard library's distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    double between(double low, double high) { return low + (high - low) * (double(m_engine()) / 0x1p32); }

    /// Both ends included.
    int roll(int low, int high) { return low + int(between(0, high - low + 1)); }

    bool chance(double probability) { return between(0, 1) < probability; }

    template <class List>
    auto pick(const List& list)
    {
        return *(list.begin() + roll(0, int(list.size()) - 1));
    }

    /// An index, each as likely as its weight.
    size_t weighted(const std::vector<double>& weights)
    {
        double left = between(0, std::accumulate(weights.begin(), weights.end(), 0.0));
        size_t index = 0;
        while (index + 1 < weights.size() && (left -= weights[index]) >= 0)
            ++index;
        return index;
    }

private:
    std::mt19937 m_engine;
};

} // namespace morvek::sample
