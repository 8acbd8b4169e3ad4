#include "publish/link_connections.h"

#include <QTcpSocket>
#include <QTimer>

namespace dravik {

int link_socket_error_number(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::HostNotFoundError: return 11001;
        case QAbstractSocket::ConnectionRefusedError: return 10061;
        case QAbstractSocket::SocketTimeoutError: return 10060;
        case QAbstractSocket::NetworkError: return 10051;
        default: break;
    }
    return 20000 + static_cast<int>(error);
}

link_connections::link_connections(link_check_run& run, std::function<int()> retries, limits within,
                                   QObject* parent)
    : QObject(parent), run_(run), retries_(std::move(retries)), limits_(within) {}

link_connections::~link_connections() { stop(); }

link_connections::slot& link_connections::slot_for(int index) {
    while (static_cast<int>(slots_.size()) <= index) {
        const int made = static_cast<int>(slots_.size());
        slot added;
        added.socket = new QTcpSocket(this);
        added.limit = new QTimer(this);
        added.limit->setSingleShot(true);
        connect(added.socket, &QTcpSocket::connected, this, [this, made] { on_connected(made); });
        connect(added.socket, &QTcpSocket::readyRead, this, [this, made] { on_data(made); });
        connect(added.socket, &QTcpSocket::disconnected, this, [this, made] {
            on_data(made);  // what arrived with the close
            end(made);
        });
        connect(added.socket, &QTcpSocket::errorOccurred, this,
                [this, made](QAbstractSocket::SocketError error) { on_error(made, error); });
        connect(added.limit, &QTimer::timeout, this, [this, made] { on_limit(made); });
        slots_.push_back(added);
    }
    return slots_[static_cast<std::size_t>(index)];
}

void link_connections::start(const std::vector<link_start>& starts) {
    stop();
    for (const link_start& start : starts) open(start);
}

void link_connections::stop() {
    ++generation_;
    for (slot& each : slots_) {
        each.open = false;
        each.limit->stop();
        each.socket->abort();
    }
}

int link_connections::open_count() const {
    int count = 0;
    for (const slot& each : slots_) count += each.open ? 1 : 0;
    return count;
}

void link_connections::open(const link_start& start) {
    slot& on = slot_for(start.socket);
    on.socket->abort();
    on.open = true;
    on.limit->start(limits_.connect);
    on.socket->connectToHost(QString::fromStdString(start.host), start.port);
}

void link_connections::on_connected(int index) {
    slot& on = slots_[static_cast<std::size_t>(index)];
    if (!on.open) return;
    on.limit->start(limits_.silence);
    const std::string& request = run_.connected(index);
    on.socket->write(request.data(), static_cast<qint64>(request.size()));
    emit progress_changed();
}

void link_connections::on_data(int index) {
    slot& on = slots_[static_cast<std::size_t>(index)];
    if (!on.open || on.socket->bytesAvailable() <= 0) return;
    const QByteArray data = on.socket->readAll();
    on.limit->start(limits_.silence);
    const bool close_now = run_.data_arrived(index, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    changed(index);
    if (close_now) end(index);
}

void link_connections::on_error(int index, QAbstractSocket::SocketError error) {
    slot& on = slots_[static_cast<std::size_t>(index)];
    if (!on.open) return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // The server's close after its reply: no failure, the close step follows.
        on_data(index);
        end(index);
        return;
    }
    run_.error(index, link_socket_error_number(error), on.socket->errorString().toStdString());
    changed(index);
    end(index);
}

void link_connections::on_limit(int index) {
    slot& on = slots_[static_cast<std::size_t>(index)];
    if (!on.open) return;
    if (!run_.has_data(index)) {
        run_.error(index, link_socket_error_number(QAbstractSocket::SocketTimeoutError), "Timed out");
        changed(index);
    }
    end(index);
}

void link_connections::end(int index) {
    slot& on = slots_[static_cast<std::size_t>(index)];
    if (!on.open) return;
    on.open = false;
    on.limit->stop();
    on.socket->abort();
    // The close step may open the socket again, which it must not do inside the socket's own events.
    QTimer::singleShot(0, this, [this, index, run = generation_] {
        if (run != generation_) return;
        if (std::optional<link_start> next = run_.closed(index, retries_())) open(*next);
    });
}

void link_connections::changed(int index) {
    const int link = run_.link_on(index);
    if (link > 0) emit row_changed(link - 1);
    emit progress_changed();
}

}  // namespace dravik
