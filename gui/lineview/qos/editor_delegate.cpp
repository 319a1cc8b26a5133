/*
 * Supplies the editors of the MAC and port QoS tables, both reading a QosTableRules the delegate
 * does not own. The address column gets a line edit whose validator restricts typing to the
 * address form, and the priority column a combo for rows that already hold a rule. In setModelData
 * an address must pass qos::AcceptMac or AcceptPort before the cell takes it, after which the
 * table's return-control signal carries the cell's column and row.
 */
#include "qos/editor_delegate.h"

#include "qos/qos_logic.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

EditorDelegate::EditorDelegate(Table table, const QosTableRules* rules, QObject* parent)
    : QStyledItemDelegate(parent), table_(table), rules_(rules)
{
}

QWidget* EditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int row = index.row();
    if (index.column() == kAddressColumn) {
        // The rules and the placeholder row below them.
        if (row > rules_->count || row >= qos::kMaxRules)
            return nullptr;
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(table_ == Table::Mac ? QStringLiteral("QoSMacEditor") : QStringLiteral("QoSPortEditor"));
        // Ports: the first digit 1-9 and at most five digits; the value limit
        // is checked when the entry is taken.
        const QString pattern = table_ == Table::Mac
                                    ? QStringLiteral("([0-9a-fA-F][0-9a-fA-F]:){5}[0-9a-fA-F][0-9a-fA-F]")
                                    : QStringLiteral("[1-9][0-9]{0,4}");
        // The validator is parented to the editor and goes with it. MAC text is six hex pairs
        // joined by colons, such as 00:1a:2B:3c:4d:5e.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        return edit;
    }
    // The placeholder row (row == count) gets no priority editor until it holds a rule.
    if (index.column() == kPriorityColumn && row < rules_->count) {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("QoSPriorityEditor"));
        box->addItems(qos::PriorityChoices());
        // Choosing an item commits and closes at once, without waiting for focus to leave the
        // list.
        if (table_ == Table::Mac)
            connect(box, &QComboBox::activated, this, &EditorDelegate::commitAndCloseMacEditor);
        else
            connect(box, &QComboBox::activated, this, &EditorDelegate::commitAndClosePortEditor);
        return box;
    }
    return nullptr;
}

void EditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A rule's address is edited from its text; the placeholder and ports start empty.
        const bool rule = index.row() < rules_->count;
        edit->setText(table_ == Table::Mac && rule ? index.data().toString() : QString());
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const int at = box->findText(index.data().toString());
        // A cell text not in the list selects the first choice.
        box->setCurrentIndex(at < 0 ? 0 : at);
    }
}

void EditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The signals are emitted from a const override, hence the cast.
    auto* self = const_cast<EditorDelegate*>(this);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const QString taken = table_ == Table::Mac ? qos::AcceptMac(edit->text(), rules_->texts, index.row())
                                                   : qos::AcceptPort(edit->text(), rules_->texts, index.row());
        if (taken.isEmpty())
            return;   // a rejected entry leaves the cell as it was
        // The model is set before the signal, so a receiver of vMACReturnControl or
        // vPORTReturnControl sees the new text.
        model->setData(index, taken);
        if (table_ == Table::Mac)
            emit self->vMACReturnControl(index.column(), index.row());
        else
            emit self->vPORTReturnControl(index.column(), index.row());
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, box->currentText());
    }
}

void EditorDelegate::commitAndCloseMacEditor() { commitAndClose(); }
void EditorDelegate::commitAndClosePortEditor() { commitAndClose(); }

// sender() is the priority combo whose activated signal reached the slot; commitData makes the
// view call setModelData, and closeEditor follows so the choice is stored before the editor goes.
void EditorDelegate::commitAndClose()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    emit commitData(editor);
    emit closeEditor(editor);
}
