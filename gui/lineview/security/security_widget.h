// The security wizard: select devices, choose a new network password or the
// default one, and give the selected devices the key derived from it.
//
// Opened modally from the main window (SecurityWidget w(mainWindow); w.exec()).
// Its Refresh and the refresh after applying run its own worker over the
// shared device table; when it closes after either, it emits networkChanged(),
// which it connects itself to the main window's vMainRefresh() when that is its
// parent, so the map shows what the adapters now hold.
#pragma once

#include "widgets/qvimbo_base_widget.h"

#include <array>
#include <memory>

namespace Ui { class SecurityWidget; }
class MainPrgrssThread;
class QButtonGroup;
class QTableWidgetItem;

class SecurityWidget : public QVimboBaseWidget {
    Q_OBJECT
public:
    explicit SecurityWidget(QWidget* parent = nullptr);
    ~SecurityWidget() override;

    bool refreshing() const;

signals:
    // The adapters may hold other keys than the map shows (sent on closing).
    void networkChanged();

public slots:
    void vSecRefresh();
    void vSecNmkProcess();
    void vfnSetFocusOnNewRadio();
    void vfnSetFocusOnEdit();
    void vfnSetFocusOnDeafultRadio();
    void slotBoxStateChanged(int id);
    void vScanNotify(int step);
    void slot_startAnimation();
    void slot_stopAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void fillTable();
    void setControlsEnabled(bool enabled);
    void finishApply();
    void applyLocalOnly(const QByteArray& key);
    bool applyAllKnown(const QByteArray& key);
    void markRow(int row, uint32_t outcome);
    void passwordEdited(QTableWidgetItem* item);
    bool bringMovedBack();

    std::unique_ptr<Ui::SecurityWidget> ui_;
    MainPrgrssThread* thread_ = nullptr;
    QButtonGroup* boxes_ = nullptr;
    std::array<bool, 16> selected_{};
    int timerId_ = -1;
    int angle_ = 0;
    bool changed_ = false;   // the parent's map is out of date
    // A key change under way: the remotes already on pendingKey_ (by device
    // index) and the device passwords that moved them, so that a cancel can
    // bring them back. The local adapter moves only when it ends.
    QByteArray pendingKey_;
    QList<int> moved_;
    QList<QByteArray> movedPasswords_;
};
