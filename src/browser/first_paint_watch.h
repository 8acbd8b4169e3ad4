// The watchdog of a page just shown, until it paints: a page that has drawn nothing a while, its
// renderer free all the while, waits on a style sheet before it paints anything. The sheets it
// waits for are let go, and when it still draws nothing its loading is stopped, so it paints what
// it has, as a user stops a page in a browser.
#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWebEnginePage;

namespace dravik {

class first_paint_watch : public QObject {
    Q_OBJECT
public:
    // How long a page shown may draw nothing, its renderer free, before each step.
    static constexpr std::chrono::milliseconds paint_pause{1000};

    // `shown_page` answers the page the view shows now: a page that left it is no longer watched.
    first_paint_watch(std::function<QWebEnginePage*()> shown_page, QObject* parent);
    ~first_paint_watch() override;

    // Watches `page`, just shown, until it paints.
    void watch(QWebEnginePage* page);
    void forget();

private:
    void check();

    struct watched {
        QPointer<QWebEnginePage> page;
        std::chrono::steady_clock::time_point since;
        // The question under way, whether the last answer found it free and still without a
        // frame, and whether its style sheets were let go.
        bool asked = false;
        bool found_blank = false;
        bool released = false;
    };
    std::function<QWebEnginePage*()> shown_page_;
    QTimer* beat_;
    std::optional<watched> watched_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dravik
