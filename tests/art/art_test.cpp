// The pictures the GUI names: every one is drawn, at its size, with alpha; the two that are compiled
// in load from the resources.

#include "embedded_images.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Defined in resource_user.cpp, another translation unit, so this test reaches the icon's resource
// path only through that object.
QString windowIconPath(); // resource_user.cpp

namespace {

// PLEX_BIN_DIR is a string literal joined at compile time; every expected picture name is appended
// to this directory.
const QString kResDir = QStringLiteral(PLEX_BIN_DIR "/res/");

struct Expected {
    QString name;
    QSize size;
};

// Written out here rather than shared with the generator, so a name dropped there is caught.
std::vector<Expected> expectedImages()
{
    // 26 categories, 2 lamp states and 12 suffixes give 624 device pictures; with the 16 fixed
    // ones the list has 640 entries.
    const QStringList categories = {
        "KLB3710", "KLB6710", "KLB4150", "KLB6150", "KLB210",     "KLB4100", "KLB6100",
        "KLBP3700", "KLBP4700", "KLB3820", "KLB4160", "KLB3830", "KLB3860",    "KLB6160",
        "KLB6110", "KLB3840", "KLU4151", "KLB6120", "KLB6162", "KWX6100",     "KLBW4100",
        "KLBW4100v2", "KLB4110", "KLB4162", "Router", "UNKNOWN"};
    const QStringList remote = {"L", "L-C", "L-NC", "L+Storage", "L+Printer", "L+USB"};
    const QStringList local = {"L-PC", "L-C-PC", "L-NC-PC", "L-PC+Storage", "L-PC+Printer", "L-PC+USB"};

    std::vector<Expected> all;
    // Example: KLB6100 with ON and "L" gives "KLB6100-ON-L.png" at 80x80, while its "-PC" variants
    // are 140x80.
    for (const QString &c : categories)
        for (const QString &led : {QStringLiteral("ON"), QStringLiteral("OFF")}) {
            for (const QString &s : remote)
                all.push_back({QStringLiteral("%1-%2-%3.png").arg(c, led, s), {80, 80}});
            for (const QString &s : local)
                all.push_back({QStringLiteral("%1-%2-%3.png").arg(c, led, s), {140, 80}});
        }
    const std::vector<Expected> fixed = {
        {"PLC.png", {64, 64}},          {"left.png", {20, 20}},
        {"right.png", {20, 20}},        {"security-priv-M.png", {60, 60}},
        {"security-pub-M.png", {60, 60}}, {"tri_s.png", {8, 8}},
        {"space.png", {12, 8}},         {"green.png", {16, 16}},
        {"iconquestion.png", {48, 48}}, {"password.png", {48, 48}},
        {"bulb_8.png", {32, 32}},       {"prog1.png", {200, 40}},
        {"prog2.png", {200, 40}},       {"prog3.png", {200, 40}},
        {"prog4.png", {200, 40}},       {"prog5.png", {200, 40}},
    };
    all.insert(all.end(), fixed.begin(), fixed.end());
    return all;
}

QImage load(const QString &name)
{
    // A missing or undecodable file gives a null QImage, which the first test reports with the
    // directory searched.
    return QImage(kResDir + name);
}

// Share of pixels that differ between two images of the same size.
double differingShare(const QImage &a, const QImage &b)
{
    // Both are converted to ARGB32 so pixel() compares the same 32-bit layout; the caller must
    // pass equal sizes, since y is read at x's coordinates.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            differing += x.pixel(col, row) != y.pixel(col, row);
    return double(differing) / (x.width() * x.height());
}

TEST(ArtFiles, EveryNamedPictureExistsAtItsSizeWithAlpha)
{
    // ASSERT_FALSE returns from the whole test, so the first missing picture ends the check of all
    // later ones.
    for (const Expected &e : expectedImages()) {
        SCOPED_TRACE(e.name.toStdString());
        const QImage img = load(e.name);
        ASSERT_FALSE(img.isNull()) << "missing or unreadable in " << kResDir.toStdString();
        EXPECT_EQ(img.size(), e.size);
        EXPECT_TRUE(img.hasAlphaChannel());
    }
}

TEST(ArtFiles, NoPictureIsEmptyExceptTheSpacer)
{
    for (const Expected &e : expectedImages()) {
        SCOPED_TRACE(e.name.toStdString());
        const QImage img = load(e.name).convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int row = 0; row < img.height(); ++row)
            for (int col = 0; col < img.width(); ++col)
                opaque += qAlpha(img.pixel(col, row)) > 0;
        // The spacer must have no pixel with alpha above zero; every other picture needs at least
        // one.
        if (e.name == QLatin1String("space.png"))
            EXPECT_EQ(opaque, 0);
        else
            EXPECT_GT(opaque, 0);
    }
}

TEST(ArtFiles, LampStateAndWaitingFramesAreVisible)
{
    // ON and OFF must not come out the same.
    EXPECT_GT(differingShare(load("KLB6100-ON-L.png"), load("KLB6100-OFF-L.png")), 0.005);
    // A share above 0.005 means more than 32 differing pixels at 80x80, and more than 56 for the
    // 140x80 router picture.
    EXPECT_GT(differingShare(load("Router-ON-L-PC.png"), load("Router-OFF-L-PC.png")), 0.005);
    // The animation runs 2,3,4,5,4,3,2,1: neighbouring frames must differ to move at all.
    for (int i = 1; i < 5; ++i) {
        // i from 1 to 4 compares prog1 with prog2 up to prog4 with prog5, every neighbouring pair
        // the sequence uses; at 200x40, 0.02 means more than 160 pixels.
        SCOPED_TRACE(i);
        EXPECT_GT(differingShare(load(QStringLiteral("prog%1.png").arg(i)),
                                 load(QStringLiteral("prog%1.png").arg(i + 1))),
                  0.02);
    }
}

TEST(ArtResources, EmbeddedPicturesLoadThroughAStaticLibrary)
{
    // Both paths start with ":/", so QImage loads them from the compiled-in resources rather than
    // from kResDir; the bullet path is read straight from the header.
    EXPECT_TRUE(art::embeddedImagesPresent());
    const struct {
        QString path;
        QSize size;
    } cases[] = {{windowIconPath(), {64, 64}}, {QString::fromLatin1(art::kTooltipBulletResource), {8, 8}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QImage img(c.path);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), c.size);
    }
    EXPECT_EQ(windowIconPath(), QStringLiteral(":/res/Pict/PLC.png"));
    EXPECT_EQ(QString::fromLatin1(art::kTooltipBulletResource), QStringLiteral(":/res/tri_s.png"));
}

} // namespace
