#include "platform/ui/aside_picture_reader.h"

namespace dravik {

void aside_picture_reader::read(const std::string& path, std::vector<QByteArray> formats,
                                std::function<void(const picture_read&)> shown) {
    stop();
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned asked = asked_;
    // The thread works on its own copies: the path, the formats and its own stop flag.
    try {
        answers_.call<picture_read>(
            [path, formats = std::move(formats), stop = stop_] { return read_picture_file(path, formats, stop.get()); },
            [this, asked, shown](std::optional<picture_read> read) {
                if (asked != asked_) return;
                stop_.reset();
                if (!read) {
                    read.emplace();
                    read->refusal = "there is not enough memory for it";
                }
                shown(*read);
            });
    } catch (const std::exception& error) {
        // No thread to be had: said where the picture would have been.
        picture_read unread;
        unread.refusal = std::string("no thread could be started to read it: ") + error.what();
        shown(unread);
    }
}

void aside_picture_reader::stop() {
    ++asked_;
    if (stop_) *stop_ = true;
    stop_.reset();
}

}  // namespace dravik
