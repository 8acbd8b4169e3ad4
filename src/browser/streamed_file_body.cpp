#include "browser/streamed_file_body.h"

#include <unistd.h>

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>

namespace dravik {

struct streamed_file_body::shared {
    std::mutex mutex;
    std::condition_variable changed;
    // The object told of each piece, while it lives.
    QObject* receiver = nullptr;
    // Read and not yet taken: bytes from `taken` on.
    std::string held;
    std::size_t taken = 0;
    // Where the thread reads next, and the end it reads to; a seek moves the one and counts
    // anew, so a piece read for the place before is dropped.
    std::uint64_t next = 0;
    std::uint64_t end = 0;
    unsigned long moves = 0;
    bool ended = false;
    int error = 0;
    bool abandoned = false;
    // A piece is being read since then.
    std::optional<std::chrono::steady_clock::time_point> reading_since;
    bool given_up = false;

    std::size_t held_bytes() const { return held.size() - taken; }
};

namespace {

using shared_state = streamed_file_body::shared;

// Tells the receiver, on its thread, that there is something to take: more bytes, the end or a
// failure. Called with the mutex held, so the receiver cannot end in between.
void tell_receiver(shared_state& state) {
    if (!state.receiver) return;
    QMetaObject::invokeMethod(
        state.receiver,
        [receiver = QPointer<QObject>(state.receiver)] {
            if (auto* body = qobject_cast<QIODevice*>(receiver.data())) emit body->readyRead();
        },
        Qt::QueuedConnection);
}

void read_pieces(const std::shared_ptr<shared_state>& state, int fd, std::atomic<int>& stalled) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] {
            return state->abandoned ||
                   (!state->ended && state->error == 0 && !state->given_up &&
                    state->held_bytes() < static_cast<std::size_t>(streamed_file_body::piece_bytes * streamed_file_body::most_pieces_held));
        });
        if (state->abandoned) break;
        const std::uint64_t at = state->next;
        const unsigned long moves = state->moves;
        const std::uint64_t room = std::min<std::uint64_t>(streamed_file_body::piece_bytes, state->end - at);
        state->reading_since = std::chrono::steady_clock::now();
        lock.unlock();
        std::string piece;
        ssize_t got = -1;
        int error = ENOMEM;
        // The room asked for may not be there: the answer fails, not the program.
        try {
            piece.resize(static_cast<std::size_t>(room));
            do {
                got = ::pread(fd, piece.data(), piece.size(), static_cast<off_t>(at));
            } while (got < 0 && errno == EINTR);
            error = got < 0 ? errno : 0;
        } catch (const std::bad_alloc&) {
        }
        lock.lock();
        state->reading_since.reset();
        if (state->given_up) {
            // Given up on while it waited: it counted among the stalled reads until now.
            --stalled;
            break;
        }
        if (state->abandoned) break;
        if (moves != state->moves) continue;
        if (got < 0) {
            state->error = error;
        } else if (got == 0) {
            // A file cut short meanwhile gives what it still holds.
            state->ended = true;
        } else {
            if (state->taken > 0) {
                state->held.erase(0, state->taken);
                state->taken = 0;
            }
            state->held.append(piece.data(), static_cast<std::size_t>(got));
            state->next = at + static_cast<std::uint64_t>(got);
            state->ended = state->next >= state->end;
        }
        tell_receiver(*state);
    }
    lock.unlock();
    ::close(fd);
}

}  // namespace

streamed_file_body::streamed_file_body(int fd, std::uint64_t size, std::chrono::milliseconds limit,
                                       std::shared_ptr<std::atomic<long long>> count, std::atomic<int>& stalled,
                                       std::function<void()> given_up, QObject* parent)
    : QIODevice(parent),
      shared_(std::make_shared<shared>()),
      size_(size),
      limit_(limit),
      count_(std::move(count)),
      stalled_(stalled),
      given_up_(std::move(given_up)) {
    shared_->receiver = this;
    shared_->end = size;
    shared_->ended = size == 0;
    std::thread([state = shared_, fd, &stalled] { read_pieces(state, fd, stalled); }).detach();
    // The engine reads only what it was told of, so the body looks after its own wait: a piece
    // that does not come in time fails the answer.
    beat_.setInterval(std::chrono::milliseconds(250));
    connect(&beat_, &QTimer::timeout, this, &streamed_file_body::check_wait);
    beat_.start();
    // The engine reads from the first byte it was asked for, seeking there itself.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

streamed_file_body::~streamed_file_body() {
    const std::lock_guard lock(shared_->mutex);
    shared_->receiver = nullptr;
    shared_->abandoned = true;
    shared_->changed.notify_all();
}

void streamed_file_body::check_wait() {
    bool failed = false;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->ended || shared_->error != 0 || shared_->given_up) {
            if (shared_->ended || shared_->given_up) beat_.stop();
            return;
        }
        if (shared_->reading_since && std::chrono::steady_clock::now() - *shared_->reading_since >= limit_) {
            // Counted here, under the lock the thread takes to count it off once the file answers.
            shared_->given_up = true;
            ++stalled_;
            failed = true;
        }
    }
    if (!failed) return;
    beat_.stop();
    if (given_up_) given_up_();
    emit readyRead();
}

bool streamed_file_body::seek(qint64 position) {
    if (position < 0 || static_cast<std::uint64_t>(position) > size_ || !QIODevice::seek(position)) return false;
    const std::lock_guard lock(shared_->mutex);
    shared_->held.clear();
    shared_->taken = 0;
    shared_->next = static_cast<std::uint64_t>(position);
    shared_->ended = shared_->next >= shared_->end;
    ++shared_->moves;
    shared_->changed.notify_all();
    return true;
}

bool streamed_file_body::atEnd() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->ended && shared_->held_bytes() == 0;
}

qint64 streamed_file_body::bytesAvailable() const {
    // What has been read and not yet taken; the device holds no buffer of its own.
    const std::lock_guard lock(shared_->mutex);
    return static_cast<qint64>(shared_->held_bytes());
}

qint64 streamed_file_body::readData(char* data, qint64 most) {
    std::size_t given = 0;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->given_up || shared_->error != 0) return -1;
        given = std::min(shared_->held_bytes(), static_cast<std::size_t>(std::max<qint64>(most, 0)));
        std::memcpy(data, shared_->held.data() + shared_->taken, given);
        shared_->taken += given;
        if (given > 0) shared_->changed.notify_all();
        if (given == 0 && shared_->ended) return -1;
    }
    if (given > 0) *count_ += static_cast<long long>(given);
    return static_cast<qint64>(given);
}

}  // namespace dravik
