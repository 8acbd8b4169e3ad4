#include "support/accessibility_bus.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <csignal>

#include <unistd.h>

#include "support/event_wait.h"

namespace dravik::testing {

namespace {

// In a process group of its own, so that ending it ends the bus daemon it starts.
std::unique_ptr<QProcess> started(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setChildProcessModifier([] { setpgid(0, 0); });
    process->start(program, arguments);
    if (!process->waitForStarted(hang_limit_ms)) return nullptr;
    return process;
}

void end(std::unique_ptr<QProcess>& process) {
    if (!process || process->state() == QProcess::NotRunning) return;
    ::kill(-static_cast<pid_t>(process->processId()), SIGTERM);
    process->waitForFinished(hang_limit_ms);
}

// Where Debian and others keep the accessibility bus's launcher, which is not on the PATH.
QString launcher_program() {
    for (const char* path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"})
        if (QFile::exists(QString::fromLatin1(path))) return QString::fromLatin1(path);
    return {};
}

}  // namespace

accessibility_bus::accessibility_bus() : unavailable_(bring_up()) {}

std::string accessibility_bus::bring_up() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return "dbus-daemon is not installed (apt-get install dbus-daemon)";
    const QString launcher = launcher_program();
    if (launcher.isEmpty()) return "the accessibility bus is not installed (apt-get install at-spi2-core)";
    session_ = started(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!session_) return "dbus-daemon did not start";
    // The daemon writes its address once it listens.
    QProcess& session = *session_;
    if (!wait_until([&] { return session.canReadLine() || session.state() == QProcess::NotRunning; }) ||
        !session.canReadLine())
        return "dbus-daemon gave no address";
    const QByteArray address = session.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // The bridge serves a bus that says no screen reader is on only when told to.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    launcher_ = started(launcher, {});
    if (!launcher_) return "the accessibility bus launcher did not start";
    return {};
}

accessibility_bus::~accessibility_bus() {
    end(launcher_);
    end(session_);
}

}  // namespace dravik::testing
