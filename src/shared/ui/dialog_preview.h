// A dialog's preview browser: shows a page file the caller wrote, or a text through a private
// temporary page, one load at a time; what arrives during a load waits, and only the latest
// request is shown after it.
#pragma once

#include <QTemporaryDir>

#include <optional>
#include <string>

#include "platform/ui/web_view.h"

namespace dravik {

class dialog_preview : public web_view {
    Q_OBJECT
public:
    explicit dialog_preview(QWidget* parent = nullptr);

    // Shows the page file at `path`.
    void show_file(const std::string& path);
    // Shows `html` as a page, written to a temporary file of the preview's own.
    void show_text(const std::string& html);

    // How many pages were asked for since the preview was made.
    int requests() const { return requests_; }
    // True while no load is running and none is waiting.
    bool settled() const { return !loading_ && !pending_; }

private:
    struct request {
        std::string path;  // a file to show, or
        std::optional<std::string> text;
    };
    void ask(request next);
    void start(const request& next);

    QTemporaryDir own_pages_;
    std::optional<request> pending_;
    bool loading_ = false;
    int requests_ = 0;
};

}  // namespace dravik
