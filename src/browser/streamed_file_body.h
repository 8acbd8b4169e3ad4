// A file beside a page, handed to the engine in pieces read on a thread of its own. A few pieces
// are read ahead while the engine takes them, never more: a page that asks for a file of
// gigabytes many times over holds a few hundred kilobytes per answer, never the file. The engine
// reads the body on its own thread, where nothing waits on the file; a piece the file system does
// not give within the time limit ends the answer failed, and the thread left waiting on it counts
// among the stalled reads until the file answers.
#pragma once

#include <QIODevice>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace dravik {

class streamed_file_body : public QIODevice {
    Q_OBJECT
public:
    // The bytes asked of the file at once, and how many such pieces are held at most.
    static constexpr std::int64_t piece_bytes = 64 << 10;
    static constexpr int most_pieces_held = 4;

    // Takes `fd` (open for reading, `size` bytes long as it was opened), which the reading thread
    // closes. Every byte the engine takes is added to `count`; `stalled` counts the threads still
    // held by a file after a piece was given up on. `given_up` is called on this object's thread
    // when that happens.
    streamed_file_body(int fd, std::uint64_t size, std::chrono::milliseconds limit, std::shared_ptr<std::atomic<long long>> count,
                       std::atomic<int>& stalled, std::function<void()> given_up, QObject* parent);
    ~streamed_file_body() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(size_); }
    bool seek(qint64 position) override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

    // What the reading thread and this object share (defined with the thread's work).
    struct shared;

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void check_wait();

    std::shared_ptr<shared> shared_;
    std::uint64_t size_;
    std::chrono::milliseconds limit_;
    std::shared_ptr<std::atomic<long long>> count_;
    std::atomic<int>& stalled_;
    std::function<void()> given_up_;
    QTimer beat_;
};

}  // namespace dravik
