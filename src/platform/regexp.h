// Regular expressions over byte text (PCRE2, 8-bit, UTF mode tolerating invalid sequences).
// Every offset is a byte offset into the text searched.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct regexp_submatch {
    bool matched = false;       // an optional group that took no part is unmatched
    std::size_t offset = 0;
    std::string value;
};

// Where one group of a match stands, without its text.
struct regexp_span {
    bool matched = false;
    std::size_t offset = 0;
    std::size_t length = 0;
};

struct regexp_match {
    std::size_t offset = 0;     // byte offset of the match in the text
    std::size_t length = 0;     // byte length of the match
    std::string value;
    std::vector<regexp_submatch> submatches;  // groups 1..n
};

// Why a search ended before the end of its text: the engine gave up there (a pattern that
// backtracks more on this text than the limits below allow, or ran out of memory), which is not
// the same as finding no more matches.
struct regexp_stop {
    bool stopped = false;
    bool cancelled = false;  // stopped by a Cancel, not by the engine or the budget
    // Every match before this offset was found: where the search stood when the engine gave up,
    // or the start of the next line when a search from there gives up too.
    std::size_t offset = 0;
    std::string reason;      // the engine's own words
};

// The engine's limits on one match attempt. With them an ordinary search of a 50 MB page,
// a lazy ".*?" across a whole one-line page included, ends normally, and a pattern that nests
// its repeats ("(.*a){25}") gives up within a second or so instead of running for hours.
inline constexpr std::uint32_t regexp_match_limit = 100'000'000;      // backtracking steps
inline constexpr std::uint32_t regexp_heap_limit_kib = 1024 * 1024;    // interpreter's memory: 1 GiB
inline constexpr std::size_t regexp_jit_stack_bytes = 64 * 1024 * 1024;  // reserved, used as needed

// What a whole search may spend in the engine, however many match attempts it makes: a pattern
// that backtracks within each attempt's limits at every start position (such as "(\w+\s?)+@" on
// a long line of words) would otherwise run for minutes. What the caller does with the matches
// does not count.
inline constexpr std::chrono::seconds regexp_search_budget{10};

// What a search answers to besides its text, shared with another thread: a budget for the whole
// search (one watch may follow several searches, one after the other), a Cancel, and how far the
// searches have read, for a progress bar. The search looks at it every few milliseconds, however
// much each attempt of the pattern costs.
class regexp_watch {
public:
    explicit regexp_watch(std::chrono::steady_clock::duration budget = regexp_search_budget) : budget_(budget) {}

    // From any thread: the search ends at its next look, as cancelled.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // From any thread: the bytes read so far, those of the texts before the current one included.
    std::size_t bytes_read() const { return read_.load(std::memory_order_relaxed); }
    // For the searcher: the texts before the next one hold `bytes` bytes in all.
    void set_texts_before(std::size_t bytes);

    std::chrono::steady_clock::duration budget() const { return budget_; }
    // For the search, on its own thread.
    bool past_budget() const { return spent_ >= budget_; }
    void spend(std::chrono::steady_clock::duration time) { spent_ += time; }
    void reached(std::size_t offset) { read_.store(before_ + offset, std::memory_order_relaxed); }

private:
    std::chrono::steady_clock::duration budget_;
    std::chrono::steady_clock::duration spent_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> read_{0};
    std::size_t before_ = 0;
};

// A pattern with the switches of a script regular-expression object: global,
// ignore case, multiline. It compiles lazily on first use after a change.
class regexp {
public:
    regexp();
    explicit regexp(std::string pattern, bool global = false, bool ignore_case = false,
                    bool multiline = false);
    ~regexp();
    regexp(regexp&&) noexcept;
    regexp& operator=(regexp&&) noexcept;

    void set_pattern(std::string pattern);
    void set_global(bool on);
    void set_ignore_case(bool on);
    void set_multiline(bool on);
    // With it on, "^" and "$" (and "." not matching) take CR, LF and CR LF alike as line ends;
    // off, only LF ends a line.
    void set_any_line_end(bool on);
    const std::string& pattern() const { return pattern_; }
    bool global() const { return global_; }
    bool ignore_case() const { return ignore_case_; }
    bool multiline() const { return multiline_; }
    bool any_line_end() const { return any_line_end_; }

    // The watch every later search answers to, or none (null); it must outlive them.
    void set_watch(regexp_watch* watch) { watch_ = watch; }

    // False when the pattern does not compile, or could match part of a character ("\C");
    // error() then says why.
    bool valid() const;
    // "" when the pattern compiles, else the compiler's message with the offset.
    std::string error() const;

    // Every search below ends at the end of the text, where `take` answers false, where the
    // engine gives up on one attempt, or where the watch's budget runs out or it is cancelled;
    // last_stop() then says where and why, until the next search.
    const regexp_stop& last_stop() const { return stop_; }

    // Every match (global) or the first one. A pattern that does not compile matches nothing.
    std::vector<regexp_match> execute(std::string_view text) const;
    // Hands every match (global) or the first one to `take` as offset and length, in text order,
    // until `take` answers false; nothing is kept, so a text with millions of matches costs no memory.
    // Answers false when the engine gave up.
    bool scan(std::string_view text, const std::function<bool(std::size_t offset, std::size_t length)>& take) const;
    // The same with the places of the groups: `groups` holds the whole match first, then groups
    // 1..n, and is valid only during the call. For many matches whose texts are not all needed.
    bool scan_groups(std::string_view text, const std::function<bool(const std::vector<regexp_span>& groups)>& take) const;
    // The first match at or after `start`, or false.
    bool find(std::string_view text, std::size_t start, regexp_match& out) const;
    bool test(std::string_view text) const;
    // Replaces every match (global) or the first one. In `replacement`, $1..$99 stand for a
    // group, $& for the whole match and $$ for a dollar sign; any other "$" stays as it is.
    // Where the engine gives up, the text comes back as it was.
    std::string replace(std::string_view text, std::string_view replacement) const;

    // True when PCRE2's JIT compiler serves this process.
    static bool jit_available();

private:
    struct compiled;
    const compiled* compile() const;
    void invalidate();

    std::string pattern_;
    bool global_ = false;
    bool ignore_case_ = false;
    bool multiline_ = false;
    bool any_line_end_ = false;
    mutable std::unique_ptr<compiled> compiled_;
    mutable regexp_stop stop_;
    regexp_watch* watch_ = nullptr;
};

}  // namespace dravik
