// The local file of an upload, opened and read on a thread of its own: a file on a share whose
// server went away holds that thread alone, which nobody joins, so the upload can still be stopped
// and the program ended while the read waits.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dravik {

class detached_file_reader {
public:
    // Starts opening `path` for reading: a regular file only (see open_regular_file).
    explicit detached_file_reader(std::string path);
    // Leaves the thread to end by itself once the file answers; never waits for it.
    ~detached_file_reader();
    detached_file_reader(const detached_file_reader&) = delete;
    detached_file_reader& operator=(const detached_file_reader&) = delete;

    enum class outcome { done, failed, stopped };
    // Each wait below asks `go_on` every 100 ms and ends stopped once it answers false, or failed
    // once the file has given nothing for `limit`; `error` then says why.
    struct waiting {
        std::function<bool()> go_on;
        std::chrono::milliseconds limit;
    };
    // Waits for the opening; `size` is the file's size once open.
    outcome wait_opened(const waiting& wait, std::uint64_t& size, std::string& error);
    // Reads up to `room` bytes from the reading position on into `data`; `got` is 0 at the end.
    outcome read(char* data, std::size_t room, const waiting& wait, std::size_t& got, std::string& error);
    // The next read starts at the file's start again.
    void rewind() { position_ = 0; }

    // What the caller and the reading thread share (defined with the thread's work).
    struct shared;

private:
    std::shared_ptr<shared> shared_;
    std::string path_;
    std::uint64_t position_ = 0;
};

}  // namespace dravik
