/*
 * Adds up the settle pauses for a model by its name prefix, reading at most width bytes of the
 * field.
 */
#include "common/key_settle.h"

#include <cstring>

namespace {

bool StartsWith(const char* model, size_t width, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return ::strnlen(model, width) >= n && std::memcmp(model, prefix, n) == 0;
}

}  // namespace

int KeySettleMs(const char* model, size_t width)
{
    constexpr int kLastMs = 5000;
    if (model == nullptr)
        return kLastMs;
    if (StartsWith(model, width, "KLBW4100v2") || StartsWith(model, width, "KWX6100"))
        return 3000 + kLastMs;
    // A "KLU" model also gets the extra 10000 ms pause: 3000 + 10000 + 5000 = 18000 ms.
    if (StartsWith(model, width, "KLU"))
        return 3000 + 10000 + kLastMs;
    if (StartsWith(model, width, "KLBW"))
        return 3000 + kLastMs;
    return kLastMs;
}
