#pragma once
// The program's one random source. Randomize reseeds from a high-resolution
// clock; Rnd is uniform in [0, 1) and never 1.0. Tests inject a sequence.
#include <deque>
#include <random>
#include <vector>

namespace tw {

class RandomSource {
public:
    void Randomize();
    double Rnd();
    // Int(n * Rnd()) + 1: an index from 1 to n.
    int pick(int n);

    // Test seam: the next calls of Rnd return these values, in order.
    void inject(const std::vector<double>& values);
    void clearInjected();
    int randomizeCount() const { return randomizeCount_; }
    std::size_t injectedLeft() const { return injected_.size(); }

private:
    std::mt19937_64 engine_{0x5eed};
    std::deque<double> injected_;
    int randomizeCount_ = 0;
};

RandomSource& rng();

} // namespace tw
