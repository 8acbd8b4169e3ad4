#include "platform/detached_file_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/regular_file.h"

namespace dravik {

// What the caller and the reading thread share; the thread keeps it alive past the caller.
struct detached_file_reader::shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool abandoned = false;
    // The opening, once it has ended: the descriptor, or why there is none.
    bool opened = false;
    int fd = -1;
    std::uint64_t size = 0;
    std::string failure;
    // One read at a time: asked at `offset`, answered with `bytes` or the system's `read_error`.
    bool asked = false;
    bool answered = false;
    std::uint64_t offset = 0;
    std::size_t room = 0;
    std::vector<char> bytes;
    int read_error = 0;
};

namespace {

// The largest piece one read asks for.
constexpr std::size_t piece_bytes = 256 << 10;

void open_and_serve(const std::shared_ptr<detached_file_reader::shared>& state, const std::string& path);

}  // namespace

detached_file_reader::detached_file_reader(std::string path) : shared_(std::make_shared<shared>()), path_(std::move(path)) {
    std::thread([state = shared_, path = path_] { open_and_serve(state, path); }).detach();
}

detached_file_reader::~detached_file_reader() {
    const std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
    shared_->changed.notify_all();
}

namespace {

void open_and_serve(const std::shared_ptr<detached_file_reader::shared>& state, const std::string& path) {
    const regular_file_opening opening = open_regular_file(path);
    std::unique_lock lock(state->mutex);
    state->opened = true;
    state->fd = opening.fd;
    state->size = static_cast<std::uint64_t>(opening.status.st_size);
    if (opening.fd < 0)
        state->failure = opening.refusal == open_refusal::system ? path + ": " + std::strerror(opening.error)
                                                                 : path + " is not a file";
    state->changed.notify_all();
    while (opening.fd >= 0) {
        state->changed.wait(lock, [&] { return state->abandoned || state->asked; });
        if (state->abandoned) break;
        state->asked = false;
        const std::uint64_t offset = state->offset;
        const std::size_t room = state->room;
        lock.unlock();
        std::vector<char> bytes;
        ssize_t got = -1;
        int error = ENOMEM;
        // The room asked for may not be there: the reading fails, not the program.
        try {
            bytes.resize(room);
            got = ::pread(opening.fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            error = got < 0 ? errno : 0;
        } catch (const std::bad_alloc&) {
        }
        bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        lock.lock();
        state->answered = true;
        state->offset = offset;
        state->bytes = std::move(bytes);
        state->read_error = error;
        state->changed.notify_all();
    }
    lock.unlock();
    if (opening.fd >= 0) ::close(opening.fd);
}

// Waits on `state` until `ready` holds, asking `go_on` between slices of 100 ms.
template <typename condition>
detached_file_reader::outcome wait_answering(detached_file_reader::shared& state, std::unique_lock<std::mutex>& lock,
                                       const detached_file_reader::waiting& wait, condition ready) {
    const auto deadline = std::chrono::steady_clock::now() + wait.limit;
    while (!state.changed.wait_for(lock, std::chrono::milliseconds(100), ready)) {
        lock.unlock();
        const bool go_on = !wait.go_on || wait.go_on();
        lock.lock();
        if (ready()) break;
        if (!go_on) return detached_file_reader::outcome::stopped;
        if (std::chrono::steady_clock::now() >= deadline) return detached_file_reader::outcome::failed;
    }
    return detached_file_reader::outcome::done;
}

std::string silence_text(const std::string& path, const detached_file_reader::waiting& wait) {
    return path + ": nothing could be read for " +
           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait.limit).count()) + " s";
}

}  // namespace

detached_file_reader::outcome detached_file_reader::wait_opened(const waiting& wait, std::uint64_t& size,
                                                                std::string& error) {
    shared& state = *shared_;
    std::unique_lock lock(state.mutex);
    const outcome waited = wait_answering(state, lock, wait, [&] { return state.opened; });
    if (waited == outcome::failed) error = silence_text(path_, wait);
    if (waited != outcome::done) return waited;
    if (state.fd < 0) {
        error = state.failure;
        return outcome::failed;
    }
    size = state.size;
    return outcome::done;
}

detached_file_reader::outcome detached_file_reader::read(char* data, std::size_t room, const waiting& wait,
                                                         std::size_t& got, std::string& error) {
    shared& state = *shared_;
    std::unique_lock lock(state.mutex);
    for (;;) {
        // A read asked before a stop may still be out: its answer, for another place, is waited
        // for and dropped.
        if (!state.asked && !state.answered) {
            state.asked = true;
            state.offset = position_;
            state.room = std::min(room, piece_bytes);
            state.changed.notify_all();
        }
        const outcome waited = wait_answering(state, lock, wait, [&] { return state.answered; });
        if (waited == outcome::failed) error = silence_text(path_, wait);
        if (waited != outcome::done) return waited;
        state.answered = false;
        if (state.offset != position_ || state.bytes.size() > room) continue;
        if (state.read_error != 0) {
            error = path_ + ": " + std::strerror(state.read_error);
            return outcome::failed;
        }
        got = state.bytes.size();
        std::copy(state.bytes.begin(), state.bytes.end(), data);
        position_ += got;
        return outcome::done;
    }
}

}  // namespace dravik
