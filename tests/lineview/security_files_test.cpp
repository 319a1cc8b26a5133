// The password file, the password editor, the device list and the security
// wizard's key check, on small fixture files in a directory of each test's own.
#include "app/device_list.h"
#include "app/gui_state.h"
#include "app/password_file.h"
#include "security/pwd_widget.h"
#include "security/security_widget.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns a marker when the file cannot be opened, so a missing file never matches an expected
// empty text.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT only leaves this helper, not the test. The write itself is not checked.
void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Only the permission bits are kept. Returns -1 when stat fails, so any mode check then fails.
int ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Zeroed record with each text cut one byte short of its field, so all stay terminated.
DeviceRecord Record(const char* mac, const char* model, const char* name, uint8_t location)
{
    DeviceRecord r{};
    std::strncpy(r.mac_text, mac, sizeof r.mac_text - 1);
    std::strncpy(r.model, model, sizeof r.model - 1);
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.location = location;
    return r;
}

// A short line and a line this program did not write stay as they are.
const QByteArray kFixture =
    "00:B0:52:00:00:01 00:B0:52:00:00:01 XXXX_XXXX_XXXX_XXXX FALSE\n"
    "00:B0:52:00:00:02 00:B0:52:00:00:02 ERTY-UIOP-ASDF-GHJK TRUE\n"
    "garbage line\n"
    "00:B0:52:00:00:03 00:B0:52:00:00:03 XXXX_XXXX_XXXX_XXXX TRUE\n";

class PasswordFileTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory, and the password file is built for that path
    // before the test body runs.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        file_ = PasswordFile(dir_.path());
    }
    QTemporaryDir dir_;
    // Built with an empty path, then reassigned in SetUp.
    PasswordFile file_{QString()};
};

TEST_F(PasswordFileTest, NewDevicesAreAppendedWithTheirWirelessFlag)
{
    WriteAll(file_.path(), kFixture);
    // Unknown MACs are appended in table order with the placeholder password. The flag is TRUE
    // only for the wireless model marked not_configured. Existing lines, the garbage one included,
    // stay as they were.
    DeviceRecord table[5] = {
        Record("00:B0:52:00:00:01", "KLB6100", "Office", 0),
        Record("00:B0:52:00:00:02", "KLB4100", "Bedroom", 1),
        Record("00:B0:52:00:00:04", "KLBW4100v2", "Terrace", 1),   // not configured: ask
        Record("00:B0:52:00:00:05", "KLB6100", "Hall", 1),
        Record("00:B0:52:00:00:06", "KLBW4100", "Shed", 1),       // configured: do not ask
    };
    table[2].not_configured = 1;
    ASSERT_TRUE(file_.recordNewDevices(5, table));
    EXPECT_EQ(ReadAll(file_.path()),
              kFixture + "00:B0:52:00:00:04 00:B0:52:00:00:04 XXXX_XXXX_XXXX_XXXX TRUE\n"
                         "00:B0:52:00:00:05 00:B0:52:00:00:05 XXXX_XXXX_XXXX_XXXX FALSE\n"
                         "00:B0:52:00:00:06 00:B0:52:00:00:06 XXXX_XXXX_XXXX_XXXX FALSE\n");
    // After the write, the file is mode 0600 and no temporary file is left.
    EXPECT_EQ(ModeOf(file_.path()), 0600);
    // Stored passwords are copied into the table, except the placeholder, which reads back as
    // empty.
    EXPECT_STREQ(table[0].password, "");   // the placeholder is no password
    EXPECT_STREQ(table[1].password, "ERTY-UIOP-ASDF-GHJK");
    EXPECT_FALSE(QFile::exists(file_.tempPath()));

    // Seen devices add nothing.
    const QByteArray before = ReadAll(file_.path());
    // A second call with the same table must leave the file byte for byte unchanged.
    ASSERT_TRUE(file_.recordNewDevices(5, table));
    EXPECT_EQ(ReadAll(file_.path()), before);
}

TEST_F(PasswordFileTest, MissingFileIsCreatedPrivate)
{
    // A path in the test directory where no file exists yet. The first write creates it with mode
    // 0600 and one line.
    PasswordFile fresh(dir_.filePath("res"));
    DeviceRecord local = Record("00:B0:52:00:00:01", "KLB6100", "Office", 0);
    ASSERT_TRUE(fresh.recordNewDevices(1, &local));
    EXPECT_EQ(ModeOf(fresh.path()), 0600);
    EXPECT_EQ(ReadAll(fresh.path()), "00:B0:52:00:00:01 00:B0:52:00:00:01 XXXX_XXXX_XXXX_XXXX FALSE\n");
}

TEST_F(PasswordFileTest, ReadersFindTheLineByMac)
{
    WriteAll(file_.path(), kFixture);
    struct Case {
        const char* mac;
        bool needsConfig;
        int found;
        const char* password;
    } cases[] = {
        {"00:B0:52:00:00:01", false, 1, "XXXX_XXXX_XXXX_XXXX"},
        {"00:B0:52:00:00:02", true, 1, "ERTY-UIOP-ASDF-GHJK"},
        {"00:B0:52:00:00:09", true, 0, ""},   // not named: ask
        {"line", true, 0, ""},                // a short line is no record
    };
    // needsWirelessConfig is true for a TRUE flag or an unknown MAC. getPassword returns 1 or 0
    // and hands back the stored field as it is, placeholder included.
    for (const Case& c : cases) {
        QByteArray password;
        EXPECT_EQ(file_.needsWirelessConfig(c.mac), c.needsConfig) << c.mac;
        EXPECT_EQ(file_.getPassword(c.mac, &password), c.found) << c.mac;
        EXPECT_EQ(password, QByteArray(c.password)) << c.mac;
    }
    // With no file at all, a device counts as needing configuration and has no password.
    PasswordFile none(dir_.filePath("nowhere"));
    QByteArray password;
    EXPECT_TRUE(none.needsWirelessConfig("00:B0:52:00:00:01"));
    EXPECT_EQ(none.getPassword("00:B0:52:00:00:01", &password), 0);
}

TEST_F(PasswordFileTest, SettersReplaceOneFieldAndKeepEverythingElse)
{
    WriteAll(file_.path(), kFixture);
    ::chmod(QFile::encodeName(file_.path()).constData(), 0644);
    ASSERT_TRUE(file_.setPassword("00:B0:52:00:00:03", "QWER-TYUI-OPAS-DFGH"));
    ASSERT_TRUE(file_.setWirelessFlag("00:B0:52:00:00:02", "FALSE"));
    QByteArray expected = kFixture;
    // Only the targeted field changes. The other lines and their order stay the same.
    expected.replace("00:B0:52:00:00:03 XXXX_XXXX_XXXX_XXXX TRUE", "00:B0:52:00:00:03 QWER-TYUI-OPAS-DFGH TRUE");
    expected.replace("ERTY-UIOP-ASDF-GHJK TRUE", "ERTY-UIOP-ASDF-GHJK FALSE");
    EXPECT_EQ(ReadAll(file_.path()), expected);
    EXPECT_EQ(ModeOf(file_.path()), 0600);

    // An unknown MAC rewrites the file unchanged; values that would break a
    // line, and flags other than TRUE/FALSE, change nothing.
    EXPECT_TRUE(file_.setWirelessFlag("00:B0:52:00:00:09", "TRUE"));
    // A password with a space or a newline would break the line format and is refused. So is any
    // flag other than TRUE or FALSE. The file stays as expected.
    EXPECT_FALSE(file_.setPassword("00:B0:52:00:00:02", "AB CD"));
    EXPECT_FALSE(file_.setPassword("00:B0:52:00:00:02", "ABCD\n00 00 X TRUE"));
    EXPECT_FALSE(file_.setWirelessFlag("00:B0:52:00:00:02", "MAYBE"));
    EXPECT_EQ(ReadAll(file_.path()), expected);

    // A setter on a missing file fails and creates nothing.
    PasswordFile none(dir_.filePath("nowhere"));
    EXPECT_FALSE(none.setPassword("00:B0:52:00:00:01", "QWER-TYUI-OPAS-DFGH"));
    EXPECT_FALSE(QFile::exists(none.path()));
}

TEST_F(PasswordFileTest, CrashBeforeTheRenameLeavesTheOldFileWhole)
{
    WriteAll(file_.path(), kFixture);
    // The child installs a hook that exits just before the rename, so the temporary file is fully
    // written and the original is untouched. Exit status 0 proves the hook ran; 1 would mean
    // setPassword returned first.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PasswordFile::setBeforeRenameHook([] { ::_exit(0); });
        file_.setPassword("00:B0:52:00:00:03", "QWER-TYUI-OPAS-DFGH");
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);   // it died where meant
    EXPECT_EQ(ReadAll(file_.path()), kFixture);
    EXPECT_TRUE(ReadAll(file_.tempPath()).contains("QWER-TYUI-OPAS-DFGH"));

    // The temporary left behind is simply written anew.
    ASSERT_TRUE(file_.setWirelessFlag("00:B0:52:00:00:01", "TRUE"));
    EXPECT_TRUE(ReadAll(file_.path()).startsWith("00:B0:52:00:00:01 00:B0:52:00:00:01 XXXX_XXXX_XXXX_XXXX TRUE\n"));
    EXPECT_FALSE(ReadAll(file_.path()).contains("QWER"));
    EXPECT_FALSE(QFile::exists(file_.tempPath()));
}

// ---------------------------------------------------------------------------

TEST(PasswordEditor, UpperCaseAndDashesAsTyped)
{
    // A key list mixes typed strings and single key codes. Letters are upper-cased and a dash
    // follows each full group of four, up to four groups. Backspace first removes a trailing dash,
    // and the next letter puts it back.
    struct Case {
        QList<QVariant> keys;   // QString: typed text; int: a key
        const char* text;
    } cases[] = {
        {{QString("ertyuiopasdfghjk")}, "ERTY-UIOP-ASDF-GHJK"},
        {{QString("abcd")}, "ABCD-"},
        {{QString("abcd"), int(Qt::Key_Backspace)}, "ABCD"},
        {{QString("abcd"), int(Qt::Key_Backspace), int(Qt::Key_Backspace)}, "ABC"},
        {{QString("abcd"), int(Qt::Key_Backspace), QString("e")}, "ABCD-E"},
        {{QString("ab1c-d")}, "ABCD-"},                  // digits and an early dash are refused
        {{QString("ertyuiopasdfghjkl")}, "ERTY-UIOP-ASDF-GHJK"},   // nothing beyond the last group
    };
    for (const Case& c : cases) {
        PWDLineEdit edit;
        for (const QVariant& k : c.keys) {
            // A QString entry is typed as text, and anything else is sent as one key code.
            if (k.typeId() == QMetaType::QString)
                QTest::keyClicks(&edit, k.toString());
            else
                QTest::keyClick(&edit, Qt::Key(k.toInt()));
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << c.text;
    }
}

// ---------------------------------------------------------------------------

struct DeviceListTable {
    // Three rows: the local device at index 0, a wireless device and a wired one.
    DeviceRecord devices[3];
    uint8_t defaultNmk[16];

    DeviceListTable()
    {
        // Default key bytes 0x50 to 0x5F. The local device is given the same key, so the golden
        // rows read Public.
        for (int i = 0; i < 16; ++i)
            defaultNmk[i] = uint8_t(0x50 + i);
        devices[0] = Record("00:B0:52:10:00:01", "KLB6100", "Office", 0);
        std::strcpy(devices[0].display_version, "v2.0B");
        std::strcpy(devices[0].firmware, "INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B");
        devices[0].led = 1;
        devices[0].tx_rate = 999;   // the local row shows no rates
        std::memcpy(devices[0].nmk, defaultNmk, 16);
        std::strcpy(devices[0].password, "ABCD-EFGH-IJKL-MNOP");   // nor its password

        devices[1] = Record("00:B0:52:10:00:05", "KLBW4100v2", "", 1);
        std::strcpy(devices[1].display_version, "v1.0A-build-20240101-extra");   // firmware column > 30
        std::strcpy(devices[1].firmware, "INT6400-MAC-4-3-4309-00-3562-20101220-FINAL-B");
        devices[1].tx_rate = 200;
        devices[1].rx_rate = 190;
        std::strcpy(devices[1].ip_text, "169.254.1.5");
        std::strcpy(devices[1].ssid, "ORBANEX-Setup");
        std::strcpy(devices[1].security, "Open");

        devices[2] = Record("00:B0:52:10:00:03", "KLB4100", "Bedroom", 1);
        std::strcpy(devices[2].display_version, "v1.0A");
        std::strcpy(devices[2].firmware, "INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B");
        devices[2].led = 1;
        devices[2].tx_rate = 151;
        devices[2].rx_rate = 120;
        std::strcpy(devices[2].password, "ERTY-UIOP-ASDF-GHJK");
    }
};

TEST(DeviceList, MatchesTheGoldenFile)
{
    DeviceListTable t;
    // The golden file is read from the source tree, not from the build directory.
    const QByteArray golden = ReadAll(QStringLiteral(PLEX_SOURCE_DIR "/tests/lineview/data/device_list_golden.txt"));
    const QByteArray text = DeviceListText(3, t.devices, t.defaultNmk);
    EXPECT_EQ(text, golden);
    // The file goes to support: no device password, the stored one nor the local record's.
    for (const char* secret : {"ERTY-UIOP-ASDF-GHJK", "ABCD-EFGH-IJKL-MNOP"})
        EXPECT_FALSE(text.contains(secret)) << secret;

    // Another key on the local device: every row says Private, nothing else moves.
    t.devices[0].nmk[0] ^= 1;
    QByteArray priv = golden;
    // "Public " and "Private" are both seven characters, so only that word changes in each row.
    priv.replace("Public ", "Private");   // same column width
    EXPECT_EQ(DeviceListText(3, t.devices, t.defaultNmk), priv);

    // No device: the header alone.
    EXPECT_EQ(DeviceListText(0, t.devices, t.defaultNmk), golden.left(golden.indexOf('\n') + 1));
}

TEST(DeviceList, WrittenPrivateAndRefusedDuringAScan)
{
    // WriteDeviceList writes DeviceList.txt into the current directory, so the test moves into a
    // temporary directory and moves back at the end.
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The GUI state is shared by all tests, so the count is reset at the end for the tests that
    // follow.
    GuiState& g = Gui();
    DeviceListTable t;
    g.deviceCount = 1;
    g.devices[0] = t.devices[0];

    // While the busy flag is set, the write is refused and no file may appear.
    g.busy = 1;
    const DeviceListResult refused = WriteDeviceList();
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("DeviceList.txt")));

    g.busy = 0;
    const DeviceListResult written = WriteDeviceList();
    EXPECT_TRUE(written.ok) << written.text.toStdString();
    // On success the result text is the file's absolute path.
    EXPECT_EQ(written.text, QDir(dir.path()).absoluteFilePath("DeviceList.txt"));
    EXPECT_EQ(ModeOf(written.text), 0600);
    EXPECT_TRUE(ReadAll(written.text).contains("Office"));
    // Only the list itself remains, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"DeviceList.txt"});
    g.deviceCount = 0;
    QDir::setCurrent(before);
}

// ---------------------------------------------------------------------------

// Presses the wizard's apply button with a key and returns the message shown.
QString ApplyWithKey(SecurityWidget& w, const QString& key, bool defaultKey)
{
    // The message boxes block the click. A 10 ms timer finds any visible box among the top-level
    // widgets, records its title and text, and presses its first button so the click returns. If
    // no box shows, the result is empty.
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                seen = box->windowTitle() + "|" + box->text();
                box->buttons().first()->click();
            }
    });
    poll.start(10);
    auto* edit = w.findChild<QLineEdit*>("SecNMKLineEdit");
    // radioButton_2 selects the default key and radioButton selects a typed key.
    w.findChild<QRadioButton*>(defaultKey ? "radioButton_2" : "radioButton")->click();
    edit->setText(key);
    w.findChild<QPushButton*>("SecAddSecDevicesBtn")->click();
    return seen;
}

TEST(SecurityWizard, KeyLengthIsCheckedBeforeAnythingElse)
{
    Gui().deviceCount = 0;   // no device: a key that passes ends at "no devices selected"
    Gui().busy = 0;
    SecurityWidget w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Security");
    // The window opens at a fixed 640 by 435.
    EXPECT_EQ(w.size(), QSize(640, 435));
    const QString invalid =
        "Invalid Entry|The Encryption Key Entered is Invalid.\nPlease Enter Encryption Key between 8 and 64 characters";
    const QString none = "Information|There are no devices selected.";
    // Seven characters are refused, while 8 and 64 pass to the next check. A 9-character key
    // holding a tab is refused too, so the check also covers the characters.
    EXPECT_EQ(ApplyWithKey(w, QString(7, 'k'), false), invalid);
    EXPECT_EQ(ApplyWithKey(w, QString(8, 'k'), false), none);
    EXPECT_EQ(ApplyWithKey(w, QString(64, 'k'), false), none);
    EXPECT_EQ(ApplyWithKey(w, QString("tab\there!"), false), invalid);
    // The default key ignores what the line edit holds, which it disables.
    EXPECT_EQ(ApplyWithKey(w, QString(7, 'k'), true), none);
    EXPECT_FALSE(w.findChild<QLineEdit*>("SecNMKLineEdit")->isEnabled());
    w.findChild<QRadioButton*>("radioButton")->click();
    EXPECT_TRUE(w.findChild<QLineEdit*>("SecNMKLineEdit")->isEnabled());

    // Closing clears the key typed.
    w.findChild<QLineEdit*>("SecNMKLineEdit")->setText("secret-network-key");
    // Closing the window must empty the key field.
    w.close();
    EXPECT_TRUE(w.findChild<QLineEdit*>("SecNMKLineEdit")->text().isEmpty());
}

}  // namespace
