// Bounds-checked reads from a received frame at absolute offsets. Every read
// says whether the bytes were there; nothing is ever read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

class FrameCursor {
public:
    FrameCursor(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    size_t size() const { return size_; }
    bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }

    bool U8(size_t offset, uint8_t* v) const
    {
        if (!Has(offset, 1))
            return false;
        *v = data_[offset];
        return true;
    }
    bool U16Le(size_t offset, uint16_t* v) const
    {
        if (!Has(offset, 2))
            return false;
        *v = uint16_t(data_[offset] | (data_[offset + 1] << 8));
        return true;
    }
    bool U16Be(size_t offset, uint16_t* v) const
    {
        if (!Has(offset, 2))
            return false;
        *v = uint16_t((data_[offset] << 8) | data_[offset + 1]);
        return true;
    }
    bool U32Le(size_t offset, uint32_t* v) const
    {
        if (!Has(offset, 4))
            return false;
        *v = uint32_t(data_[offset]) | (uint32_t(data_[offset + 1]) << 8) | (uint32_t(data_[offset + 2]) << 16) |
             (uint32_t(data_[offset + 3]) << 24);
        return true;
    }
    bool Bytes(size_t offset, size_t count, void* out) const
    {
        if (!Has(offset, count))
            return false;
        std::memcpy(out, data_ + offset, count);
        return true;
    }
    // A view of count bytes at offset, or null when they are not all there.
    const uint8_t* View(size_t offset, size_t count) const { return Has(offset, count) ? data_ + offset : nullptr; }

private:
    const uint8_t* data_;
    size_t size_;
};

// Little-endian writers for building requests into a buffer the caller sized.
inline void PutU16Le(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutU32Le(uint8_t* p, uint32_t v)
{
    PutU16Le(p, uint16_t(v));
    PutU16Le(p + 2, uint16_t(v >> 16));
}

}  // namespace engine
