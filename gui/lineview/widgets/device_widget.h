// The rename dialog and the unconfigured-wireless question.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class DEVICEWIDGET;
class WIRELESSQUERYWIDGET;
}

class DEVICEWIDGET : public QDialog {
    Q_OBJECT
public:
    // index: the device-table entry to rename.
    DEVICEWIDGET(int index, QWidget* parent);
    ~DEVICEWIDGET() override;

public slots:
    void vslotDEVNameOK();
    void vslotDEVNameCancel();

private:
    void setControlsEnabled(bool enabled);

    std::unique_ptr<Ui::DEVICEWIDGET> ui_;
    int index_;
};

class WIRELESSQUERYWIDGET : public QDialog {
    Q_OBJECT
public:
    // openWizard opens the wireless wizard for the selected device.
    WIRELESSQUERYWIDGET(std::function<void()> openWizard, QWidget* parent);
    ~WIRELESSQUERYWIDGET() override;

public slots:
    void vSlotOpenWireless();
    void vSlotClose();

private:
    void rememberChoice();

    std::unique_ptr<Ui::WIRELESSQUERYWIDGET> ui_;
    std::function<void()> openWizard_;
};

// A pause that keeps every window painting (the GUI's waits between device
// commands), on the time seam.
void PauseMs(int ms);

// The waiting window for a pending wait (set in the shared state first).
void ShowWaitingWindow(QWidget* parent, int pendingMs);
