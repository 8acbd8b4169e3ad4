// What the desktop's session manager asks of the program through the X session protocol, which Qt
// speaks for it: a save request (a checkpoint, or the first step of a logout) and the end request
// of a logout. Qt turns the end request into a request to quit the application, which is told from
// the program's own quit by the main window still being open.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSessionManager;
class QWidget;

namespace dravik {

class session_requests : public QObject {
    Q_OBJECT
public:
    // `keep` does what a save request asks, without a question, and answers whether it could: the
    // manager is told of a failure, and a logout that allows it is then stopped. `window` is the
    // main window.
    session_requests(QWidget& window, std::function<bool()> keep, QObject* parent = nullptr);
    ~session_requests() override;

signals:
    // The session ends: the program is to end without waiting for anyone.
    void end_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save_requested(QSessionManager& manager);

    QWidget& window_;
    std::function<bool()> keep_;
    QString answered_key_;  // the save request answered last
};

}  // namespace dravik
