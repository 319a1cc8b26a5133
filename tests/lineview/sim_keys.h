// Keys as the world tests compare them: what an adapter holds in the
// simulator's state, and the key a network password gives.
#pragma once

#include "common/keys.h"
#include "sim_world.h"

#include <QByteArray>

#include <algorithm>
#include <string>

// The NMK an adapter of the older block layout holds, from the simulator's state.
inline QByteArray SimNmk(const char* label)
{
    std::string hex = label;
    hex.erase(std::remove(hex.begin(), hex.end(), ':'), hex.end());
    const std::string block = simworld::ReadFile(simworld::Env("PLX_STATE_DIR") + "/" + hex + ".block");
    return QByteArray::fromStdString(block).mid(100, 16);
}

inline QByteArray Nmk(const char* password)
{
    const auto key = DeriveNetworkKey(password);
    return key ? QByteArray(reinterpret_cast<const char*>(key->data()), 16) : QByteArray();
}
