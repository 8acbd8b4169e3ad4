#include "support/focus_listener.h"

#include <QFile>

#include "support/event_wait.h"

namespace dravik::testing {

focus_listener::focus_listener() : unavailable_(bring_up()) {}

std::string focus_listener::bring_up() {
    const QString program = QStringLiteral(DRAVIK_ACCESSIBILITY_LISTENER);
    if (!QFile::exists(program)) return "the listener program is not built: " + program.toStdString();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(program, {});
    if (!process_->waitForStarted(hang_limit_ms)) return "the listener did not start";
    QProcess& listener = *process_;
    wait_until([&] { return listener.canReadLine() || listener.state() == QProcess::NotRunning; });
    if (!listener.canReadLine() || listener.readLine().trimmed() != "listening") return "the listener did not register";
    return {};
}

focus_listener::~focus_listener() {
    if (!process_ || process_->state() == QProcess::NotRunning) return;
    process_->terminate();
    process_->waitForFinished(hang_limit_ms);
}

QStringList focus_listener::heard() {
    while (process_ && process_->canReadLine()) {
        const QString line = QString::fromUtf8(process_->readLine()).trimmed();
        if (line.startsWith(QLatin1String("focus: "))) heard_ << line.mid(7);
    }
    return heard_;
}

}  // namespace dravik::testing
