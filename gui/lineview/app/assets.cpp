/*
 * Works out where Lineview's files are and prepares the per-user data folder before any window
 * opens. AssetPath and LibraryPath each pick one absolute path from an environment override, the
 * folder of the running program or a compiled-in default. EnterDataDir builds the folder path,
 * creates or checks it with MakePrivateDir, and only then makes it the working directory.
 * EnterDataDirOrSay wraps that, loads a translation from the system language and reports any
 * failure. ScaledMs reads its scale factor once and shortens every wait the GUI asks for.
 */
#include "app/assets.h"

#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#ifndef LINEVIEW_SHARE_DIR
// Used only when the build does not define its own install folders.
#define LINEVIEW_SHARE_DIR "/usr/share/lineview"
#endif
#ifndef LINEVIEW_LIB_DIR
#define LINEVIEW_LIB_DIR "/usr/lib/lineview"
#endif

// A non-empty LINEVIEW_ASSET_DIR wins without checking that the file is there. The share folder is
// also returned when nothing exists anywhere, so callers see the failure when they open the file.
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

// Unlike AssetPath, no environment variable can redirect this path.
QString LibraryPath(const QString& name)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStringLiteral(LINEVIEW_LIB_DIR)).filePath(name);
}

namespace {

// LINEVIEW_DATA_DIR is taken as given, even when relative. A relative XDG_DATA_HOME is ignored, as
// the XDG rules require.
QString DataDirPath()
{
    QString dir = QString::fromLocal8Bit(qgetenv("LINEVIEW_DATA_DIR"));
    if (dir.isEmpty()) {
        QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        if (base.isEmpty() || !QDir::isAbsolutePath(base))
            base = QDir::homePath() + QStringLiteral("/.local/share");
        dir = base + QStringLiteral("/lineview");
    }
    return dir;
}

// mkdir -p with 0700 for what it creates; an existing directory must be ours.
DataDirResult MakePrivateDir(const QString& path)
{
    DataDirResult r;
    r.path = path;
    const QByteArray p = QFile::encodeName(path);
    // Creates every prefix that ends at a '/' or at the end of the path. Starting at 1 skips the
    // bare root of an absolute path. For example "/h/u/x" gives mkdir "/h", "/h/u" and "/h/u/x".
    for (qsizetype i = 1; i <= p.size(); ++i) {
        if (i != p.size() && p[i] != '/')
            continue;
        const QByteArray part = p.left(i);
        // EEXIST is accepted at every level. The lstat below judges only the last component.
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            r.problem = DataDirProblem::CannotCreate;
            r.error = errno;
            return r;
        }
    }
    struct stat st {};
    // lstat rather than stat, so a symbolic link in the last place is seen rather than followed.
    if (::lstat(p.constData(), &st) != 0) {
        r.problem = DataDirProblem::CannotCreate;
        r.error = errno;
    } else if (S_ISLNK(st.st_mode)) {
        r.problem = DataDirProblem::SymbolicLink;
    } else if (!S_ISDIR(st.st_mode)) {
        r.problem = DataDirProblem::NotADirectory;
    } else if (st.st_uid != ::geteuid()) {
        r.problem = DataDirProblem::OtherOwner;
    }
    return r;
}

}  // namespace

DataDirResult EnterDataDir()
{
    DataDirResult r = MakePrivateDir(DataDirPath());
    // The chdir happens only on success. Every relative file name used afterwards resolves inside
    // this folder.
    if (r.problem == DataDirProblem::None && ::chdir(QFile::encodeName(r.path).constData()) != 0) {
        r.problem = DataDirProblem::CannotEnter;
        r.error = errno;
    }
    return r;
}

namespace {

// DataFolderText::tr("...") reads as a DataFolder text, to the program and to lupdate alike.
struct DataFolderText {
    // Gives DataFolderText a static tr() whose translation context is "DataFolder".
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

}  // namespace

QString DataDirMessage(const DataDirResult& r)
{
    // Computed for every problem, but used only for CannotCreate and CannotEnter, the cases that
    // store an errno.
    const QString error = QString::fromLocal8Bit(std::strerror(r.error));
    QString why;
    switch (r.problem) {
    case DataDirProblem::None: return QString();
    case DataDirProblem::CannotCreate:
        why = DataFolderText::tr("It cannot be created: %1.").arg(error);
        break;
    case DataDirProblem::NotADirectory:
        why = DataFolderText::tr("It is not a folder.");
        break;
    case DataDirProblem::SymbolicLink:
        why = DataFolderText::tr("It is a symbolic link, which could lead anywhere.");
        break;
    case DataDirProblem::OtherOwner:
        why = DataFolderText::tr("It belongs to another user.");
        break;
    case DataDirProblem::CannotEnter:
        why = DataFolderText::tr("It cannot be opened: %1.").arg(error);
        break;
    }
    // Three parts joined by newlines: which folder, why, and what to do.
    return DataFolderText::tr("Lineview cannot use its data folder %1, where it keeps the device "
                              "passwords, the language choice and the device list.")
               .arg(QDir::toNativeSeparators(r.path)) +
           QLatin1Char('\n') + why + QLatin1Char('\n') +
           DataFolderText::tr("Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. "
                              "Lineview does not start without it.");
}

bool EnterDataDirOrSay()
{
    const DataDirResult r = EnterDataDir();
    if (r.problem == DataDirProblem::None)
        return true;
    // The stored language choice lives in that folder: the system's language speaks.
    QTranslator translator;
    const QString file = AssetPath(QStringLiteral("Language/") + lang::FileFor(0, lang::SystemLangId()));
    if (QFile::exists(file) && translator.load(file))
        QCoreApplication::installTranslator(&translator);
    const QString message = DataDirMessage(r);
    // Written to stderr as well, so the reason is still kept when no dialog can be seen.
    std::fprintf(stderr, "Lineview: %s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QStringLiteral("ORBANEX Lineview"), message);
    return false;
}

int ScaledMs(int ms)
{
    // Read once per process. A value that does not parse, is negative or is above 1 becomes 1.0,
    // so the variable can only shorten waits. For example, at 0.01 ScaledMs(5000) is 50, and
    // ScaledMs(50) truncates to 0.
    static const double scale = [] {
        bool ok = false;
        const double s = qEnvironmentVariable("LINEVIEW_TIME_SCALE").toDouble(&ok);
        return ok && s >= 0 && s <= 1 ? s : 1.0;
    }();
    return static_cast<int>(ms * scale);
}
