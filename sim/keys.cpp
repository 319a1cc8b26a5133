/*
 * Derives the 16-byte NMK and DAK from a password and the 7-byte network identifier from an NMK,
 * all through one SHA-256 chain in Pbkdf1. The two password keys differ only in their salt; the
 * identifier uses the same chain with no salt and five rounds.
 */
#include "sim/keys.h"

#include <openssl/sha.h>

namespace plcsim {

namespace {

constexpr std::array<uint8_t, 8> kNmkSalt = {0x08, 0x85, 0x6D, 0xAF, 0x7C, 0xF5, 0x81, 0x86};
constexpr std::array<uint8_t, 8> kDakSalt = {0x08, 0x85, 0x6D, 0xAF, 0x7C, 0xF5, 0x81, 0x85};

// Round one hashes the data followed by the salt; each further round hashes the previous 32-byte
// digest, so 1000 rounds means one salted hash and 999 plain ones.
std::array<uint8_t, 32> Pbkdf1(const uint8_t* data, size_t size, const uint8_t* salt, size_t saltSize,
                               int rounds)
{
    std::array<uint8_t, 32> digest{};
    Bytes first(data, data + size);
    first.insert(first.end(), salt, salt + saltSize);
    SHA256(first.data(), first.size(), digest.data());
    for (int i = 1; i < rounds; ++i) SHA256(digest.data(), digest.size(), digest.data());
    return digest;
}

Key FromPassword(const std::string& password, const std::array<uint8_t, 8>& salt)
{
    // Only the first 64 bytes of a longer password take part.
    const size_t n = std::min<size_t>(password.size(), 64);
    const auto d = Pbkdf1(reinterpret_cast<const uint8_t*>(password.data()), n, salt.data(), salt.size(), 1000);
    Key k{};
    // The key is the first 16 bytes of the 32-byte digest.
    std::copy(d.begin(), d.begin() + 16, k.begin());
    return k;
}

}  // namespace

Key NetworkKeyFromPassword(const std::string& password) { return FromPassword(password, kNmkSalt); }
Key DeviceKeyFromPassword(const std::string& password) { return FromPassword(password, kDakSalt); }

std::array<uint8_t, 7> NetworkIdFromKey(const Key& nmk)
{
    // The standard's rule: five SHA-256 rounds over the NMK, 52 bits kept, the security level
    // in the two bits above them.
    const auto d = Pbkdf1(nmk.data(), nmk.size(), nullptr, 0, 5);
    std::array<uint8_t, 7> nid{};
    std::copy(d.begin(), d.begin() + 7, nid.begin());
    // Moves the top four bits of the seventh byte into its low nibble: six bytes plus four bits
    // are the 52 bits, and the two bits above them stay zero.
    nid[6] = uint8_t(nid[6] >> 4);
    return nid;
}

}  // namespace plcsim
