#include "shared/ui/dialog_preview.h"

#include "shared/ui/web_view_dialog_keys.h"

namespace dravik {

// Every page a dialog previews is written by the program in UTF-8; a preview shows, it never
// keeps the dialog's keys from the dialog.
dialog_preview::dialog_preview(QWidget* parent) : web_view(parent) {
    set_file_answer({.charset = "utf-8"});
    setAccessibleName(QStringLiteral("Preview"));
    hand_dialog_keys_back(*this);
}

void dialog_preview::show_file(const std::string& path) { ask({path, std::nullopt}); }

void dialog_preview::show_text(const std::string& html) { ask({"", html}); }

void dialog_preview::set_page_folder(const std::string& folder) {
    page_folder_ = folder;
    page_in_folder_.reset();
}

void dialog_preview::ask(request next) {
    ++requests_;
    if (loading_)
        pending_ = std::move(next);
    else
        start(next);
}

// The text's page is written only when its load starts, so a waiting text never overwrites the
// page being loaded.
void dialog_preview::start(const request& next) {
    std::string path = next.path;
    if (next.text) path = write_page(*next.text);
    loading_ = true;
    ++loads_;
    // The page reads what lies beside it, as its relative addresses expect, and nothing else.
    std::vector<std::string> places = also_reachable_;
    places.push_back(path.substr(0, path.rfind('/') + 1));
    set_reach(std::move(places));
    // The next page waits until this one is read (not for its pictures, which may never come) or
    // was stopped.
    web_view::show_file(path, [this](std::optional<QPoint>) {
        loading_ = false;
        if (!pending_) return;
        const request next = std::move(*pending_);
        pending_.reset();
        start(next);
    });
}

std::string dialog_preview::write_page(const std::string& html) {
    if (!page_folder_.empty()) {
        // Hidden and named uniquely: two dialogs may preview at once.
        if (!page_in_folder_) page_in_folder_ = std::make_unique<private_page_file>(page_folder_, ".preview-", ".html");
        if (page_in_folder_->path().empty()) page_in_folder_.reset();
        else if (page_in_folder_->write(html)) return page_in_folder_->path();
    }
    // Without a folder of its own, or when that cannot be written, the page still shows.
    if (!own_page_) own_page_ = std::make_unique<private_page_file>(own_pages_.path(), "preview-", ".html");
    own_page_->write(html);
    return own_page_->path();
}

}  // namespace dravik
