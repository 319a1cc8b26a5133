// "Add an adapter": an adapter that is not on this network is given the local
// adapter's key, by its MAC and printed device password or by its pairing
// button, and then watched for until it appears, the backend's window passes
// or the person cancels. Every pipe call runs off the GUI thread; the window's
// state is its own.
#pragma once

#include "common/pipe_records.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class AddAdapterWindow : public QDialog {
    Q_OBJECT
public:
    explicit AddAdapterWindow(QWidget* parent = nullptr);
    ~AddAdapterWindow() override;

    bool watching() const { return watching_; }
    QString resultText() const;

signals:
    // An adapter joined: the main window's map is out of date.
    void networkChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void join();
    void pair();
    void cancel();
    void poll();
    // Starts following the watch the backend just began.
    void follow(const AddWatchRecord& started);
    void finish(const QString& text, bool good);
    void setBusy(bool busy);
    QString notStartedText(const AddWatchRecord& r) const;
    static QString joinedList(const AddWatchRecord& r);

    QLineEdit* mac_;
    QLineEdit* password_;
    QPushButton* joinButton_;
    QPushButton* pairButton_;
    QPushButton* cancelButton_;
    QPushButton* closeButton_;
    QProgressBar* progress_;
    QLabel* status_;
    QLabel* result_;

    bool watching_ = false;
    bool cancelRequested_ = false;
    uint32_t kind_ = 0;
    uint8_t target_[6] = {};
    int limitMs_ = 0;            // the window scaled by the time seam
    QElapsedTimer clock_;
    QTimer poll_;
};
