// Every ending signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT: a logout, a shutdown, a closed
// terminal, `kill`) turned into one Qt signal on the interface thread, so the program ends
// through its normal close instead of dying with its pages unsaved.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace dravik {

class termination_signal : public QObject {
    Q_OBJECT
public:
    // Takes the ending signals over for the process while it lives; one at a time.
    explicit termination_signal(QObject* parent = nullptr);
    ~termination_signal() override;

signals:
    void requested();

private:
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dravik
