/*
 * Encodes the protocol's requests and decodes its discovery reply. Each request is a header
 * (version, direction, code, sender and target MAC) followed by type-length-value elements from
 * OFF_ELEMENTS on. Padded requests are zero-filled first, so the bytes after the last element stay
 * zero. A cursor with bounds checks reads reply elements in a fixed order.
 */
#include "extender_wire.h"

#include <cstring>

namespace extender {

namespace {

size_t PutHeader(uint8_t code, const uint8_t sender[6], const uint8_t target[6], uint8_t* out)
{
    out[OFF_VERSION] = VERSION;
    out[OFF_DIRECTION] = DIR_REQUEST;
    out[OFF_CODE] = code;
    std::memcpy(out + OFF_SENDER, sender, 6);
    std::memcpy(out + OFF_TARGET, target, 6);
    return OFF_ELEMENTS;
}

size_t PutEnd(uint8_t* out, size_t at)
{
    // The end element is a type, a length of 1 and one zero value byte: three bytes in all.
    out[at] = ELEM_END;
    out[at + 1] = 1;
    out[at + 2] = 0;
    return at + 3;
}

// The device expects these two values last octet first.
size_t PutReversed(uint8_t* out, size_t at, uint8_t type, uint32_t value)
{
    out[at] = type;
    out[at + 1] = 4;
    for (int i = 0; i < 4; ++i)
        out[at + 2 + i] = static_cast<uint8_t>(value >> (8 * i));
    return at + 6;
}

// Reads a datagram front to back; every read checks what is left first and a
// failed read leaves the cursor failed for good.
class Cursor {
public:
    Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    // Once the cursor has failed it reports nothing left, so every later read fails as well. It
    // assumes size_ is at least OFF_ELEMENTS.
    size_t left() const { return ok_ ? size_ - pos_ : 0; }
    uint8_t peek() const { return left() > 0 ? data_[pos_] : 0; }

    // One element: type, length, then `length` value bytes.
    bool element(const uint8_t** value, size_t* length)
    {
        if (left() < 2)
            return fail();
        const size_t len = data_[pos_ + 1];
        // left() is at least 2 at this point, so the subtraction cannot wrap. A length byte that
        // claims more than remains fails the cursor.
        if (left() - 2 < len)
            return fail();
        *value = data_ + pos_ + 2;
        *length = len;
        pos_ += 2 + len;
        return true;
    }

    bool skipElement()
    {
        const uint8_t* value;
        size_t length;
        return element(&value, &length);
    }

private:
    bool fail() { return ok_ = false; }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = OFF_ELEMENTS;
    bool ok_ = true;
};

// Copies a text value into a field of `field` bytes: cut at the first zero byte
// or at field - 1 characters, always terminated.
void CopyText(char* out, size_t field, const uint8_t* value, size_t length)
{
    size_t n = 0;
    // With a field of 4 and the value "ABCDE", the copy stops at "ABC". The field must be at least
    // 1 byte to hold the terminator.
    while (n < length && n + 1 < field && value[n] != 0) {
        out[n] = static_cast<char>(value[n]);
        ++n;
    }
    out[n] = '\0';
}

}  // namespace

size_t BuildShortRequest(uint8_t code, const uint8_t sender[6], const uint8_t target[6],
                         uint8_t out[SHORT_REQUEST_LEN])
{
    // Only the header and the end element are written, with no zero fill. The returned size is the
    // number of bytes written.
    return PutEnd(out, PutHeader(code, sender, target, out));
}

size_t BuildDiscoverRequest(const uint8_t sender[6], uint8_t out[SHORT_REQUEST_LEN])
{
    static const uint8_t everyone[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return BuildShortRequest(CODE_DISCOVER, sender, everyone, out);
}

size_t BuildSetAddress(const uint8_t sender[6], const uint8_t target[6], uint32_t address,
                       uint32_t mask, uint8_t out[PADDED_REQUEST_LEN])
{
    // The elements are an action with value 1, then address, mask and end; the rest of the padded
    // length stays zero.
    std::memset(out, 0, PADDED_REQUEST_LEN);
    size_t at = PutHeader(CODE_SET_ADDRESS, sender, target, out);
    out[at++] = ELEM_ACTION;
    out[at++] = 1;
    out[at++] = 1;
    at = PutReversed(out, at, ELEM_ADDRESS, address);
    at = PutReversed(out, at, ELEM_MASK, mask);
    PutEnd(out, at);
    return PADDED_REQUEST_LEN;
}

size_t BuildReload(const uint8_t sender[6], const uint8_t target[6], uint8_t out[PADDED_REQUEST_LEN])
{
    std::memset(out, 0, PADDED_REQUEST_LEN);
    size_t at = PutHeader(CODE_RELOAD, sender, target, out);
    // The device takes reload without an end element.
    out[at++] = ELEM_ACTION;
    out[at++] = 1;
    // Here the action value is 0, where the set-address request sends 1.
    out[at++] = 0;
    return PADDED_REQUEST_LEN;
}

size_t BuildFactoryReset(const uint8_t sender[6], const uint8_t target[6],
                         uint8_t out[PADDED_REQUEST_LEN])
{
    std::memset(out, 0, PADDED_REQUEST_LEN);
    PutEnd(out, PutHeader(CODE_FACTORY_RESET, sender, target, out));
    return PADDED_REQUEST_LEN;
}

bool IsReplyHeader(const uint8_t* data, size_t size)
{
    // Only the version and direction bytes are checked; the code byte and the elements are left to
    // the caller.
    return data != nullptr && size > OFF_DIRECTION && data[OFF_VERSION] == VERSION &&
           data[OFF_DIRECTION] == DIR_REPLY;
}

bool ParseDiscoveryReply(const uint8_t* data, size_t size, DiscoveryReply* out)
{
    // Any failure leaves *out zeroed, because the reply is built in a local and copied out only
    // after every element has been read.
    std::memset(out, 0, sizeof *out);
    // This size check must come before the Cursor is built, since its remaining count would wrap
    // for a datagram shorter than OFF_ELEMENTS.
    if (!IsReplyHeader(data, size) || size < OFF_ELEMENTS || data[OFF_CODE] != CODE_DISCOVER_REPLY)
        return false;

    DiscoveryReply reply{};
    std::memcpy(reply.sender, data + OFF_SENDER, 6);
    Cursor cur(data, size);
    const uint8_t* value = nullptr;
    size_t length = 0;

    // 0: the device's IPv4 address, first octet first
    if (!cur.element(&value, &length) || length < 4)
        return false;
    // Only the first four bytes are kept; a longer address element is still accepted.
    std::memcpy(reply.address, value, 4);
    // 1 to 4: not used
    for (int skipped = 1; skipped <= 4; ++skipped)
        if (!cur.skipElement())
            return false;
    // 5: MAC text
    if (!cur.element(&value, &length))
        return false;
    CopyText(reply.mac_text, sizeof reply.mac_text, value, length);
    for (char* c = reply.mac_text; *c; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A');
    // 6: not used
    if (!cur.skipElement())
        return false;
    // 7: configuration status
    if (!cur.element(&value, &length))
        return false;
    CopyText(reply.status, sizeof reply.status, value, length);
    // 8 and 9, SSID and security mode, only behind their type byte
    if (cur.left() > 0 && cur.peek() == ELEM_SSID_TYPE) {
        if (!cur.element(&value, &length))
            return false;
        CopyText(reply.ssid, sizeof reply.ssid, value, length);
        if (!cur.element(&value, &length))
            return false;
        CopyText(reply.security, sizeof reply.security, value, length);
    }
    *out = reply;
    return true;
}

}  // namespace extender
