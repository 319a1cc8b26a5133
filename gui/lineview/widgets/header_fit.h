// Table headers that show their whole titles.
#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <vector>

// The width a section needs for its title, with the style's padding around
// it; in bold where the header highlights a selected column's section so.
inline int HeaderSectionNeed(QHeaderView* header, int section)
{
    const QString title = header->model()->headerData(section, header->orientation()).toString();
    QFont face = header->font();
    face.setBold(header->highlightSections());
    const int padding = header->sectionSizeHint(section) - header->fontMetrics().horizontalAdvance(title);
    return QFontMetrics(face).horizontalAdvance(title) + std::max(padding, 0);
}

namespace headerfit {

// One pass at the header's current font; false when a title still does not fit.
inline bool Fit(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    const int count = header->count();
    const int last = count - 1;
    std::vector<int> before(count), width(count);
    int used = 0;
    for (int s = 0; s < last; ++s) {
        before[s] = header->sectionSize(s);
        width[s] = std::max(before[s], HeaderSectionNeed(header, s));
        used += width[s];
    }
    bool fits = true;
    if (!header->stretchLastSection()) {
        // The view's inner width: no vertical scroll bar is counted, the
        // tables these headers top show all their rows.
        const int room = table->width() - 2 * table->frameWidth();
        const int lastNeed = HeaderSectionNeed(header, last);
        const int lastWidth = std::max(std::min(lastNeed, header->sectionSize(last)),
                                       std::min(header->sectionSize(last), room - used));
        int over = used + lastWidth - room;
        for (int s = 0; s < last && over > 0; ++s) {
            const int take = std::min(over, width[s] - before[s]);
            width[s] -= take;
            over -= take;
        }
        header->resizeSection(last, lastWidth);
        fits = lastWidth >= lastNeed;
    }
    for (int s = 0; s < last; ++s) {
        header->resizeSection(s, width[s]);
        fits = fits && width[s] >= HeaderSectionNeed(header, s);
    }
    return fits;
}

}  // namespace headerfit

// Widens each section narrower than its title, taking the room from the
// last section down to that one's own title; what does not fit in the view
// comes off the widened sections again, so the table never scrolls sideways,
// and the titles take a point or two less rather than lose letters (long
// translations). A stretched last section takes what is left by itself.
// Call once the titles, widths and the table's size are set (table and
// header are polished here, for the style sheet's frame and padding).
inline void FitHeaderSections(QTableView* table)
{
    table->ensurePolished();
    QHeaderView* header = table->horizontalHeader();
    header->ensurePolished();
    if (header->count() == 0)
        return;
    std::vector<int> widths;
    for (int s = 0; s < header->count(); ++s)
        widths.push_back(header->sectionSize(s));
    for (int smaller = 0; smaller <= 2; ++smaller) {
        if (smaller > 0) {
            QFont f = header->font();
            if (f.pointSizeF() <= 6)
                break;
            f.setPointSizeF(f.pointSizeF() - 1);
            header->setFont(f);
            for (int s = 0; s < header->count(); ++s)
                header->resizeSection(s, widths[s]);
        }
        if (headerfit::Fit(table))
            break;
    }
}
