/*
 * Copies a text into a fixed field only when its terminator also fits.
 */
#include "pipe_records.h"

#include <cstring>

bool PipeCopyText(char* field, size_t width, const char* text)
{
    if (field == nullptr || text == nullptr || width == 0)
        return false;
    const size_t len = ::strnlen(text, width);
    // len == width means no terminator within width.
    if (len >= width)
        return false;
    std::memcpy(field, text, len + 1);
    return true;
}
