// The embedded browser: a QWebEngineView with the calls the editor makes of a browser control,
// and synchronous helpers whose every wait has a time limit.
#pragma once

#include <QWebEngineView>

#include <chrono>
#include <optional>
#include <string>

namespace dravik {

class web_view : public QWebEngineView {
    Q_OBJECT
public:
    explicit web_view(QWidget* parent = nullptr);

    // Starts loading `url`; the page is complete when ready() turns true.
    void navigate(const std::string& url);
    // True once the last navigation finished, successfully or not.
    bool ready() const { return ready_; }
    bool last_load_ok() const { return last_load_ok_; }

    // Loads `url` and processes window events until it is complete or `limit` has passed.
    // False when the page failed or the time ran out.
    bool load_and_wait(const std::string& url, std::chrono::milliseconds limit);
    // Runs `script` in the page and waits for its result as text; nothing when the page gave no
    // answer within `limit`.
    std::optional<std::string> run_script_and_wait(const std::string& script, std::chrono::milliseconds limit);

signals:
    // The page of the last navigation is complete.
    void document_complete(bool ok);

private:
    bool ready_ = false;
    bool last_load_ok_ = false;
};

// Switches that must be set before the application object exists: the browser's sandbox cannot
// run as root (it then exits at once), and without a GPU its probe only costs time.
// Answers a line to print once when the sandbox was switched off, else "".
std::string prepare_browser_environment();

}  // namespace dravik
