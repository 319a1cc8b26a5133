// Lineview: the powerline network as a map, over the backend Plexard.
#include "app/assets.h"
#include "app/single_instance.h"
#include "map/main_widget.h"
#include "plex_version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Before the instance check and the display: answers even beside a running
    // Lineview and on a machine without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Lineview %s\n", PLEX_VERSION);
            return 0;
        }
    }
    SingleInstance instance;
    if (!instance.acquire())
        return 0;   // another Lineview of this user runs: end silently

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lineview"));
    QApplication::setApplicationVersion(QStringLiteral(PLEX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lineview"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Shows the powerline network as a map and manages its adapters."));
    options.addHelpOption();
    options.addVersionOption();  // answered above; listed in --help
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("After the first refresh, write a PNG picture of the window to FILE and quit."),
        QStringLiteral("FILE"));
    options.addOption(screenshot);
    options.process(app);

    // Per-user files (language choice, device passwords, device list) are named
    // relative to the data directory, as the program has always named them:
    // without it they would land in whatever folder Lineview was started from.
    if (!EnterDataDirOrSay())
        return 1;

    MainWidget window;
    if (window.startFailed())
        return 1;
    if (options.isSet(screenshot))
        window.screenshotAfterFirstRefresh(options.value(screenshot));
    window.show();
    return app.exec();
}
