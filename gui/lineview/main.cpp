// Lineview: the powerline network as a map, over the backend Plexard.
#include "assets.h"
#include "main_widget.h"
#include "single_instance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <unistd.h>

int main(int argc, char** argv)
{
    SingleInstance instance;
    if (!instance.acquire())
        return 0;   // another Lineview of this user runs: end silently

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lineview"));
    QApplication::setDesktopFileName(QStringLiteral("lineview"));

    // Per-user files (language choice, device passwords, device list) are named
    // relative to the data directory, as the program has always named them.
    const QString data = DataDir();
    if (!data.isEmpty())
        QDir::setCurrent(data);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Shows the powerline network as a map and manages its adapters."));
    options.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("After the first refresh, write a PNG picture of the window to FILE and quit."),
        QStringLiteral("FILE"));
    options.addOption(screenshot);
    options.process(app);

    MainWidget window;
    if (window.startFailed())
        return 1;
    if (options.isSet(screenshot))
        window.screenshotAfterFirstRefresh(options.value(screenshot));
    window.show();
    return app.exec();
}
