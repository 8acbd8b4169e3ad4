// Pictures of the user's read off the window's thread for a window that shows one at a time: a
// large or slow picture takes seconds to decode, and the window keeps answering meanwhile. The
// newest choice wins: an earlier reading still going is stopped and its answer dropped.
#pragma once

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/detached_call.h"
#include "platform/ui/picture_file_reader.h"

namespace dravik {

class aside_picture_reader {
public:
    // `receiver` owns this reader; answers reach it on its thread.
    explicit aside_picture_reader(QObject& receiver) : answers_(receiver) {}
    // Stops the reading in flight; its answer never comes, and nobody waits for it.
    ~aside_picture_reader() { stop(); }
    aside_picture_reader(const aside_picture_reader&) = delete;
    aside_picture_reader& operator=(const aside_picture_reader&) = delete;

    // Reads `path` as read_picture_file does; `shown` gets the result on the receiver's thread
    // unless another read was asked for first. A reading that threw (memory that could not be
    // had) answers no picture with the reason.
    void read(const std::string& path, std::vector<QByteArray> formats, std::function<void(const picture_read&)> shown);
    // Stops the reading in flight and drops its answer.
    void stop();

private:
    detached_answers answers_;
    std::shared_ptr<std::atomic<bool>> stop_;
    unsigned asked_ = 0;  // counts reads, so that only the newest answer is shown
};

}  // namespace dravik
