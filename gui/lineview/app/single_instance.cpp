#include "app/single_instance.h"

#include <QSystemSemaphore>

#include <unistd.h>

QString SingleInstance::SegmentKey() { return QStringLiteral("SystemObject-%1").arg(::getuid()); }
QString SingleInstance::SemaphoreKey() { return QStringLiteral("RQDTax-%1").arg(::getuid()); }

SingleInstance::SingleInstance() : segment_(SegmentKey()) {}

bool SingleInstance::acquire()
{
    // The semaphore keeps two starting instances from both seeing no segment.
    QSystemSemaphore guard(SemaphoreKey(), 1);
    guard.acquire();
    // A segment outlives a holder killed by a signal; attaching and detaching
    // removes it when nobody else is attached, so a live holder alone blocks us.
    if (segment_.attach())
        segment_.detach();
    const bool created = segment_.create(1);
    guard.release();
    return created;
}
