// A dialog's preview browser: shows a page file the caller wrote, or a text through a private
// temporary page, one load at a time, each as a new document; what arrives during a load waits,
// and only the latest request is shown after it. A text's page is a file, never a page handed to
// the browser whole, so its relative addresses resolve beside it; the page reads nothing but the
// files in its own folder and the program's data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/private_pages.h"
#include "platform/ui/web_view.h"

namespace dravik {

class dialog_preview : public web_view {
    Q_OBJECT
public:
    // How long after the last keystroke in a dialog its preview is drawn again.
    static constexpr int typing_pause_ms = 150;

    explicit dialog_preview(QWidget* parent = nullptr);

    // Shows the page file at `path`.
    void show_file(const std::string& path);
    // Shows `html` as a page, written to a temporary file of the preview's own.
    void show_text(const std::string& html);
    // From now on a text's page is written into `folder` (ending with "/"), so the relative
    // addresses in it resolve there; the file goes with the preview.
    void set_page_folder(const std::string& folder);
    // Files and folders (absolute) the pages may read beside their own folder: the pictures a
    // user chose for the preview, the document's folder.
    void set_also_reachable(std::vector<std::string> places) { also_reachable_ = std::move(places); }

    // How many pages were asked for since the preview was made, and how many of them reached the
    // browser (the others were replaced by a later one while a load ran).
    int requests() const { return requests_; }
    int loads() const { return loads_; }
    // True while no load is running and none is waiting.
    bool settled() const { return !loading_ && !pending_; }

private:
    struct request {
        std::string path;  // a file to show, or
        std::optional<std::string> text;
    };
    void ask(request next);
    void start(const request& next);
    // Writes a text's page and answers its path.
    std::string write_page(const std::string& html);

    private_page_folder own_pages_;
    std::unique_ptr<private_page_file> own_page_;
    std::string page_folder_;
    std::vector<std::string> also_reachable_;
    std::unique_ptr<private_page_file> page_in_folder_;
    std::optional<request> pending_;
    bool loading_ = false;
    int requests_ = 0;
    int loads_ = 0;
};

}  // namespace dravik
