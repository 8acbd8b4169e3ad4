#include "shared/ui/dialog_preview.h"

#include <QUrl>

#include <fstream>

namespace dravik {

dialog_preview::dialog_preview(QWidget* parent) : web_view(parent) {
    connect(this, &web_view::document_complete, this, [this](bool) {
        loading_ = false;
        if (!pending_) return;
        const request next = std::move(*pending_);
        pending_.reset();
        start(next);
    });
}

void dialog_preview::show_file(const std::string& path) { ask({path, std::nullopt}); }

void dialog_preview::show_text(const std::string& html) { ask({"", html}); }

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
    if (next.text) {
        path = own_pages_.filePath(QStringLiteral("preview.html")).toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *next.text;
    }
    loading_ = true;
    navigate(QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString());
}

}  // namespace dravik
