// Who reads the open pages' texts where the window's thread cannot see it (a search on a thread of
// its own, a reading that waits on a question): while any reader holds the texts, a change that
// does not come from the user's keys waits until the last reader has let go.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace dravik {

// Used on the window's thread only; the readers' own threads never touch it.
class text_readers {
public:
    text_readers() = default;
    text_readers(const text_readers&) = delete;
    text_readers& operator=(const text_readers&) = delete;

    // Held from the start of a reading to its end. Holds nest: the texts are free again when the
    // last one ends, and the waiting changes are made then, so what one of them throws comes out
    // of the end of that hold, as it would have come out of after_reading.
    class hold {
    public:
        explicit hold(text_readers& readers) : readers_(readers) { ++readers_.holders_; }
        ~hold() noexcept(false) { readers_.let_go(); }
        hold(const hold&) = delete;
        hold& operator=(const hold&) = delete;

    private:
        text_readers& readers_;
    };

    bool held() const { return holders_ > 0; }
    // How many changes wait for the readers to let go.
    std::size_t waiting_changes() const { return waiting_.size(); }
    // Makes `change` at once when no reader holds the texts; else it waits, behind every change
    // that waited before it, until the last reader lets go, and is made then, before anything
    // else happens on the window's thread.
    void after_reading(std::function<void()> change);

private:
    void let_go();
    // Makes the waiting changes, oldest first, while no reader holds the texts.
    void make_waiting_changes();

    std::size_t holders_ = 0;
    bool making_ = false;  // make_waiting_changes runs
    std::deque<std::function<void()>> waiting_;
};

}  // namespace dravik
