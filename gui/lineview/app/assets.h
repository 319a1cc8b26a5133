// Where Lineview's files are: read-only assets from the installation, per-user
// files under the data directory, and the one time seam of the GUI's waits.
#pragma once

#include <QString>

// Absolute path of an asset ("res/PLC.png", "qss/Orbanex.qss", ...): beside the
// running Lineview (the build tree runs as it is), else the installed share
// directory. LINEVIEW_ASSET_DIR overrides both (tests run from elsewhere).
QString AssetPath(const QString& name);

// Absolute path of a library Lineview loads: beside the running Lineview, else
// the installed private library directory. Never a search path.
QString LibraryPath(const QString& name);

// The per-user directory ($LINEVIEW_DATA_DIR, else $XDG_DATA_HOME/lineview, else
// ~/.local/share/lineview), created 0700. Empty when it cannot be made.
QString DataDir();

// A wait of ms milliseconds scaled by LINEVIEW_TIME_SCALE (tests use 0.01).
int ScaledMs(int ms);
