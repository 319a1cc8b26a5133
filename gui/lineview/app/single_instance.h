// One Lineview per user: a shared-memory segment held for the program's life.
#pragma once

#include <QSharedMemory>
#include <QString>

class SingleInstance {
public:
    SingleInstance();
    // false when another Lineview of this user holds the segment. A segment
    // left by a Lineview that was killed is removed first, so it never blocks.
    bool acquire();

    // Per-user names, so that one user's Lineview never keeps another's from starting.
    static QString SegmentKey();
    static QString SemaphoreKey();

private:
    QSharedMemory segment_;
};
