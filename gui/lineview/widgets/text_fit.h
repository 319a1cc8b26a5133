// One-line texts of a form placed by hand (fixed geometry) that show whole in
// every language: a translation longer than its place takes room from the
// widgets beside it instead of being cut.
#pragma once

#include <QList>

class QLabel;
class QWidget;

namespace textfit {

// The labels of one column (each at the left of its row): all widen by what
// the longest text lacks, and the widgets to the right of each on its row
// move along; where a row would then pass its container's right edge (less
// margin), its widest entry field gives up the difference.
void FitLabelColumn(const QList<QWidget*>& labels, int margin = 10);

// A button at the right end of its row grows to the left; texts to its left
// on its row end before it.
void FitRightButton(QWidget* button, int gap = 10);

// A word-wrapped label whose text must show whole in its height: the text's
// own line breaks give way to the wrap when one of its lines would wrap or the
// whole would not fit, then the font may lose up to maxSmaller points. False
// when it still does not fit.
bool FitWrappedText(QLabel* label, int maxSmaller = 2);

}  // namespace textfit
