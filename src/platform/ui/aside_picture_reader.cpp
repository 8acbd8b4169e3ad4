#include "platform/ui/aside_picture_reader.h"

namespace dravik {

void aside_picture_reader::read(const std::string& path, std::vector<QByteArray> formats,
                                std::function<void(const picture_read&)> shown) {
    stop();
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned asked = asked_;
    // The thread works on its own copies: the path, the formats and its own stop flag.
    answers_.call<picture_read>(
        [path, formats = std::move(formats), stop = stop_] { return read_picture_file(path, formats, stop.get()); },
        [this, asked, shown = std::move(shown)](std::optional<picture_read> read) {
            if (asked != asked_) return;
            stop_.reset();
            if (!read) {
                read.emplace();
                read->refusal = "there is not enough memory for it";
            }
            shown(*read);
        });
}

void aside_picture_reader::stop() {
    ++asked_;
    if (stop_) *stop_ = true;
    stop_.reset();
}

}  // namespace dravik
