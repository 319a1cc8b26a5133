/*
 * Checks network passwords typed by a user and derives the 16-byte network and device keys from a
 * password. Both derivations share one PBKDF1 routine and differ only in the salt they pass.
 */
#include "common/keys.h"

#include "common/text_rules.h"

#include <cstdio>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

constexpr size_t PASSWORD_MAX = 64;
constexpr int KDF_ROUNDS = 1000;
constexpr size_t SALT_SIZE = 8;

constexpr uint8_t NMK_SALT[SALT_SIZE] = {0x08, 0x85, 0x6D, 0xAF, 0x7C, 0xF5, 0x81, 0x86};
constexpr uint8_t DAK_SALT[SALT_SIZE] = {0x08, 0x85, 0x6D, 0xAF, 0x7C, 0xF5, 0x81, 0x85};

void Reject(const char* line)
{
    std::fputs(line, stdout);
    // stdout is a pipe or file under a service manager: make the line visible now.
    std::fflush(stdout);
}

// Hashes the password followed by the salt, then rehashes the previous digest; the first KEY_SIZE
// bytes of the last digest become the key.
std::optional<Key16> Pbkdf1Sha256(std::string_view password, const uint8_t (&salt)[SALT_SIZE])
{
    if (password.size() > PASSWORD_MAX)
        password = password.substr(0, PASSWORD_MAX);

    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx != nullptr &&
              EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx, password.data(), password.size()) == 1 &&
              EVP_DigestUpdate(ctx, salt, SALT_SIZE) == 1 &&
              EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    // Starting at round 1 makes 1000 digests in all, counting the first one.
    for (int round = 1; ok && round < KDF_ROUNDS; ++round) {
        ok = EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
             EVP_DigestUpdate(ctx, digest, len) == 1 &&
             EVP_DigestFinal_ex(ctx, digest, &len) == 1;
    }
    EVP_MD_CTX_free(ctx);

    std::optional<Key16> key;
    // No key comes back unless every libcrypto step succeeded and the digest is at least KEY_SIZE
    // bytes long.
    if (ok && len >= KEY_SIZE) {
        key.emplace();
        std::memcpy(key->data(), digest, KEY_SIZE);
    }
    // The digest is wiped on every path, including failure.
    OPENSSL_cleanse(digest, sizeof digest);
    return key;
}

}  // namespace

// Returns 1 only for PasswordProblem::None; each rejection prints its own fixed line.
int CheckPassword(const char* text)
{
    if (text == nullptr) {
        Reject("No password was entered...exiting\n");
        return 0;
    }
    switch (textrules::NetworkPasswordProblem(text)) {
    case textrules::PasswordProblem::Length:
        Reject("Password length illegal, use 8-64 chars\n");
        return 0;
    case textrules::PasswordProblem::Character:
        Reject("Illegal character in password, CTRL and ALT characters not allowed.\n");
        return 0;
    case textrules::PasswordProblem::None:
        break;
    }
    return 1;
}

std::optional<Key16> DeriveNetworkKey(std::string_view password)
{
    return Pbkdf1Sha256(password, NMK_SALT);
}

std::optional<Key16> DeriveDeviceKey(std::string_view password)
{
    return Pbkdf1Sha256(password, DAK_SALT);
}
