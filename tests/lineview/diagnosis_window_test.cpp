// The diagnosis window: each check with its result and next step, a button
// where the step is Lineview's own (refresh, the security wizard) and its
// signal; the panel's line; a report from the window with no secret of the
// records in it. With LINEVIEW_SHOT_DIR set, each case is also saved as a PNG.
#include "backend/monitor/store.h"
#include "diagnosis/diagnosis_window.h"

#include "tests/doctor/diagnosis_fixture.h"
#include "texts_whole.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

namespace {

// Builds a device record with fixed model, firmware and name ("Office" at location 0, "Den"
// otherwise), plus a password and an NMK that the report test later searches for. Each strcpy
// needs its text to fit the record's fixed-size field.
DeviceRecord Device(int location, const char* mac, bool defaultKey)
{
    // Value-initialised, so every field not set below starts at zero.
    DeviceRecord d {};
    d.location = static_cast<uint8_t>(location);
    std::strcpy(d.mac_text, mac);
    std::strcpy(d.model, "KLB6100");
    std::strcpy(d.firmware, "INT7400-MAC-5-2");
    std::strcpy(d.name, location ? "Den" : "Office");
    d.default_key = defaultKey;
    // GUI-side secrets a record may carry.
    std::strcpy(d.password, "Gx7Q-Pw-Secret");
    // Every NMK byte is 0xA7, so in hex it reads A7A7… in upper case or a7a7… in lower case; the
    // report test rejects both.
    std::memset(d.nmk, 0xA7, sizeof d.nmk);
    return d;
}

// Minimal facts: the backend is reachable, the fixture's Iface gives eth0, and a scan was done.
// Each test then changes only the facts its case needs.
diagnosis::Facts Base()
{
    diagnosis::Facts f;
    f.backendReachable = true;
    f.interfaces = {Iface("eth0", true, true)};
    f.scanned = true;
    return f;
}

// Joins the text of every QLabel below w, one per line, so a test can look for a phrase without
// knowing which label holds it. Button texts are not included.
QString Texts(const QWidget& w)
{
    QString all;
    for (const QLabel* l : w.findChildren<QLabel*>())
        all += l->text() + "\n";
    return all;
}

// Returns the first push button whose shown text matches exactly, or nullptr. A translated text or
// an ampersand mnemonic makes the match miss.
QPushButton* Button(const QWidget& w, const QString& text)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Does nothing unless LINEVIEW_SHOT_DIR is set, so normal runs write no files.
void Shot(QWidget& w, const char* name)
{
    const QByteArray dir = qgetenv("LINEVIEW_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // Lets pending layout and paint events run first, so the grab shows the finished window.
    QApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png", "PNG");
}

// With the interface down, the only step offered is Lineview's refresh. So the Refresh button
// exists, the wizard button does not, and one click emits refreshWanted exactly once.
TEST(DiagnosisWindow, InterfaceDownOffersARefresh)
{
    diagnosis::Facts f = Base();
    f.interfaces = {Iface("eth0", false, false)};
    DiagnosisWindow w;
    // The spy is attached before show and click, so it counts every emission.
    QSignalSpy refresh(&w, &DiagnosisWindow::refreshWanted);
    w.show(f);
    const QString texts = Texts(w);
    EXPECT_TRUE(texts.contains("no wired interface is up with a carrier: eth0 down")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("Next step: plug the Ethernet cable in")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("Needs attention"));
    Shot(w, "diagnosis-interface-down");
    QPushButton* b = Button(w, "Refresh");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Button(w, "Open the security wizard"), nullptr);
    b->click();
    EXPECT_EQ(refresh.count(), 1);
}

// One local device with the default key and one known MAC not seen now. The window reports the
// adapter alone, the missing MAC and the default key, offers the wizard, and writes a report
// without the record's secrets.
TEST(DiagnosisWindow, DefaultKeyOffersTheSecurityWizardAndAReportWithoutSecrets)
{
    diagnosis::Facts f = Base();
    f.devices = {Device(0, "00:B0:52:00:00:01", true)};
    // This known adapter's MAC is absent from f.devices, so the window lists it as missing now.
    f.known = {{"00:B0:52:00:00:02", "", "password file"}};
    DiagnosisWindow w;
    QSignalSpy wizard(&w, &DiagnosisWindow::securityWizardWanted);
    w.show(f);
    const QString texts = Texts(w);
    EXPECT_TRUE(texts.contains("the local adapter sees no other adapter")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("missing now: 00:B0:52:00:00:02.")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("factory default key")) << texts.toStdString();
    Shot(w, "diagnosis-alone-default-key");
    QPushButton* b = Button(w, "Open the security wizard");
    ASSERT_NE(b, nullptr);

    QTemporaryDir dir;
    const QString path = dir.path() + "/report.txt";
    // An empty QString from writeReport means the report was written.
    EXPECT_EQ(w.writeReport(path), QString());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Only the owner may read and write the report (mode 0600); the test compares the permission
    // bits alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();
    EXPECT_TRUE(report.contains("== Diagnosis")) << report.constData();
    EXPECT_TRUE(report.contains("local  00:B0:52:00:00:01  KLB6100")) << report.constData();
    // Fragments of the record's password and of its NMK bytes in both hex cases; none may appear
    // anywhere in the report.
    for (const char* piece : {"Gx7Q", "Pw-Se", "Secret", "A7A7", "a7a7"})
        EXPECT_FALSE(report.contains(piece)) << piece;

    // Clicking the wizard button must emit securityWizardWanted exactly once.
    b->click();
    EXPECT_EQ(wizard.count(), 1);
}

// The window's report lists the last events of the user's history, as
// plexctl report does, and says so when there is none.
TEST(DiagnosisWindow, TheReportListsTheLastEventsOfTheHistory)
{
    // The history is looked up under LINEVIEW_STATE_DIR, which points at this temporary directory
    // and is unset again at the end.
    QTemporaryDir state;
    qputenv("LINEVIEW_STATE_DIR", QFile::encodeName(state.path()));
    diagnosis::Facts f = Base();
    f.devices = {Device(0, "00:B0:52:00:00:01", true)};
    DiagnosisWindow w;
    w.show(f);
    // Writes a fresh report into the state directory on each call and returns its bytes. The two
    // calls below therefore see the history before and after the append.
    auto report = [&w, &state] {
        const QString path = state.path() + "/report.txt";
        EXPECT_EQ(w.writeReport(path), QString());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // With no history file yet, the report holds no station_new event.
    EXPECT_FALSE(report().contains("station_new"));

    {
        // The store lives in this block, so it is destroyed before the next report is written.
        monitor::StoreOptions options;
        options.path = (state.path() + "/history.sqlite").toStdString();
        monitor::HistoryStore store(options, [](const std::string&) {});
        ASSERT_TRUE(store.open());
        monitor::Reading r;
        r.timeMs = 1796000000000;
        r.localMac = 0x00B052000001;
        // A reading with one station besides the local adapter; appending it must lead to a
        // station_new event in the report.
        r.stations.push_back({0x00B052000002, 2, 150, 140, "Kitchen"});
        ASSERT_TRUE(store.append(r));
    }
    const QByteArray text = report();
    EXPECT_TRUE(text.contains("station_new")) << text.constData();
    // The event's time must appear as the UTC ISO-8601 form of the same millisecond value.
    EXPECT_TRUE(text.contains(QDateTime::fromMSecsSinceEpoch(1796000000000, QTimeZone::utc())
                                  .toString(Qt::ISODate).toUtf8())) << text.constData();
    qunsetenv("LINEVIEW_STATE_DIR");
}

// The checks' texts come from the diagnosis as ids: the window's table holds
// every id with the diagnosis's own English, so a translator's source never
// drifts from what plexctl prints.
TEST(DiagnosisWindow, EveryCheckTextHasTheDiagnosisEnglishAsItsSource)
{
    // For each template except kVerbatim, the window's source text for the id must equal the
    // diagnosis's English exactly.
    for (const diagnosis::MessageTemplate& t : diagnosis::MessageTemplates()) {
        // kVerbatim carries backend text that is shown as it is, so it has no source entry to
        // compare.
        if (std::string(t.id) == diagnosis::kVerbatim)
            continue;
        const char* source = DiagnosisWindow::checkTextSource(t.id);
        ASSERT_NE(source, nullptr) << t.id;
        EXPECT_STREQ(source, t.english) << t.id;
    }
    // The backend's own text is shown as it is, in any language.
    EXPECT_EQ(DiagnosisWindow::checkText({diagnosis::kVerbatim, {"Fix: sudo setcap %1"}, {}}), "Fix: sudo setcap %1");
}

// In another language the found line and the next step are in that language,
// with the values (interface names, MACs) filled in.
TEST(DiagnosisWindow, ShowsTheChecksInTheUsersLanguage)
{
    // Installed application-wide, so every window shown after this and before removeTranslator
    // gets German texts.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(PLEX_BIN_DIR "/Language/lineview_v3_guid_de.qm")));
    QCoreApplication::installTranslator(&german);
    diagnosis::Facts f = Base();
    f.interfaces = {Iface("eth0", false, false)};
    DiagnosisWindow down;
    down.show(f);
    f = Base();
    f.devices = {Device(0, "00:B0:52:00:00:01", true)};
    f.known = {{"00:B0:52:00:00:02", "", "password file"}};
    DiagnosisWindow alone;
    alone.show(f);
    // Per interface searched, each part in the language too.
    f = Base();
    f.devices.clear();
    // Local interfaces are listed, none with an adapter, and there are no devices. The window must
    // then give a per-interface "no answer" part for each of them.
    f.haveLocalInterfaces = true;
    f.localInterfaces = {{"eth0", false, "", "", ""}, {"eth1", false, "", "", ""}};
    DiagnosisWindow none;
    none.show(f);
    f.devices = {Device(0, "00:B0:52:00:00:01", false)};
    // eth1 now holds the local adapter, so the expected text names eth0 without answer and the
    // adapter on eth1.
    f.localInterfaces[1] = {"eth1", true, "00:B0:52:00:00:01", "KLB6100", "INT7400-MAC-5-2"};
    DiagnosisWindow second;
    second.show(f);
    // The words inside the values too: interface kinds and states, a slow link.
    f = Base();
    f.interfaces = {Iface("br0", true, true, false, true), Iface("eth0", true, false, false, false, "br0"),
                    Iface("eth1", false, false)};
    f.devices = {Device(0, "00:B0:52:00:00:01", false), Device(1, "00:B0:52:00:00:02", false)};
    f.haveHistory = true;
    f.rates = {{"00:B0:52:00:00:02", "Den", 20, 180.0}};
    DiagnosisWindow values;
    values.show(f);
    Shot(values, "diagnosis-values-de");
    // Removed before the checks; the labels keep the German texts they were given while it was
    // installed.
    QCoreApplication::removeTranslator(&german);
    const QString valueTexts = Texts(values);
    for (const char* want : {"br0 (Bridge) aktiv, eth0 (Port von br0) ohne Träger, eth1 inaktiv",
                             "Den (00:B0:52:00:00:02) 20 Mbit/s, Median 180"})
        EXPECT_TRUE(valueTexts.contains(QString::fromUtf8(want))) << want << "\n" << valueTexts.toStdString();
    // " up" keeps its leading space so it only matches the separate word, not letters inside other
    // words.
    for (const char* english : {"(bridge)", "port of", "no carrier", " up", "median 180"})
        EXPECT_FALSE(valueTexts.contains(english)) << english;
    const QString perInterface = Texts(none) + Texts(second);
    for (const char* want : {
             "an keiner Schnittstelle hat ein Powerline-Adapter geantwortet (eth0: kein Adapter hat geantwortet; "
             "eth1: kein Adapter hat geantwortet).",
             "eth0: kein Adapter hat geantwortet; lokaler Adapter 00:B0:52:00:00:01 (KLB6100, INT7400-MAC-5-2) an "
             "eth1.",
         })
        EXPECT_TRUE(perInterface.contains(QString::fromUtf8(want))) << want << "\n" << perInterface.toStdString();
    // Neither per-interface window may fall back to the English part.
    EXPECT_FALSE(perInterface.contains("no adapter answered")) << perInterface.toStdString();
    Shot(alone, "diagnosis-alone-default-key-de");

    const QString texts = Texts(down) + Texts(alone);
    for (const char* want : {
             "keine kabelgebundene Schnittstelle ist aktiv und hat einen Träger: eth0 inaktiv.",
             "Nächster Schritt: stecken Sie das Ethernet-Kabel an beiden Enden ein und aktivieren Sie die "
             "Schnittstelle (eth0)",
             "00:B0:52:00:00:01, Modell KLB6100, Firmware INT7400-MAC-5-2, an eth0.",
             "der lokale Adapter sieht keinen anderen Adapter",
             "jetzt fehlend: 00:B0:52:00:00:02.",
             "werkseitigen Standardschlüssel",
             "Nächster Schritt: legen Sie mit dem Sicherheitsassistenten in Lineview",
         })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(want))) << want << "\n" << texts.toStdString();
    for (const char* english : {"no wired interface", "plug the Ethernet cable", "sees no other adapter", "missing now",
                                "factory default key"})
        EXPECT_FALSE(texts.contains(english)) << english;
}

// The window's texts show whole in every language, with a next step and its
// button and with all fine.
TEST(DiagnosisWindow, TextsShowWholeInEveryLanguage)
{
    InEveryLanguage([] {
        diagnosis::Facts f = Base();
        f.interfaces = {Iface("eth0", false, false)};
        DiagnosisWindow down;
        down.show(f);
        // Lets pending layout events run, so sizes are settled before the check.
        QApplication::processEvents();
        ExpectTextsShowWhole(down);
        f = Base();
        f.devices = {Device(0, "00:B0:52:00:00:01", true)};
        f.known = {{"00:B0:52:00:00:02", "", "password file"}};
        DiagnosisWindow alone;
        alone.show(f);
        QApplication::processEvents();
        ExpectTextsShowWhole(alone);
    });
}

// Every language has each check's text (a translator gives "" for a text it
// lacks), with the values it needs.
TEST(DiagnosisWindow, EveryLanguageTranslatesEveryCheckText)
{
    // Every shipped lineview_v3_guid_*.qm file. The expected count of 11 fails the test when a
    // language file is added or lost.
    const QStringList languages =
        QDir(QStringLiteral(PLEX_BIN_DIR "/Language")).entryList({QStringLiteral("lineview_v3_guid_*.qm")});
    ASSERT_EQ(languages.size(), 11);
    for (const QString& file : languages) {
        // English is the source language, so its file is skipped.
        if (file.endsWith(QStringLiteral("_en.qm")))
            continue;
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(PLEX_BIN_DIR "/Language/") + file));
        for (const diagnosis::MessageTemplate& t : diagnosis::MessageTemplates()) {
            if (std::string(t.id) == diagnosis::kVerbatim)
                continue;
            // An empty result means this file has no translation for the text.
            const QString translated = translator.translate("DiagnosisChecks", t.english);
            EXPECT_FALSE(translated.isEmpty()) << t.id;
            // The same values, each once: a translation may reorder them, never drop one.
            for (char n = '1'; n <= '9'; ++n) {
                const QString mark = QStringLiteral("%") + QChar(n);
                EXPECT_EQ(translated.count(mark), QString::fromUtf8(t.english).count(mark)) << t.id << " " << n;
            }
        }
    }
}

TEST(DiagnosisWindow, ThePanelLineSaysWhatIsMissing)
{
    // With zero adapters found, the line is the same whether there is no earlier count (-1) or an
    // earlier count of 3.
    EXPECT_EQ(DiagnosisWindow::shortfallLine(0, -1), "No powerline adapter was found.");
    EXPECT_EQ(DiagnosisWindow::shortfallLine(0, 3), "No powerline adapter was found.");
    // Two found against three earlier names both numbers. Equal counts, or four found with no
    // earlier count, give an empty string, meaning nothing is missing.
    EXPECT_EQ(DiagnosisWindow::shortfallLine(2, 3), "2 adapters found, fewer than the 3 of the last refresh.");
    EXPECT_EQ(DiagnosisWindow::shortfallLine(3, 3), QString());
    EXPECT_EQ(DiagnosisWindow::shortfallLine(4, -1), QString());
    EXPECT_TRUE(DiagnosisWindow::whatCanIDoLink().contains(">What can I do?</a>"));
}

}  // namespace
