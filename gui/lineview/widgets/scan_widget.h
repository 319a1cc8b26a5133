// The waiting window: counts down the pending wait of the shared state while a
// device restarts, with a small animation; the button ends the wait early.
// Beside it, the pause the device flows take between their commands.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class SCANWIDGET; }
class QTimer;

class SCANWIDGET : public QDialog {
    Q_OBJECT
public:
    explicit SCANWIDGET(QWidget* parent = nullptr);
    ~SCANWIDGET() override;

    // Picture of the animation for a tick (res/prog1.png ... res/prog5.png).
    static QString PictureForTick(int tick);

public slots:
    void vScanNotify();

protected:
    void keyPressEvent(QKeyEvent*) override {}

private:
    void showPicture(const QString& name);

    std::unique_ptr<Ui::SCANWIDGET> ui_;
    int tick_ = 0;
    QTimer* timer_ = nullptr;
};

// A pause that keeps every window painting (the GUI's waits between device
// commands), on the time seam.
void PauseMs(int ms);

// The waiting window for a pending wait: sets it in the shared state, shows
// it, and leaves nothing of it pending when the window closes.
void ShowWaitingWindow(QWidget* parent, int pendingMs);
