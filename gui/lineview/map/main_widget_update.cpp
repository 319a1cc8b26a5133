// The main window's update check through the update library beside Lineview.
#include "map/main_widget.h"

#include "app/assets.h"
#include "gui/update/orbx_update.h"
#include "widgets/off_thread.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>

void MainWidget::slot_vCheckUpadate()
{
    // Only the library that lies beside Lineview (or the installed one): a
    // library found through the search path could be anyone's. Its entry
    // points are typed as the library itself declares them; only the check is
    // called.
    QLibrary library(LibraryPath(QStringLiteral("libOrbxAdapterUpdate.so")));
    OrbxIsNewUpdateAvailableFn check = nullptr;
    if (library.load()) {
        check = reinterpret_cast<OrbxIsNewUpdateAvailableFn>(library.resolve("IsNewUpdateAvailable"));
        [[maybe_unused]] const auto getUpdate =
            reinterpret_cast<OrbxGetUpdateFromServerFn>(library.resolve("GetUpdateFromServer"));
        [[maybe_unused]] const auto fileInfo =
            reinterpret_cast<OrbxGetDownloadFileInfoFn>(library.resolve("GetDownloadFileInfo"));
        [[maybe_unused]] const auto progress =
            reinterpret_cast<OrbxGetDownloadProgressInfoFn>(library.resolve("GetDownloadProgressInfo"));
    }
    const QString unreachable = tr("ERROR: Could not connect to the ORBANEX server.");
    if (!check) {
        QMessageBox::information(this, tr("Information"), unreachable);
        return;
    }
    char16_t buffer[ORBX_UPDATE_BUFFER_BYTES / sizeof(char16_t)] = {};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The library may wait for a slow server up to its limit: the window goes
    // on painting, its indicator turning, meanwhile.
    setWaiting(true);
    const int result =
        RunOffGuiThread(this, [check, &buffer] { return check(u"enu", u"setup.ini", u"stringtable.dat", buffer); });
    setWaiting(false);
    QApplication::restoreOverrideCursor();
    if (result == ORBX_UPDATE_NEWER) {
        if (QMessageBox::information(this, tr("Information"), tr("A new version of the ORBANEX software is available."),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
            close();
    } else if (result == ORBX_UPDATE_CURRENT) {
        QMessageBox::information(this, tr("Information"), tr("Your software is up-to-date."));
    } else {
        QMessageBox::information(this, tr("Information"), unreachable);
    }
}
