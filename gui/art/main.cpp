// Draws every picture the GUI names into the directory given as the only argument.
// Run with QT_QPA_PLATFORM=offscreen: text needs the font database, not a display.

#include "device_icons.h"
#include "fixed_images.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each name is used verbatim as the first part of its icon file names.
const char *const kCategories[] = {
    "KLB3710", "KLB6710", "KLB4150",  "KLB6150",  "KLB210",  "KLB4100",    "KLB6100",
    "KLBP3700", "KLBP4700", "KLB3820", "KLB4160", "KLB3830", "KLB3860",    "KLB6160",
    "KLB6110", "KLB3840", "KLU4151",  "KLB6120",  "KLB6162", "KWX6100",    "KLBW4100",
    "KLBW4100v2", "KLB4110", "KLB4162", "Router", "UNKNOWN",
};

// One attachment and extra combination; suffix is the last part of the file name, and an empty
// usbKind means no USB mark.
struct Variant {
    const char *suffix;
    bool withPc;
    art::Wireless wireless;
    const char *usbKind;
};

// Six combinations without the PC, then the same six with it.
const Variant kVariants[] = {
    {"L", false, art::Wireless::None, ""},
    {"L-C", false, art::Wireless::Connected, ""},
    {"L-NC", false, art::Wireless::NotConnected, ""},
    {"L+Storage", false, art::Wireless::None, "Storage"},
    {"L+Printer", false, art::Wireless::None, "Printer"},
    {"L+USB", false, art::Wireless::None, "USB"},
    {"L-PC", true, art::Wireless::None, ""},
    {"L-C-PC", true, art::Wireless::Connected, ""},
    {"L-NC-PC", true, art::Wireless::NotConnected, ""},
    {"L-PC+Storage", true, art::Wireless::None, "Storage"},
    {"L-PC+Printer", true, art::Wireless::None, "Printer"},
    {"L-PC+USB", true, art::Wireless::None, "USB"},
};

// Writes a PNG to dir/name. On failure it reports the path on stderr and returns false instead of
// stopping, so the other pictures are still attempted.
bool save(const QDir &dir, const QString &name, const QImage &img)
{
    const QString path = dir.filePath(name);
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "lineview_artgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Constructed before the argument check because QGuiApplication removes the Qt options it
    // recognises from argc and argv, leaving only the output directory to count.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the directory and any missing parents, and succeeds if it already
    // exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "lineview_artgen: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // 26 names × 2 lamp states × 12 variants give 624 device icons, named like
    // KLB210-ON-L-C-PC.png.
    for (const char *category : kCategories) {
        for (bool on : {true, false}) {
            for (const Variant &v : kVariants) {
                art::DeviceLook look;
                look.category = QString::fromLatin1(category);
                look.ledOn = on;
                look.withPc = v.withPc;
                look.wireless = v.wireless;
                look.usbKind = QString::fromLatin1(v.usbKind);
                const QString name = QStringLiteral("%1-%2-%3.png")
                                         .arg(look.category, on ? QStringLiteral("ON") : QStringLiteral("OFF"),
                                              QString::fromLatin1(v.suffix));
                // save() comes before && so it still runs after an earlier failure; ok only
                // records that some write failed.
                ok = save(out, name, art::deviceIcon(look)) && ok;
            }
        }
    }

    // The fixed pictures are keyed by their file names; lambdas bind the argument for the
    // functions that take one.
    const std::vector<std::pair<QString, std::function<QImage()>>> fixed = {
        {QStringLiteral("PLC.png"), art::appIcon},
        {QStringLiteral("left.png"), [] { return art::pageArrow(false); }},
        {QStringLiteral("right.png"), [] { return art::pageArrow(true); }},
        {QStringLiteral("security-priv-M.png"), [] { return art::padlock(true); }},
        {QStringLiteral("security-pub-M.png"), [] { return art::padlock(false); }},
        {QStringLiteral("tri_s.png"), art::bulletTriangle},
        {QStringLiteral("space.png"), [] { return art::blank(12, 8); }},
        {QStringLiteral("green.png"), art::statusDot},
        {QStringLiteral("iconquestion.png"), art::questionIcon},
        {QStringLiteral("password.png"), art::keyIcon},
        {QStringLiteral("bulb_8.png"), art::lightBulb},
    };
    for (const auto &[name, draw] : fixed)
        ok = save(out, name, draw()) && ok;
    // Frames are saved as prog1.png to prog5.png, matching progressFrame's numbering from 1.
    for (int i = 1; i <= art::kProgressFrames; ++i)
        ok = save(out, QStringLiteral("prog%1.png").arg(i), art::progressFrame(i)) && ok;
    // Returns 1 if any file could not be written; a usage error returned 2 earlier.
    return ok ? 0 : 1;
}
