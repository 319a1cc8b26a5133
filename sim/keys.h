// HomePlug AV key derivation (PBKDF1 over SHA-256, 1000 rounds) and the network identifier.
#pragma once

#include <string>

#include "sim/wire.h"

namespace plcsim {

Key NetworkKeyFromPassword(const std::string& password);   // NMK
Key DeviceKeyFromPassword(const std::string& password);    // DAK
// The 7-byte network identifier an adapter announces for its NMK (security level 0).
std::array<uint8_t, 7> NetworkIdFromKey(const Key& nmk);

}  // namespace plcsim
