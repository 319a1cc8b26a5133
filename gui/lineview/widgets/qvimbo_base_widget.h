// Base of the main window and the wizards: a top-level dialog with the product icon.
#pragma once

#include <QDialog>
#include <QIcon>

class QVimboBaseWidget : public QDialog {
    Q_OBJECT
public:
    explicit QVimboBaseWidget(QWidget* parent = nullptr) : QDialog(parent)
    {
        setWindowIcon(QIcon(QStringLiteral(":/res/Pict/PLC.png")));
    }
};
