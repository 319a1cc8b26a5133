/*
 * Converts between dotted-quad text and 32-bit addresses, tests whether a target falls in a subnet
 * of the host's interfaces, and picks a free address in the host's /24 by drawing candidates and
 * probing them. Text that does not parse becomes 0, and the reachability test skips it.
 */
#include "extender_address.h"

#include <cstdio>

namespace extender {

bool ParseDottedQuad(const char* text, uint32_t* out)
{
    if (text == nullptr)
        return false;
    uint32_t value = 0;
    const char* p = text;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (*p != '.')
                return false;
            ++p;
        }
        unsigned number = 0;
        int digits = 0;
        while (*p >= '0' && *p <= '9') {
            if (++digits > 3)
                return false;
            number = number * 10 + static_cast<unsigned>(*p - '0');
            ++p;
        }
        if (digits == 0 || number > 255)
            return false;
        value = value << 8 | number;
    }
    if (*p != '\0')
        return false;
    *out = value;
    return true;
}

uint32_t DottedQuadOrZero(const char* text)
{
    uint32_t value = 0;
    return ParseDottedQuad(text, &value) ? value : 0;
}

void FormatDottedQuad(uint32_t address, char* out)
{
    std::snprintf(out, 16, "%u.%u.%u.%u", address >> 24, address >> 16 & 0xFF,
                  address >> 8 & 0xFF, address & 0xFF);
}

bool AddressReachable(const std::vector<platform::Ipv4Interface>& interfaces, uint32_t target)
{
    for (const auto& interface : interfaces) {
        if (interface.addresses.empty() || DottedQuadOrZero(interface.addresses.front().address.c_str()) == 0)
            continue;
        for (const auto& entry : interface.addresses) {
            const uint32_t a = DottedQuadOrZero(entry.address.c_str());
            if (a == 0)
                continue;
            const uint32_t m = DottedQuadOrZero(entry.mask.c_str());
            if ((a & m) <= target && target < (a | ~m))
                return true;
        }
    }
    return false;
}

Choice ChooseFreeAddress(uint32_t own, int maxDraws, const std::function<uint32_t()>& draw,
                         const std::function<Probe(uint32_t)>& probe, uint32_t* chosen)
{
    for (int drawn = 0; drawn < maxDraws; ++drawn) {
        const uint32_t r = draw() % 254;
        if (r < 2)
            continue;
        const uint32_t candidate = (own & 0xFFFFFF00u) | r;
        if (candidate == own)
            continue;
        switch (probe(candidate)) {
        case Probe::Free:
            *chosen = candidate;
            return Choice::Chosen;
        case Probe::Failed:
            // A probe that cannot be made ends the search at once instead of using up the
            // remaining draws.
            return Choice::Failed;
        case Probe::Taken:
            break;
        }
    }
    return Choice::AllTaken;
}

}  // namespace extender
