// Lineview: the powerline network as a map, over the backend Plexard.
#include "assets.h"
#include "main_widget.h"
#include "single_instance.h"

#include <QApplication>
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

    MainWidget window;
    if (window.startFailed())
        return 1;
    window.show();
    return app.exec();
}
