#include "app/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

#ifndef LINEVIEW_SHARE_DIR
#define LINEVIEW_SHARE_DIR "/usr/share/lineview"
#endif
#ifndef LINEVIEW_LIB_DIR
#define LINEVIEW_LIB_DIR "/usr/lib/lineview"
#endif

QString AssetPath(const QString& name)
{
    const QByteArray over = qgetenv("LINEVIEW_ASSET_DIR");
    if (!over.isEmpty())
        return QDir(QString::fromLocal8Bit(over)).filePath(name);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStringLiteral(LINEVIEW_SHARE_DIR)).filePath(name);
}

QString LibraryPath(const QString& name)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStringLiteral(LINEVIEW_LIB_DIR)).filePath(name);
}

namespace {

// mkdir -p with 0700 for what it creates; an existing directory must be ours.
bool MakePrivateDir(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    for (qsizetype i = 1; i <= p.size(); ++i) {
        if (i != p.size() && p[i] != '/')
            continue;
        const QByteArray part = p.left(i);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

QString DataDir()
{
    QString dir = QString::fromLocal8Bit(qgetenv("LINEVIEW_DATA_DIR"));
    if (dir.isEmpty()) {
        QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        if (base.isEmpty() || !QDir::isAbsolutePath(base))
            base = QDir::homePath() + QStringLiteral("/.local/share");
        dir = base + QStringLiteral("/lineview");
    }
    return MakePrivateDir(dir) ? dir : QString();
}

int ScaledMs(int ms)
{
    static const double scale = [] {
        bool ok = false;
        const double s = qEnvironmentVariable("LINEVIEW_TIME_SCALE").toDouble(&ok);
        return ok && s >= 0 && s <= 1 ? s : 1.0;
    }();
    return static_cast<int>(ms * scale);
}
