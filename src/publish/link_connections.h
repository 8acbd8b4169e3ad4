// The connections of a link check: one TCP socket per connection index, whose events drive the
// run. Every connection ends within its limits, and each end runs the run's close step.
#pragma once

#include <QAbstractSocket>
#include <QObject>

#include <chrono>
#include <functional>
#include <vector>

#include "publish/link_check_run.h"

class QTcpSocket;
class QTimer;

namespace dravik {

// The error number a socket error is reported with; any error without one of the four
// numbers of the table answers its own code above 20000.
int link_socket_error_number(QAbstractSocket::SocketError error);

class link_connections : public QObject {
    Q_OBJECT
public:
    struct limits {
        // Until the connection is open, and then between two pieces of data.
        std::chrono::milliseconds connect{20000};
        std::chrono::milliseconds silence{20000};
    };

    // `retries` answers the retry limit each time a connection ends.
    link_connections(link_check_run& run, std::function<int()> retries, limits within, QObject* parent = nullptr);
    ~link_connections() override;

    // Ends every connection of the previous run, without close steps, and opens `starts`.
    void start(const std::vector<link_start>& starts);
    // Ends every connection; nothing more happens until the next start.
    void stop();
    // The connections open or opening now.
    int open_count() const;

signals:
    // A row or the progress line changed.
    void row_changed(int row);
    void progress_changed();

private:
    struct slot {
        QTcpSocket* socket = nullptr;
        QTimer* limit = nullptr;
        bool open = false;
    };

    slot& slot_for(int index);
    void open(const link_start& start);
    void on_connected(int index);
    void on_data(int index);
    void on_error(int index, QAbstractSocket::SocketError error);
    void on_limit(int index);
    // Ends the connection and, once its events are done, runs the close step.
    void end(int index);
    void changed(int index);

    link_check_run& run_;
    std::function<int()> retries_;
    limits limits_;
    std::vector<slot> slots_;
    // Counts runs, so a close step queued by an earlier run does nothing.
    unsigned generation_ = 0;
};

}  // namespace dravik
