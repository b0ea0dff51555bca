#pragma once
// What every harness needs: the input as bytes, and a failed property as a
// crash that libFuzzer reports with the input.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tw::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

} // namespace tw::fuzz
