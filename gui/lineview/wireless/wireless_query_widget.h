// The question about an unconfigured wireless extender found by a refresh:
// open the wireless wizard for it now, and whether to ask again.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui { class WIRELESSQUERYWIDGET; }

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
