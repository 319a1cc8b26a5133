// The security wizard and the device password dialog against a real Plexard
// and the simulated network: a private key with a typed device password (a
// wrong one first), and the way back to the default key with stored ones.
#include "lineview_world.h"
#include "sim_keys.h"

#include "app/password_file.h"
#include "common/keys.h"
#include "security/pwd_widget.h"
#include "security/security_widget.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace {

const char kOffice[] = "00:B0:52:50:00:01";
const char kBedroom[] = "00:B0:52:50:00:02";

std::string TwoAdapters(const char* networkPassword)
{
    const std::string key = std::string("network-password = ") + networkPassword + "\n";
    return "[network]\nseed = 3\n"
           "[device office]\nrole = local\nmac = 00:B0:52:50:00:01\n"
           "version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\nmodel = ORBANEX KLB6100-B-20\n"
           "name = Office\ndevice-password = KAXB-QTWE-LMNO-PRSV\n" + key +
           "[device bedroom]\nmac = 00:B0:52:50:00:02\n"
           "version = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\nmodel = ORBANEX KLB4100-A-10\n"
           "name = Bedroom\ndevice-password = ERTY-UIOP-ASDF-GHJK\ntx = 151\nrx = 120\n" + key;
}

// Answers what the wizard asks while it works: every message box with OK,
// the password dialog with the next password of the list.
class Operator {
public:
    explicit Operator(QStringList passwords) : passwords_(std::move(passwords))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

    QStringList messages;
    // The answer to the question naming the remotes that did not move.
    const char* onStranded = "RetypeBtn";
    QStringList cellAfterWrong;   // the password cell when "incorrect" was shown
    int passwordDialogs = 0;

private:
    void tick()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            // Marked on the window itself: a new box may live where an old one did.
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            messages << box->text();
            if (box->text().contains("incorrect"))
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<PWDWidget*>(w); d && d->isVisible())
                        cellAfterWrong << d->findChild<QTableWidget*>("PWDTable")->item(row(d), 2)->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->buttons().first();
            if (box->text().contains("did not take the new key")) {
                ok = box->findChild<QPushButton*>(onStranded);
                // Run under a real X server, the screen with the question can be kept to look at.
                if (const QString dir = qEnvironmentVariable("LINEVIEW_SHOT_DIR"); !dir.isEmpty()) {
                    QTest::qWait(300);
                    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/key_move_question.png");
                }
            }
            QTimer::singleShot(0, ok, &QAbstractButton::click);
            return;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<PWDWidget*>(top);
            if (!d || !d->isVisible())
                continue;
            auto* table = d->findChild<QTableWidget*>("PWDTable");
            auto* ok = d->findChild<QPushButton*>("PWDOkBtn");
            const int r = row(d);
            if (!ok->isEnabled() || r < 0 || table->item(r, 2)->text() != PWDWidget::unknownCellText() ||
                passwords_.isEmpty())
                continue;
            if (!d->property("counted").toBool()) {
                d->setProperty("counted", true);
                ++passwordDialogs;
            }
            // Typed as a user types it: lower case, no dashes.
            table->editItem(table->item(r, 2));
            // The editor just opened: an earlier one may still await its deletion.
            PWDLineEdit* editor = nullptr;
            for (PWDLineEdit* e : table->findChildren<PWDLineEdit*>())
                if (!e->property("typed").toBool())
                    editor = e;
            if (!editor)
                continue;
            editor->setProperty("typed", true);
            QTest::keyClicks(editor, passwords_.takeFirst());
            QTest::keyClick(editor, Qt::Key_Return);
            QTimer::singleShot(0, ok, &QAbstractButton::click);
            return;
        }
    }

    static int row(PWDWidget* d)
    {
        auto* table = d->findChild<QTableWidget*>("PWDTable");
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 1)->text() == kBedroom)
                return r;
        return -1;
    }

    QStringList passwords_;
    QTimer timer_;
};

class SecurityWorld : public LineviewWorld {
protected:
    void StartHere()
    {
        // Lineview runs in its data directory; the refresh records the devices.
        QDir::setCurrent(data_.path());
        StartAll();
        vRecordNewDevices();
    }

    // Presses apply and waits for the wizard's own refresh after it.
    void Apply(SecurityWidget& w)
    {
        w.findChild<QPushButton*>("SecAddSecDevicesBtn")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshing() && Gui().busy == 0; }, 60000));
        QTest::qWait(20);
    }

    // Closing the wizard refreshes the main window.
    void CloseAndRefresh(SecurityWidget& w)
    {
        w.findChild<QPushButton*>("SecurityCloseBtn")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Gui().busy, 1);
        WaitRefreshed();
    }

    QString Cell(SecurityWidget& w, int row, int column)
    {
        return w.findChild<QTableWidget*>("SecTable")->item(row, column)->text();
    }

    // The cell's text shows whole: its row high enough for it wrapped in its column.
    void ExpectCellShowsWhole(SecurityWidget& w, int row, int column)
    {
        auto* table = w.findChild<QTableWidget*>("SecTable");
        const QRect cell = table->visualItemRect(table->item(row, column));
        const QRect need = table->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 8, 1000), Qt::TextWordWrap,
                                                             Cell(w, row, column));
        EXPECT_LE(need.height(), cell.height()) << Cell(w, row, column).toStdString();
        EXPECT_LE(need.width(), cell.width() - 8) << Cell(w, row, column).toStdString();
    }

    void TearDown() override
    {
        LineviewWorld::TearDown();
        QDir::setCurrent(before_);
    }

    QString before_ = QDir::currentPath();
};

TEST_F(SecurityWorld, PrivateKeyWithATypedDevicePassword)
{
    RUN_IN_WORLD(TwoAdapters("HomePlugAV"));
    StartHere();
    ASSERT_EQ(Gui().deviceCount, 2);
    EXPECT_EQ(Picture("MainSecLable"), "res/security-pub-M.png");

    SecurityWidget w(window_.get());
    w.show();
    EXPECT_EQ(Cell(w, 0, 3), "xxxx-xxxx-xxxx-xxxx");
    EXPECT_EQ(Cell(w, 1, 3), "");   // no stored password: the dialog will ask
    EXPECT_TRUE(w.findChild<QLabel*>("SecPassLocalWarning")->text().contains("(Office, 00:B0:52:50:00:01 )"));
    EXPECT_EQ(w.findChild<QLabel*>("SecPassDefault")->text(), "HomePlugAV");
    w.findChild<QLineEdit*>("SecNMKLineEdit")->setText("OurPrivateKey1");

    Operator user({"ertyuiopasdfghjk"});
    Apply(w);
    EXPECT_EQ(user.passwordDialogs, 1);
    ASSERT_EQ(user.messages.size(), 2) << user.messages.join(" / ").toStdString();
    EXPECT_TRUE(user.messages[0].startsWith("Connectivity will be temporarily lost"));
    EXPECT_EQ(user.messages.last(), "Encryption Key was changed successfully.");

    // Both adapters hold the key of the typed network password; the proven
    // device password is remembered, 0600.
    EXPECT_EQ(SimNmk(kOffice).toHex(), Nmk("OurPrivateKey1").toHex());
    EXPECT_EQ(SimNmk(kBedroom).toHex(), Nmk("OurPrivateKey1").toHex());
    QByteArray stored;
    EXPECT_EQ(iGetParaFromPWDtxt(kBedroom, &stored), 1);
    EXPECT_EQ(stored, "ERTY-UIOP-ASDF-GHJK");
    EXPECT_EQ(QFile(data_.filePath("res/PASSWORD.txt")).permissions() & 0x0077, 0);
    EXPECT_EQ(Cell(w, 1, 3), "••••-••••-••••-••••");   // the wizard's own refresh; masked

    CloseAndRefresh(w);
    EXPECT_EQ(Gui().deviceCount, 2);
    EXPECT_EQ(Picture("MainSecLable"), "res/security-priv-M.png");
    EXPECT_TRUE(w.findChild<QLineEdit*>("SecNMKLineEdit")->text().isEmpty());
}

// A mistyped device password in the password dialog: the dialog says so, asks
// again in the same window, and only the password that moved the remote is kept.
TEST_F(SecurityWorld, AMistypedPasswordInTheDialogIsAskedAgain)
{
    RUN_IN_WORLD(TwoAdapters("HomePlugAV"));
    StartHere();
    ASSERT_EQ(Gui().deviceCount, 2);
    SecurityWidget w(window_.get());
    w.show();
    w.findChild<QLineEdit*>("SecNMKLineEdit")->setText("OurPrivateKey1");

    Operator user({"qwertyuiopasdfgh", "ertyuiopasdfghjk"});
    Apply(w);
    EXPECT_EQ(user.passwordDialogs, 1);
    ASSERT_EQ(user.messages.size(), 4) << user.messages.join(" / ").toStdString();
    EXPECT_TRUE(user.messages[0].startsWith("Connectivity will be temporarily lost"));
    EXPECT_TRUE(user.messages[1].contains("did not take the new key")) << user.messages[1].toStdString();
    EXPECT_EQ(user.messages[2], "The Device Password is incorrect. Please retype the Device Password.");
    EXPECT_EQ(user.messages[3], "Encryption Key was changed successfully.");
    EXPECT_EQ(user.cellAfterWrong, QStringList{PWDWidget::unknownCellText()});

    EXPECT_EQ(SimNmk(kOffice).toHex(), Nmk("OurPrivateKey1").toHex());
    EXPECT_EQ(SimNmk(kBedroom).toHex(), Nmk("OurPrivateKey1").toHex());
    QByteArray stored;
    EXPECT_EQ(iGetParaFromPWDtxt(kBedroom, &stored), 1);
    EXPECT_EQ(stored, "ERTY-UIOP-ASDF-GHJK");
    QFile file(data_.filePath("res/PASSWORD.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("QWER-TYUI-OPAS-DFGH")) << "the mistyped password was kept";
}

TEST_F(SecurityWorld, BackToTheDefaultKeyWithStoredPasswords)
{
    RUN_IN_WORLD(TwoAdapters("OurPrivateKey1"));
    ASSERT_TRUE(QDir(data_.path()).mkpath("res"));
    {
        QFile f(data_.filePath("res/PASSWORD.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("00:B0:52:50:00:02 00:B0:52:50:00:02 ERTY-UIOP-ASDF-GHJK FALSE\n");
    }
    StartHere();
    ASSERT_EQ(Gui().deviceCount, 2);
    EXPECT_EQ(Picture("MainSecLable"), "res/security-priv-M.png");

    SecurityWidget w(window_.get());
    w.show();
    EXPECT_EQ(Cell(w, 1, 3), "••••-••••-••••-••••");
    w.findChild<QRadioButton*>("radioButton_2")->click();
    Operator user({});
    Apply(w);
    EXPECT_EQ(user.passwordDialogs, 0);
    ASSERT_EQ(user.messages.size(), 2) << user.messages.join(" / ").toStdString();
    EXPECT_EQ(user.messages[1], "Encryption Key was changed successfully.");
    EXPECT_EQ(SimNmk(kOffice).toHex(), Nmk("HomePlugAV").toHex());
    EXPECT_EQ(SimNmk(kBedroom).toHex(), Nmk("HomePlugAV").toHex());

    CloseAndRefresh(w);
    EXPECT_EQ(Gui().deviceCount, 2);
    EXPECT_EQ(Picture("MainSecLable"), "res/security-pub-M.png");
}

// Three remotes with stored device passwords; the third's is wrong.
std::string FourAdapters()
{
    std::string s = "[network]\nseed = 5\n"
                    "[device office]\nrole = local\nmac = 00:B0:52:50:00:01\n"
                    "version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\nmodel = ORBANEX KLB6100-B-20\n"
                    "name = Office\ndevice-password = KAXB-QTWE-LMNO-PRSV\nnetwork-password = OldKey123\n";
    const char* const passwords[] = {"ERTY-UIOP-ASDF-GHJK", "QWER-TYUI-OPAS-DFGH", "ZXCV-BNMA-SDFG-HJKL"};
    for (int i = 0; i < 3; ++i)
        s += "[device r" + std::to_string(i) + "]\nmac = 00:B0:52:50:00:0" + std::to_string(i + 2) +
             "\nversion = INT6400-MAC-4-5-4514-00-3679-20110302-FINAL-B\nmodel = ORBANEX KLB4100-A-10\n"
             "name = Room" + std::to_string(i) + "\ndevice-password = " + passwords[i] +
             "\ntx = 151\nrx = 120\nnetwork-password = OldKey123\n";
    return s;
}

const char* const kRemotes[] = {"00:B0:52:50:00:02", "00:B0:52:50:00:03", "00:B0:52:50:00:04"};

class KeyMoveWorld : public SecurityWorld {
protected:
    // In the world (RUN_IN_WORLD(FourAdapters()) comes first in the test).
    void StartWithStored()
    {
        ASSERT_TRUE(QDir(data_.path()).mkpath("res"));
        QFile f(data_.filePath("res/PASSWORD.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("00:B0:52:50:00:02 00:B0:52:50:00:02 ERTY-UIOP-ASDF-GHJK FALSE\n"
                "00:B0:52:50:00:03 00:B0:52:50:00:03 QWER-TYUI-OPAS-DFGH FALSE\n"
                "00:B0:52:50:00:04 00:B0:52:50:00:04 ZXCV-BNMA-SDFG-HJKQ FALSE\n");   // mistyped
        f.close();
        StartHere();
        ASSERT_EQ(Gui().deviceCount, 4);
    }

    // The wizard's applying, up to its question or its end.
    void ApplyUntilAsked(SecurityWidget& w)
    {
        w.findChild<QPushButton*>("SecAddSecDevicesBtn")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.findChild<QPushButton*>("SecAddSecDevicesBtn")->isEnabled(); },
                                    60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.refreshing() && Gui().busy == 0; }, 60000));
        QTest::qWait(20);
    }

    int RowOf(SecurityWidget& w, const char* mac)
    {
        for (int r = 0; r < Gui().deviceCount; ++r)
            if (Cell(w, r, 2) == mac)
                return r;
        return -1;
    }
};

TEST_F(KeyMoveWorld, AWrongPasswordIsMarkedAndTheLocalAdapterWaitsUntilItIsRetyped)
{
    RUN_IN_WORLD(FourAdapters());
    StartWithStored();
    SecurityWidget w(window_.get());
    w.show();
    w.findChild<QLineEdit*>("SecNMKLineEdit")->setText("NewKey4567");
    Operator user({});
    ApplyUntilAsked(w);
    ASSERT_EQ(user.messages.size(), 2) << user.messages.join(" / ").toStdString();
    EXPECT_TRUE(user.messages[1].contains("Room2 00:B0:52:50:00:04")) << user.messages[1].toStdString();

    // The two right passwords moved their remotes; the wrong one is marked,
    // its remote and the local adapter hold the old key.
    const int wrong = RowOf(w, kRemotes[2]);
    ASSERT_GE(wrong, 0);
    EXPECT_EQ(Cell(w, wrong, 3), "Did not take the key (device password?)");
    ExpectCellShowsWhole(w, wrong, 3);
    ExpectCellShowsWhole(w, RowOf(w, kRemotes[0]), 3);   // a stored password, masked
    if (const QString dir = qEnvironmentVariable("LINEVIEW_SHOT_DIR"); !dir.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/key_move_marked.png");
    EXPECT_EQ(SimNmk(kRemotes[0]).toHex(), Nmk("NewKey4567").toHex());
    EXPECT_EQ(SimNmk(kRemotes[1]).toHex(), Nmk("NewKey4567").toHex());
    EXPECT_EQ(SimNmk(kRemotes[2]).toHex(), Nmk("OldKey123").toHex());
    EXPECT_EQ(SimNmk(kOffice).toHex(), Nmk("OldKey123").toHex());
    QByteArray stored;
    iGetParaFromPWDtxt(kRemotes[0], &stored);
    EXPECT_EQ(stored, "ERTY-UIOP-ASDF-GHJK");

    // Typed anew in the wizard's own table, as a user types it.
    auto* table = w.findChild<QTableWidget*>("SecTable");
    table->editItem(table->item(wrong, 3));
    auto* editor = table->findChild<PWDLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "zxcvbnmasdfghjkl");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(20);   // the view commits the editor's text queued
    EXPECT_EQ(Cell(w, wrong, 3), "••••-••••-••••-••••");
    ApplyUntilAsked(w);
    ASSERT_EQ(user.messages.size(), 4) << user.messages.join(" / ").toStdString();
    EXPECT_EQ(user.messages[3], "Encryption Key was changed successfully.");
    for (const char* mac : {kOffice, kRemotes[0], kRemotes[1], kRemotes[2]})
        EXPECT_EQ(SimNmk(mac).toHex(), Nmk("NewKey4567").toHex()) << mac;
    // Only the password that worked is kept.
    iGetParaFromPWDtxt(kRemotes[2], &stored);
    EXPECT_EQ(stored, "ZXCV-BNMA-SDFG-HJKL");
    EXPECT_EQ(Gui().deviceCount, 4);   // the closing refresh sees every adapter
}

TEST_F(KeyMoveWorld, CancelBringsTheMovedRemotesBack)
{
    RUN_IN_WORLD(FourAdapters());
    StartWithStored();
    SecurityWidget w(window_.get());
    w.show();
    w.findChild<QLineEdit*>("SecNMKLineEdit")->setText("NewKey4567");
    Operator user({});
    user.onStranded = "BringBackBtn";
    ApplyUntilAsked(w);
    ASSERT_GE(user.messages.size(), 2) << user.messages.join(" / ").toStdString();
    EXPECT_TRUE(user.messages[1].contains("did not take the new key"));
    for (const char* mac : {kOffice, kRemotes[0], kRemotes[1], kRemotes[2]})
        EXPECT_EQ(SimNmk(mac).toHex(), Nmk("OldKey123").toHex()) << mac;
    EXPECT_EQ(Gui().deviceCount, 4);
}

}  // namespace
