// The device password dialog: the user types the printed password of each
// device handed to it; OK proves every password against its device, then
// gives all of them the network key chosen in the security wizard.
#pragma once

#include "widgets/qvimbo_base_widget.h"

#include <QLineEdit>
#include <QList>
#include <QStyledItemDelegate>

#include <memory>

namespace Ui { class PWDWidget; }

// The password editor: upper case, a dash after each group of four as it is
// typed (never on Backspace), all text selected when it gains focus.
class PWDLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PWDLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

class PWDEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

class PWDWidget : public QVimboBaseWidget {
    Q_OBJECT
public:
    // devices: indices into the shared device table, in its order. The
    // network password is kept only while the dialog lives.
    PWDWidget(const QList<int>& devices, const QString& networkPassword, QWidget* parent = nullptr);
    ~PWDWidget() override;

    // The dialog closed after every device took the key.
    bool succeeded() const { return succeeded_; }

    static QString unknownCellText();

signals:
    void vPWDSUCESSandClose();

public slots:
    void vHandleTableClick(int row, int column);
    void vHandlePWDProcess();

protected:
    void done(int result) override;

private:
    void failRow(int row);
    void forgetMoves();
    void bringMovedBack();
    void setButtonsEnabled(bool enabled);
    void wipeSecrets();

    std::unique_ptr<Ui::PWDWidget> ui_;
    QList<int> devices_;
    QString networkPassword_;
    bool succeeded_ = false;
    // Rows whose remote already holds the new key, and the passwords that
    // moved them (a cancel brings them back with these).
    QList<int> moved_;
    QList<QByteArray> movedPasswords_;
};
