// The rename dialog: a new name for one device of the shared table.
#pragma once

#include <QDialog>
#include <QValidator>

#include <memory>

// Takes only what an adapter's name field can hold (common/text_rules.h):
// a character outside printable Latin-1 is refused as it is typed or pasted,
// and refused() names it.
class DeviceNameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

signals:
    void refused(const QString& character) const;
};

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

    // What is allowed, with the refused character named (translated).
    static QString refusalText(const QString& character);
    // The same as the field's tip (rich text).
    static QString refusalTip(const QString& character);

private:
    void setControlsEnabled(bool enabled);
    void sayRefused(const QString& character);

    std::unique_ptr<Ui::DEVICEWIDGET> ui_;
    int index_;
};
