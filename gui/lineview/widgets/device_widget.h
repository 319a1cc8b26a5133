// The rename dialog: a new name for one device of the shared table.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class DEVICEWIDGET; }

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
