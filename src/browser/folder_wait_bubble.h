// A word at the foot of a browser view while the document it read last waits for a file beside it
// (a sheet, a picture) that the page's folder does not give: a share that stopped answering holds
// the read, and the page shows without the file meanwhile. It says that the view waits, and, once
// the wait was given up (or no read was started while shares held too many), that the page is
// shown without some of its files: a folder, the page's or another share's, did not answer.
#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>
#include <string>

namespace dravik {

class folder_wait_bubble : public QLabel {
    Q_OBJECT
public:
    // A read that a local disk answers takes far less; one that waits longer is said.
    static constexpr std::chrono::milliseconds said_after{1000};
    static constexpr const char* waiting_words = "Waiting for the page's folder to answer\u2026";
    static constexpr const char* given_up_words = "Some of the page's files are not shown: a folder did not answer in time.";

    // Over `view`, for the reads of the view whose host (page_scheme_handler) is `host`.
    folder_wait_bubble(QWidget* view, std::string host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_words();
    void place();
    std::string host_;
    // Fires when the oldest read waited for reaches said_after.
    QTimer due_;
};

}  // namespace dravik
