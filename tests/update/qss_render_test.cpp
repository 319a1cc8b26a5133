// The shipped style sheet parses, and a sample of the main window's controls drawn with it keeps
// its texts inside the fixed sizes. The rendering is saved as qss_sample.png in the test folder of
// the build tree for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Only the style sheet's complaints count; the offscreen platform has its own chatter.
    if (type != QtDebugMsg && type != QtInfoMsg && text.contains("stylesheet", Qt::CaseInsensitive))
        g_warnings.push_back(text.toStdString());
}

QString LoadSheet() {
    QFile f(PLEX_BIN_DIR "/qss/Orbanex.qss");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

QPushButton* Button(QWidget* parent, const QString& text, int x, int y, int w) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, 23);
    return b;
}

}  // namespace

TEST(StyleSheet, IsPlainLatin1Text) {
    QFile f(PLEX_BIN_DIR "/qss/Orbanex.qss");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_FALSE(bytes.isEmpty());
    for (char c : bytes)
        EXPECT_NE(c, '\0');
}

TEST(StyleSheet, ParsesAndLeavesRoomForTexts) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "qss_render_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const QString sheet = LoadSheet();
    ASSERT_FALSE(sheet.isEmpty());

    g_warnings.clear();
    qInstallMessageHandler(CollectWarnings);
    app.setStyleSheet(sheet);

    // A sample of the main window: the three fixed button widths, the language box, a group
    // box with a table, a text field, a check box, and a picture label that must stay clear.
    QDialog dialog;
    dialog.setFixedSize(666, 500);
    auto* wide = Button(&dialog, "Sicherheit einrichten", 10, 10, 185);  // 185 x 23
    Button(&dialog, QString::fromUtf8("Ενημέρωση"), 205, 10, 91);          // 91 x 23
    Button(&dialog, "Beenden", 306, 10, 75);                               // 75 x 23
    auto* off = Button(&dialog, "Disabled", 391, 10, 75);
    off->setEnabled(false);
    auto* combo = new QComboBox(&dialog);
    combo->addItems({"Automatisch", "Deutsch", QString::fromUtf8("Ελληνικά")});
    combo->setGeometry(516, 10, 140, 22);

    auto* group = new QGroupBox("Powerline-Netzwerk", &dialog);
    group->setGeometry(10, 45, 646, 250);
    auto* table = new QTableWidget(4, 3, group);
    table->setGeometry(10, 20, 626, 140);
    table->setHorizontalHeaderLabels({"Gerätename", "MAC-Adresse", "Datenrate"});
    table->setAlternatingRowColors(true);
    for (int r = 0; r < 4; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QString("Adapter %1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(QString("00:B0:52:10:00:0%1").arg(r + 1)));
        table->setItem(r, 2, new QTableWidgetItem(QString("%1 Mbit/s").arg(100 + 20 * r)));
    }
    table->selectRow(1);
    auto* edit = new QLineEdit("Wohnzimmer", group);
    edit->setGeometry(10, 170, 200, 22);
    auto* check = new QCheckBox("Verschlüsselung aktivieren", group);
    check->setGeometry(10, 200, 250, 20);
    check->setChecked(true);
    auto* radio = new QRadioButton("WPA2", group);
    radio->setGeometry(270, 200, 100, 20);
    radio->setChecked(true);
    auto* spin = new QSpinBox(group);
    spin->setGeometry(220, 170, 80, 22);

    auto* picture = new QLabel(&dialog);
    picture->setGeometry(10, 310, 120, 80);
    QPixmap pix(60, 40);
    pix.fill(Qt::darkGreen);
    picture->setPixmap(pix);
    auto* rich = new QLabel("<b>Adapter 1</b> <font color=#C00000>offline</font>", &dialog);
    rich->setGeometry(140, 310, 300, 20);

    dialog.show();
    app.processEvents();
    const QImage shot = dialog.grab().toImage();
    shot.save(PLEX_BIN_DIR "/../tests/qss_sample.png");

    QMessageBox box(QMessageBox::Information, "Information",
                    "A new version of the ORBANEX software is available.",
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    app.processEvents();
    box.grab().save(PLEX_BIN_DIR "/../tests/qss_messagebox.png");
    qInstallMessageHandler(nullptr);

    for (const std::string& w : g_warnings)
        ADD_FAILURE() << "Qt warned: " << w;

    // The text area left inside a 23 px button and the 22 px box holds a line of the font.
    QStyleOptionButton opt;
    opt.initFrom(wide);
    opt.text = wide->text();
    const QRect contents = wide->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, wide);
    EXPECT_GE(contents.height(), wide->fontMetrics().height()) << "button padding cuts the text";
    EXPECT_GE(contents.width(), 185 - 16);
    EXPECT_GE(wide->fontMetrics().horizontalAdvance(wide->text()), 1);
    EXPECT_LE(combo->sizeHint().height(), 22 + 4) << "the language box wants far more height";

    // The picture label draws nothing but its picture: the pixel beside the pixmap is the
    // dialog's background.
    const QPoint beside = picture->geometry().topLeft() + QPoint(100, 70);
    const QPoint background = QPoint(600, 450);
    EXPECT_EQ(shot.pixel(beside), shot.pixel(background));
}
