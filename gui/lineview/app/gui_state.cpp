#include "app/gui_state.h"

#include "common/keys.h"

#include <cstring>

GuiState& Gui()
{
    static GuiState state;
    return state;
}

const uint8_t* GuiState::defaultNmk() const
{
    // Derived once from the standard's default password rather than kept as a
    // second copy of the key.
    static const Key16 key = [] {
        Key16 k{};
        if (auto derived = DeriveNetworkKey("HomePlugAV"))
            k = *derived;
        return k;
    }();
    return key.data();
}
