// The title-bar buttons of Lineview's windows. Every window keeps its size,
// so none offers maximise. Without Qt::CustomizeWindowHint Qt leaves the
// choice of buttons to the window manager, which then offers every one.
#pragma once

#include <Qt>

// A dialog: title bar, system menu and close button.
constexpr Qt::WindowFlags kDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The main window: title bar with minimise and close buttons.
constexpr Qt::WindowFlags kMainFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The waiting window: title bar and system menu only; the wait ends it.
constexpr Qt::WindowFlags kWaitingFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
