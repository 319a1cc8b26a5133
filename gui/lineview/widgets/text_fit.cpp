/*
 * Moves and resizes widgets placed by hand so that their translated texts show whole. Each fit
 * measures how much wider a widget's polished size hint is than its current width, then takes that
 * room from the widget's siblings. These calls read the current geometry, so make them after the
 * texts are set.
 */
#include "widgets/text_fit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace textfit {
namespace {

// How much wider the widget's text wants it, as the style sheet draws it.
int Lack(QWidget* w)
{
    // Polished first, so that the style sheet's font and padding are in the size hint; a widget
    // that is already wide enough gives 0.
    w->ensurePolished();
    return std::max(0, w->sizeHint().width() - w->width());
}

bool OnRowOf(const QWidget* w, const QWidget* anchor)
{
    // A widget is on the anchor's row when its vertical middle lies within the anchor's height;
    // the anchor itself never is.
    const int middle = w->geometry().center().y();
    return w != anchor && middle >= anchor->y() && middle < anchor->y() + anchor->height();
}

// The siblings on the anchor's row that start at or after x, left to right.
std::vector<QWidget*> RowFrom(QWidget* anchor, int x)
{
    std::vector<QWidget*> row;
    if (!anchor->parentWidget())
        return row;
    for (QWidget* w : anchor->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (OnRowOf(w, anchor) && w->x() >= x)
            row.push_back(w);
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return row;
}

}  // namespace

void FitLabelColumn(const QList<QWidget*>& labels, int margin)
{
    int lack = 0;
    for (QWidget* l : labels)
        lack = std::max(lack, Lack(l));
    if (lack == 0)
        return;
    for (QWidget* label : labels) {
        // The row is taken at the label's old right edge, before the label widens, because
        // afterwards its neighbours would start inside it and be missed. Every label widens by the
        // column's largest lack, so the column stays even: lacks of 12 and 30 widen both labels by
        // 30.
        const std::vector<QWidget*> row = RowFrom(label, label->x() + label->width());
        label->resize(label->width() + lack, label->height());
        for (QWidget* w : row)
            w->move(w->x() + lack, w->y());
        if (row.empty() || !label->parentWidget())
            continue;
        // With a 355-wide container and a margin of 10 the limit is 345, so a row ending at 360 is
        // 15 over.
        const int limit = label->parentWidget()->width() - margin;
        int over = 0;
        for (QWidget* w : row)
            over = std::max(over, w->x() + w->width() - limit);
        if (over <= 0)
            continue;
        QWidget* field = nullptr;
        for (QWidget* w : row)
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && (!field || w->width() > field->width()))
                field = w;
        if (!field)
            continue;
        // The field keeps at least its minimum size hint, while the widgets after it move back by
        // the whole excess.
        field->resize(std::max(field->width() - over, field->minimumSizeHint().width()), field->height());
        for (QWidget* w : row)
            if (w->x() > field->x())
                w->move(w->x() - over, w->y());
    }
}

void FitRightButton(QWidget* button, int gap)
{
    const int lack = Lack(button);
    if (lack == 0)
        return;
    // The right edge stays put: x 250, width 80 and a lack of 20 give x 230, width 100.
    button->setGeometry(button->x() - lack, button->y(), button->width() + lack, button->height());
    if (!button->parentWidget())
        return;
    for (QWidget* w : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == button || w->x() >= button->x())
            continue;
        // Vertical spans that overlap count as one row; with a gap of 10, a label at x 100 with
        // width 140 is cut to 120, so it ends at 220.
        const bool sameRow = w->y() < button->y() + button->height() && button->y() < w->y() + w->height();
        if (sameRow && w->x() + w->width() > button->x() - gap)
            w->resize(std::max(0, button->x() - gap - w->x()), w->height());
    }
}

bool FitWrappedText(QLabel* label, int maxSmaller)
{
    label->ensurePolished();
    // fits compares the height that the wrapped text needs at the current width with the label's
    // own height.
    const auto fits = [label] { return label->heightForWidth(label->width()) <= label->height(); };
    // A line of the text's own that wraps anyway leaves a ragged paragraph:
    // then the wrap alone breaks the lines.
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin() - 2 * std::max(0, label->indent());
    QString text = label->text();
    bool lineWraps = false;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lineWraps = lineWraps || metrics.horizontalAdvance(line) > room;
    if (!lineWraps && fits())
        return true;
    // Each hand break, together with the spaces around it, becomes one space.
    label->setText(text.replace(QRegularExpression(QStringLiteral(" *\n *")), QStringLiteral(" ")));
    QFont font = label->font();
    // The font shrinks one point at a time, at most maxSmaller times, and never from 1 point or
    // below; a font set in pixels reports a point size of -1 and is not shrunk.
    for (int smaller = 0; !fits() && smaller < maxSmaller && font.pointSizeF() > 1; ++smaller) {
        font.setPointSizeF(font.pointSizeF() - 1);
        label->setFont(font);
    }
    return fits();
}

}  // namespace textfit
