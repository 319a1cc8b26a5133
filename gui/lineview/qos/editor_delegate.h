// The QoS tables' item delegate: an address editor with its validator for the
// rules and the placeholder row, a priority list for the rules, and the checks
// an entered address must pass before the cell takes it.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// The rules of one table while the wizard is open: how many rows hold rules,
// and their address texts for the duplicate check.
struct QosTableRules {
    int count = 0;
    QStringList texts;
};

class EditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Table { Mac, Port };

    EditorDelegate(Table table, const QosTableRules* rules, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    static constexpr int kAddressColumn = 0;
    static constexpr int kPriorityColumn = 1;

signals:
    void vMACReturnControl(int iSigColumn, int iSigRow);
    void vPORTReturnControl(int iSigColumn, int iSigRow);

public slots:
    void commitAndCloseMacEditor();
    void commitAndClosePortEditor();

private:
    void commitAndClose();

    Table table_;
    const QosTableRules* rules_;
};
