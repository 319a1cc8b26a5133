// The QoS wizard: rules by destination MAC address and by TCP/UDP port, the
// VLAN and TOS switches, built from the local device's rules of the last scan
// and sent to every eligible device with Apply. The window stays open after
// Apply; the caller refreshes the map when it closes.
#pragma once

#include "qos/editor_delegate.h"
#include "qos/qos_logic.h"
#include "widgets/qvimbo_base_widget.h"

#include <memory>
#include <vector>

namespace Ui { class QoSWidget; }
class QTableWidget;

class QoSWidget : public QVimboBaseWidget {
    Q_OBJECT
public:
    explicit QoSWidget(QWidget* parent = nullptr);
    ~QoSWidget() override;

    // The block Apply sends for what the window shows now.
    QosBlock currentBlock() const;
    const QosTableRules& macRules() const { return mac_; }
    const QosTableRules& portRules() const { return port_; }
    QTableWidget* macTable() const;
    QTableWidget* portTable() const;

public slots:
    void vHandleMACTableClick(int irow, int icolumn);
    void vHandlePORTTableClick(int irow, int icolumn);
    void MACTableModifyHDL(int iC, int iR);
    void PORTTableModifyHDL(int iC, int iR);
    void vHandleQoSProcess();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupTable(QTableWidget* table, const QString& addressTitle, EditorDelegate* delegate);
    void fillTable(QTableWidget* table, const std::vector<qos::Rule>& rules);
    std::vector<qos::Rule> rulesIn(const QTableWidget* table, int count) const;
    void refreshTexts(const QTableWidget* table, QosTableRules& rules) const;
    void ruleEntered(QTableWidget* table, QosTableRules& rules, int row);
    void deleteRule(QTableWidget* table, QosTableRules& rules, int row);
    void edit(QTableWidget* table, const QosTableRules& rules, int row, int column);
    void setControlsEnabled(bool enabled);
    QString placeholderFor(const QTableWidget* table) const;

    std::unique_ptr<Ui::QoSWidget> ui_;
    QosTableRules mac_;
    QosTableRules port_;
};
