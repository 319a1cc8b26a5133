// The refresh's work on a thread of its own: 101 rounds of 35 ms, the scan in
// round 25, the USB, shared-folder and router requests in round 50.
#pragma once

#include <QThread>

class MainPrgrssThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

signals:
    void notify(int step);

protected:
    void run() override;
};

// The two pipe rounds, apart from the thread (tests call them directly).
void RefreshScanRound();
void RefreshDetailsRound();
