// Whether a window's texts show whole: one-line labels and buttons as wide as
// their text wants, wrapped labels as high, and none of them overlapping a
// sibling or leaving its container. Hidden widgets are not looked at.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

inline void ExpectTextsShowWhole(QWidget& window)
{
    const auto placed = [&window](QWidget* c) {
        return c->isVisibleTo(&window) && (qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) ||
                                           qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c));
    };
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (!placed(c))
            continue;
        const std::string name = c->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(c);
        auto* button = qobject_cast<QAbstractButton*>(c);
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << ": " << label->text().toStdString();
            // A line of the text's own that wraps again leaves a ragged paragraph.
            if (!Qt::mightBeRichText(label->text())) {
                const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
                const QStringList lines = label->text().split(QLatin1Char('\n'));
                if (lines.size() > 1) {
                    for (const QString& line : lines)
                        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), room) << name << ": " << line.toStdString();
                }
            }
        } else if ((label && label->pixmap().isNull() && !label->text().isEmpty()) ||
                   (button && !button->text().isEmpty())) {
            EXPECT_GE(c->width(), c->sizeHint().width())
                << name << ": " << (label ? label->text() : button->text()).toStdString();
        }
        // The room was taken, not shared.
        EXPECT_LE(c->geometry().right(), c->parentWidget()->width()) << name;
        for (QWidget* other : c->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != c && placed(other) && other->x() >= c->x()) {
                EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                    << name << " and " << other->objectName().toStdString();
            }
        }
    }
}

// Runs check once for every language Lineview ships, with its translation
// installed and the program's style sheet on.
inline void InEveryLanguage(const std::function<void()>& check)
{
    QFile qss(QStringLiteral(PLEX_SOURCE_DIR "/gui/qss/Orbanex.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    const QString styleBefore = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromLatin1(qss.readAll()));
    const QStringList languages = QDir(QStringLiteral(PLEX_BIN_DIR "/Language")).entryList({"*.qm"});
    EXPECT_EQ(languages.size(), 11);
    for (const QString& file : languages) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        EXPECT_TRUE(translator.load(QStringLiteral(PLEX_BIN_DIR "/Language/") + file));
        QCoreApplication::installTranslator(&translator);
        check();
        QCoreApplication::removeTranslator(&translator);
    }
    qApp->setStyleSheet(styleBefore);
}
