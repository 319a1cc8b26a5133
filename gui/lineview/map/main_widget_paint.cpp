// The main window's busy indicator and painting: the power line, the drops to
// the devices on the page and the rate arrows of the hovered device.
#include "map/main_widget.h"

#include "app/gui_state.h"
#include "map/live_map.h"
#include "map/map_logic.h"
#include "ui_main_widget.h"
#include "widgets/busy_indicator.h"

#include <QPainter>
#include <QTimerEvent>

// ---------------------------------------------------------------------------
// The busy indicator
// ---------------------------------------------------------------------------

void MainWidget::slot_startAnimation()
{
    // Resets the angle, delay and colour on every call, but starts a timer only when none is
    // running, so a second call does not add a second 40 ms timer.
    angle_ = 0;
    delayMs_ = 40;
    shownWhenStopped_ = true;
    color_ = Qt::black;
    if (timerId_ == -1)
        timerId_ = startTimer(delayMs_);
}

void MainWidget::slot_stopAnimation()
{
    // The id goes back to -1 so animationRunning and paintEvent see the indicator as stopped;
    // update repaints without it.
    if (timerId_ != -1)
        killTimer(timerId_);
    timerId_ = -1;
    update();
}

// Disables the six controls while waiting. On the way out the page arrows are set again by
// updatePageControls, since the loop has just enabled both, even on the first or last page.
void MainWidget::setWaiting(bool waiting)
{
    waiting_ = waiting;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->MainRefreshBtn, ui_->MainCloseBtn, ui_->MainUpgardeButton,
                                                      ui_->MainLangComboBox, ui_->MainPageLeft, ui_->MainPageRight})
        w->setEnabled(!waiting);
    if (waiting) {
        slot_startAnimation();
    } else {
        slot_stopAnimation();
        updatePageControls();
    }
}

void MainWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_)
        return QVimboBaseWidget::timerEvent(event);
    // 30 degrees per 40 ms tick makes a full turn in 12 ticks, 480 ms. The 32 by 32 square is
    // centred where drawBusyIndicator draws, (333, 200) in the 666 by 500 window.
    angle_ = (angle_ + 30) % 360;
    // Only the indicator turns: repainting the whole window 25 times a second
    // would redraw every child for nothing.
    const QPoint centre(width() / 2, int(0.4 * height()));
    update(QRect(centre - QPoint(16, 16), QSize(32, 32)));
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void MainWidget::paintEvent(QPaintEvent*)
{
    const GuiState& g = Gui();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::gray, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRect(10, 33, 646, 318);

    // During a refresh the map is not painted, only the frame and the indicator.
    if (g.busy) {
        if (!shownWhenStopped_ && timerId_ == -1)
            return;
        drawBusyIndicator(p);
        return;
    }
    paintMap(p);
    // A flow waiting on a call turns the indicator over the map.
    if (waiting_ && timerId_ != -1)
        drawBusyIndicator(p);
}

void MainWidget::drawBusyIndicator(QPainter& p) const
{
    DrawBusyBars(p, QPointF(0.5 * width(), 0.4 * height()), angle_, color_, QRectF(-1, -13, 2, 8), 1.44305);
}

// Draws the dotted power line at y 200 and a drop for each present remote slot, slot 1 at x 485,
// slot 2 at 325 and slot 3 at 165. Index 0 of the x tables is unused because slot 0 is the local
// device. Rate arrows follow only for a hovered remote slot.
void MainWidget::paintMap(QPainter& p) const
{
    const GuiState& g = Gui();
    p.setPen(QPen(Qt::blue, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(30, 200, 620, 200);
    p.drawLine(140, 152, 140, 197);
    static const int kDropX[] = {0, 485, 325, 165};
    for (int slot = 1; slot <= 3; ++slot)
        if (map::SlotPresent(slot, g.currentPage, g.deviceCount))
            p.drawLine(kDropX[slot], 204, kDropX[slot], 235);

    const int h = g.hoveredSlot;
    if (h < 1 || h > 3 || !map::SlotPresent(h, g.currentPage, g.deviceCount))
        return;
    const int index = map::SlotIndex(h, g.currentPage);
    const DeviceRecord& r = g.devices[index];
    // A station gone since the refresh keeps its last rates, drawn grey.
    const bool gone = live_ && live_->gone(index);
    static const QColor kRate[] = {Qt::green, Qt::yellow, Qt::red};
    static const int kTxX[] = {0, 497, 337, 177};
    static const int kRxX[] = {0, 475, 315, 155};

    // RateClass picks green, yellow or red for the tx rate; the tx path runs from x 150 under the
    // local device down to the remote, with its arrowhead at the remote.
    p.setPen(QPen(gone ? QColor(Qt::gray) : kRate[map::RateClass(r.tx_rate, r.chip_class)], 2, Qt::SolidLine));
    const int x = kTxX[h];
    p.drawLine(150, 157, 150, 190);
    p.drawLine(150, 190, x, 190);
    p.drawLine(x, 190, x, 230);
    p.drawLine(x, 230, x - 5, 225);
    p.drawLine(x, 230, x + 5, 225);

    // The rx path runs from the remote back to x 128, with its arrowhead at the top under the
    // local device, coloured by the rx rate.
    p.setPen(QPen(gone ? QColor(Qt::gray) : kRate[map::RateClass(r.rx_rate, r.chip_class)], 2, Qt::SolidLine));
    const int y = kRxX[h];
    p.drawLine(128, 210, 128, 157);
    p.drawLine(128, 157, 123, 162);
    p.drawLine(128, 157, 133, 162);
    p.drawLine(128, 210, y, 210);
    p.drawLine(y, 210, y, 230);
}
