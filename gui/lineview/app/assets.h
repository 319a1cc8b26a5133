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

// Why the per-user directory cannot be used.
enum class DataDirProblem { None, CannotCreate, NotADirectory, SymbolicLink, OtherOwner, CannotEnter };

struct DataDirResult {
    QString path;   // the directory looked at
    DataDirProblem problem = DataDirProblem::None;
    int error = 0;  // errno of CannotCreate and CannotEnter
};

// Makes the per-user directory ($LINEVIEW_DATA_DIR, else $XDG_DATA_HOME/lineview,
// else ~/.local/share/lineview; 0700 for what it creates) and makes it the
// working directory, where the program's files are named relative to it.
// Anything but a directory of this user (a symbolic link, another owner's)
// is refused and left alone.
DataDirResult EnterDataDir();

// The message that says which folder cannot be used, why, and that Lineview
// does not start without it (translated).
QString DataDirMessage(const DataDirResult& result);

// Lineview's start: EnterDataDir(); when it fails, the message goes to stderr
// and to a message box in the system's language, and the result is false.
// The program then quits: its files must never land in whatever folder it
// was started from.
bool EnterDataDirOrSay();

// A wait of ms milliseconds scaled by LINEVIEW_TIME_SCALE (tests use 0.01).
int ScaledMs(int ms);
