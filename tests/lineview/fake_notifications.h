// A session bus of the test's own (dbus-daemon --session) with a small
// notification service on it that keeps what it was sent. Lineview's
// connection to the session bus is made on first use, so the bus must be up
// before the first notification.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStringList>

#include <cstdlib>

class FakeNotifications : public QDBusVirtualObject {
public:
    // false when dbus-daemon cannot be started (the caller skips).
    bool start()
    {
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000))
            return false;
        const QString address = QString::fromLatin1(daemon_.readLine()).trimmed();
        if (address.isEmpty())
            return false;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.toLatin1().constData(), 1);
        bus_ = QDBusConnection::connectToBus(address, QStringLiteral("fake-notifications"));
        return bus_.isConnected() && bus_.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
               bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this);
    }
    ~FakeNotifications() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    // "summary\nbody" of every Notify call, in order.
    QStringList received;

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& connection) override
    {
        if (m.interface() != QLatin1String("org.freedesktop.Notifications") || m.member() != QLatin1String("Notify") ||
            m.arguments().size() != 8)
            return false;
        received << m.arguments().at(3).toString() + "\n" + m.arguments().at(4).toString();
        connection.send(m.createReply(QVariant::fromValue(uint(received.size()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QProcess daemon_;
    QDBusConnection bus_{QString()};
};
