// GoogleTest main for the GUI tests: one QApplication, offscreen unless a
// display platform was asked for.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests lie apart from the programs: the pictures are the build's.
    if (qEnvironmentVariableIsEmpty("LINEVIEW_ASSET_DIR"))
        qputenv("LINEVIEW_ASSET_DIR", PLEX_BIN_DIR);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
