// A screen reader's ear, as a program of its own: it registers on the accessibility bus for focus
// events and, as a screen reader does, asks each newly focused object for its role and name, then
// prints "focus: <role> '<name>'" per event. Once registered it prints "listening". Its being
// there makes every program's accessibility bridge hold each key back until the bus has answered
// whether a listener wants it, as a desktop with a screen reader does.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

class focus_listener : public QObject {
    Q_OBJECT

public:
    explicit focus_listener(const QDBusConnection& bus) : bus_(bus) {}

public slots:
    void state_changed(const QDBusMessage& event) {
        const QList<QVariant> arguments = event.arguments();
        if (arguments.size() < 2 || arguments.at(0).toString() != QLatin1String("focused") || arguments.at(1).toInt() != 1)
            return;
        QDBusMessage role = QDBusMessage::createMethodCall(event.service(), event.path(), QStringLiteral("org.a11y.atspi.Accessible"),
                                                           QStringLiteral("GetRoleName"));
        QDBusMessage name = QDBusMessage::createMethodCall(event.service(), event.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        name << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        // Asked without waiting, both at once: the program answers from its own event loop.
        auto* role_call = new QDBusPendingCallWatcher(bus_.asyncCall(role), this);
        auto* name_call = new QDBusPendingCallWatcher(bus_.asyncCall(name), this);
        auto told = std::make_shared<int>(0);
        const auto tell = [role_call, name_call, told] {
            if (++*told < 2) return;
            const QDBusPendingReply<QString> role_reply = *role_call;
            const QDBusPendingReply<QDBusVariant> name_reply = *name_call;
            const QString role_text = role_reply.isError() ? QStringLiteral("?") : role_reply.value();
            const QString name_text = name_reply.isError() ? QString() : name_reply.value().variant().toString();
            std::printf("focus: %s '%s'\n", role_text.toUtf8().constData(), name_text.toUtf8().constData());
            std::fflush(stdout);
            role_call->deleteLater();
            name_call->deleteLater();
        };
        connect(role_call, &QDBusPendingCallWatcher::finished, this, tell);
        connect(name_call, &QDBusPendingCallWatcher::finished, this, tell);
    }

private:
    QDBusConnection bus_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        std::fprintf(stderr, "no accessibility bus on the session bus\n");
        return 1;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.arguments().at(0).toString(), QStringLiteral("accessibility"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "the accessibility bus did not take the connection\n");
        return 1;
    }
    focus_listener listener(bus);
    bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"), &listener,
                SLOT(state_changed(QDBusMessage)));
    QDBusMessage registration = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                               QStringLiteral("/org/a11y/atspi/registry"),
                                                               QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registration << QStringLiteral("object:state-changed:focused") << QStringList() << QString();
    const QDBusMessage registered = bus.call(registration);
    if (registered.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "the registry refused the listener: %s\n", registered.errorMessage().toUtf8().constData());
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "accessibility_listener.moc"
