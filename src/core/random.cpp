/*
 * Draws numbers from a Mersenne Twister, or from a queue of injected values that is used up first,
 * and turns them into indexes counted from 1. rng() hands out one shared instance.
 */
#include "random.h"

#include <chrono>
#include <cmath>

namespace tw {

void RandomSource::Randomize()
{
    ++randomizeCount_;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now) ^ 0x9e3779b97f4a7c15ULL);
}

double RandomSource::Rnd()
{
    double r;
    if (!injected_.empty()) {
        r = injected_.front();
        injected_.pop_front();
    } else {
        // 53 random bits: exactly representable and strictly below 1.
        r = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // Written as a negation so that an injected NaN, which fails every comparison, also becomes 0.
    if (!(r >= 0.0))
        r = 0.0;
    if (r >= 1.0)
        r = std::nextafter(1.0, 0.0);
    return r;
}

int RandomSource::pick(int n)
{
    return static_cast<int>(std::floor(n * Rnd())) + 1;
}

void RandomSource::inject(const std::vector<double>& values)
{
    injected_.assign(values.begin(), values.end());
}

void RandomSource::clearInjected()
{
    injected_.clear();
}

RandomSource& rng()
{
    static RandomSource source;
    return source;
}

} // namespace tw
