// PCRE2 behind the regexp object. Patterns are JIT-compiled: the interpreter in
// invalid-UTF mode re-checks the rest of the subject at every match, which turns a
// global match over a large page quadratic.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/regexp.h"

#include <pcre2.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/utf8.h"

namespace dravik {

// Owners of the compiled pattern's parts, outside the anonymous namespace: regexp::compiled holds them.
struct pcre2_code_deleter {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct pcre2_match_data_deleter {
    void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};
struct pcre2_match_context_deleter {
    void operator()(pcre2_match_context* m) const { pcre2_match_context_free(m); }
};
struct pcre2_jit_stack_deleter {
    void operator()(pcre2_jit_stack* s) const { pcre2_jit_stack_free(s); }
};
using code_ptr = std::unique_ptr<pcre2_code, pcre2_code_deleter>;
using match_data_ptr = std::unique_ptr<pcre2_match_data, pcre2_match_data_deleter>;
using match_context_ptr = std::unique_ptr<pcre2_match_context, pcre2_match_context_deleter>;
using jit_stack_ptr = std::unique_ptr<pcre2_jit_stack, pcre2_jit_stack_deleter>;

namespace {

struct context_deleter {
    void operator()(pcre2_compile_context* c) const { pcre2_compile_context_free(c); }
};

code_ptr compile_pattern(const std::string& pattern, uint32_t options, bool any_line_end, std::string& error) {
    int code = 0;
    PCRE2_SIZE at = 0;
    std::unique_ptr<pcre2_compile_context, context_deleter> context;
    if (any_line_end) {
        context.reset(pcre2_compile_context_create(nullptr));
        pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    }
    pcre2_code* c = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                  options, &code, &at, context.get());
    if (!c) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(code, buffer, sizeof buffer);
        error = std::string(reinterpret_cast<const char*>(buffer)) + " at offset " +
                std::to_string(at);
    }
    return code_ptr(c);
}

// Whether the pattern holds \G (a "\\G" is a backslash and a letter; a \G inside \Q…\E is taken
// as one all the same, which costs such a search only its run of start positions).
bool holds_call_start_assertion(std::string_view pattern) {
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '\\') continue;
        if (pattern[i + 1] == 'G') return true;
        ++i;
    }
    return false;
}

bool try_jit(pcre2_code* c) {
    return pcre2_jit_compile(c, PCRE2_JIT_COMPLETE) == 0;
}

void say_once_without_jit() {
    static std::once_flag said;
    std::call_once(said, [] {
        std::fprintf(stderr, "dravik: PCRE2 JIT unavailable; regular expressions use the interpreter\n");
    });
}

}  // namespace

struct regexp::compiled {
    std::string error;
    code_ptr utf;          // UTF mode, invalid sequences tolerated
    bool jit = false;
    match_data_ptr data;
    // The limits of every match attempt. The JIT's own stack of 32 KiB gives up on a group
    // repeated a few thousand times, which an ordinary search of a long line does.
    match_context_ptr limits;
    jit_stack_ptr jit_stack;
    // How many start positions a call of the engine may try (see for_each_match), kept from one
    // search to the next: a Replace All searches once per match.
    mutable std::size_t run = 1;
    // \G matches where a call of the engine starts: such a pattern is given every start position
    // in one call, or a search resumed after a run of start positions would match it anew there.
    bool whole_calls = false;
    std::size_t* run_of_calls() const { return whole_calls ? nullptr : &run; }
    // Without the JIT, valid UTF-8 is checked once, not at every call. Invalid text is matched in
    // UTF mode all the same: matching it byte by byte would let a match cut a character in two.
    uint32_t extra_options(std::string_view text) const {
        return !jit && utf8_valid(text) ? PCRE2_NO_UTF_CHECK : 0u;
    }
};

void regexp_watch::set_texts_before(std::size_t bytes) {
    before_ = bytes;
    read_.store(bytes, std::memory_order_relaxed);
}

regexp::regexp() = default;
regexp::regexp(std::string pattern, bool global, bool ignore_case, bool multiline)
    : pattern_(std::move(pattern)), global_(global), ignore_case_(ignore_case), multiline_(multiline) {}
regexp::~regexp() = default;
regexp::regexp(regexp&&) noexcept = default;
regexp& regexp::operator=(regexp&&) noexcept = default;

void regexp::invalidate() { compiled_.reset(); }
void regexp::set_pattern(std::string pattern) { pattern_ = std::move(pattern); invalidate(); }
void regexp::set_global(bool on) { global_ = on; }
void regexp::set_ignore_case(bool on) { if (on != ignore_case_) { ignore_case_ = on; invalidate(); } }
void regexp::set_multiline(bool on) { if (on != multiline_) { multiline_ = on; invalidate(); } }
void regexp::set_any_line_end(bool on) { if (on != any_line_end_) { any_line_end_ = on; invalidate(); } }

const regexp::compiled* regexp::compile() const {
    if (compiled_) return compiled_.get();
    auto c = std::make_unique<compiled>();
    // "\C" matches one byte, which may be part of a character: refused. The offset limit lets a
    // search try its start positions a run at a time.
    uint32_t options = (ignore_case_ ? PCRE2_CASELESS : 0u) | (multiline_ ? PCRE2_MULTILINE : 0u) | PCRE2_UTF |
                       PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C | PCRE2_USE_OFFSET_LIMIT;
    c->utf = compile_pattern(pattern_, options, any_line_end_, c->error);
    if (c->utf) {
        c->whole_calls = holds_call_start_assertion(pattern_);
        c->jit = try_jit(c->utf.get());
        if (!c->jit) say_once_without_jit();
        c->data.reset(pcre2_match_data_create_from_pattern(c->utf.get(), nullptr));
        c->limits.reset(pcre2_match_context_create(nullptr));
        pcre2_set_match_limit(c->limits.get(), regexp_match_limit);
        pcre2_set_heap_limit(c->limits.get(), regexp_heap_limit_kib);
        if (c->jit) {
            c->jit_stack.reset(pcre2_jit_stack_create(32 * 1024, regexp_jit_stack_bytes, nullptr));
            if (c->jit_stack) pcre2_jit_stack_assign(c->limits.get(), nullptr, c->jit_stack.get());
        }
    }
    compiled_ = std::move(c);
    return compiled_.get();
}

bool regexp::valid() const { return compile()->utf != nullptr; }
std::string regexp::error() const { return compile()->error; }

bool regexp::jit_available() {
    uint32_t yes = 0;
    return pcre2_config(PCRE2_CONFIG_JIT, &yes) == 0 && yes == 1;
}

namespace {

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool line_end_byte(char c) { return c == '\r' || c == '\n'; }

// The line end at `position`, if one starts there: CR LF, CR or LF.
std::size_t line_end_length(std::string_view text, std::size_t position) {
    if (position >= text.size() || !line_end_byte(text[position])) return 0;
    return text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n' ? 2 : 1;
}

// The first byte of the line end at or after `position` (for CR LF, the CR), or the text's end.
std::size_t next_line_end(std::string_view text, std::size_t position) {
    std::size_t end = text.find_first_of("\r\n", position);
    if (end == std::string_view::npos) return text.size();
    if (end > position && text[end] == '\n' && text[end - 1] == '\r') --end;
    return end;
}

// Narrowing goes by pieces of text: a line without its line end, the line end going with the
// line after it. The engine, failing at the CR of a CR LF, goes on after the LF, past the run it
// was given: a run ending at a line end would give up on the next line.
// The last start position of the piece that `position` is in.
std::size_t piece_last(std::string_view text, std::size_t position) {
    return std::max(position, next_line_end(text, position + line_end_length(text, position)) - 1);
}

// A piece's last start position between the end of `from`'s piece and `to` (exclusive), near
// the middle; the run is known to hold more than one piece.
std::size_t middle_piece_last(std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t first = piece_last(text, from);
    const std::size_t middle = from + (to - from) / 2;
    if (middle <= first) return first;
    const std::size_t after = next_line_end(text, middle);
    if (after - 1 < to) return after - 1;
    // Every line end of the run lies before the middle.
    std::size_t before = text.find_last_of("\r\n", middle);
    if (text[before] == '\n' && before > 0 && text[before - 1] == '\r') --before;
    return std::max(before - 1, first);
}

// Where the engine gave up: any answer below "no match" but "no match" itself.
regexp_stop engine_stop(int rc, std::size_t offset) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(rc, buffer, sizeof buffer);
    return {true, false, offset, reinterpret_cast<const char*>(buffer)};
}

// How long one call of the engine should take at most, so that the watch is looked at that often:
// the run of start positions a call may try doubles while calls end sooner and halves while they
// take longer. A pattern that finds its matches at once never reaches a long run, and one that
// costs a millisecond per start position is looked in on every few of them.
constexpr auto quick_call = std::chrono::milliseconds(2);
constexpr auto slow_call = std::chrono::milliseconds(10);

// Runs the match loop of a global search, calling `take` for every match until it answers false.
// After an empty match the next one may not be empty at the same place; that search is not
// anchored, as the JIT does not run anchored searches and the interpreter re-checks the rest of
// the text at every call. Where CR LF is one line end, no empty match falls between its bytes.
// Each call may try only a run of start positions (the offset limit), so that the watch is
// looked at between calls. An engine error ends the loop as a stop, never as the end of the
// matches: the run it came from is halved at line ends until it lies on one line, which is then
// the line named, every match before it found.
template <typename Take>
regexp_stop for_each_match(const pcre2_code* code, uint32_t extra, pcre2_match_data* data,
                           pcre2_match_context* limits, std::string_view text, std::size_t start, bool global,
                           bool crlf_is_one, regexp_watch* watch, std::size_t* run, Take&& take) {
    using clock = std::chrono::steady_clock;
    auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    uint32_t options = 0;
    // A run from `start` to here is known to make the engine give up, with this answer.
    std::size_t failing_last = std::string_view::npos;
    int failing_rc = 0;
    while (start <= text.size()) {
        if (watch) {
            watch->reached(start);
            if (watch->cancelled()) return {true, true, start, "cancelled"};
            if (watch->past_budget())
                return {true, false, start, "the search ran past its budget of " +
                        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(watch->budget()).count()) +
                        " seconds"};
        }
        std::size_t last;
        if (failing_last == std::string_view::npos) {
            last = run ? std::min(text.size(), start + *run - 1) : text.size();
        } else {
            // A piece that the engine gives up in is where it gave up: the user is told of its
            // line, a line end it starts with being the end of the line before.
            if (piece_last(text, start) >= failing_last)
                return engine_stop(failing_rc, start + line_end_length(text, start));
            last = middle_piece_last(text, start, failing_last);
        }
        // The next call starts on a character's first byte.
        while (last + 1 < text.size() && continuation_byte(text[last + 1])) ++last;
        pcre2_set_offset_limit(limits, last);
        const clock::time_point before = clock::now();
        int rc = pcre2_match(code, subject, text.size(), start, options | extra, data, limits);
        const clock::duration took = clock::now() - before;
        if (watch) watch->spend(took);
        if (run && took < quick_call) *run = std::min(*run * 2, text.size() + 1);
        else if (run && took > slow_call) *run = std::max<std::size_t>(*run / 2, 1);
        if (rc == PCRE2_ERROR_NOMATCH) {
            if (last >= text.size()) return {};
            start = last + 1;
            options = 0;
            continue;
        }
        if (rc < 0) {
            failing_last = last;
            failing_rc = rc;
            continue;
        }
        failing_last = std::string_view::npos;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        const bool empty = ov[0] == ov[1];
        if (empty && crlf_is_one && ov[0] > 0 && ov[0] < text.size() && text[ov[0] - 1] == '\r' &&
            text[ov[0]] == '\n') {
            start = ov[0] + 1;
            options = 0;
            continue;
        }
        if (!take(ov, rc) || !global) return {};
        start = ov[1] < ov[0] ? ov[0] : ov[1];
        options = empty ? PCRE2_NOTEMPTY_ATSTART : 0;
    }
    return {};
}

regexp_match make_match(std::string_view text, const PCRE2_SIZE* ov, int count) {
    regexp_match m;
    m.offset = ov[0];
    m.length = ov[1] > ov[0] ? ov[1] - ov[0] : 0;
    m.value.assign(text.substr(m.offset, m.length));
    for (int g = 1; g < count; ++g) {
        regexp_submatch s;
        if (ov[2 * g] != PCRE2_UNSET) {
            s.matched = true;
            s.offset = ov[2 * g];
            s.value.assign(text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
        }
        m.submatches.push_back(std::move(s));
    }
    return m;
}

}  // namespace

std::vector<regexp_match> regexp::execute(std::string_view text) const {
    std::vector<regexp_match> out;
    stop_ = {};
    const compiled* c = compile();
    if (!c->utf) return out;
    uint32_t capture_count = 0;
    pcre2_pattern_info(c->utf.get(), PCRE2_INFO_CAPTURECOUNT, &capture_count);
    const uint32_t extra = c->extra_options(text);
    const pcre2_code* code = c->utf.get();
    stop_ = for_each_match(code, extra, c->data.get(), c->limits.get(), text, 0, global_, any_line_end_, watch_, c->run_of_calls(), [&](const PCRE2_SIZE* ov, int) {
        out.push_back(make_match(text, ov, static_cast<int>(capture_count) + 1));
        return true;
    });
    return out;
}

bool regexp::scan(std::string_view text, const std::function<bool(std::size_t, std::size_t)>& take) const {
    stop_ = {};
    const compiled* c = compile();
    if (!c->utf) return true;
    const uint32_t extra = c->extra_options(text);
    const pcre2_code* code = c->utf.get();
    stop_ = for_each_match(code, extra, c->data.get(), c->limits.get(), text, 0, global_, any_line_end_, watch_, c->run_of_calls(),
                           [&](const PCRE2_SIZE* ov, int) { return take(ov[0], ov[1] > ov[0] ? ov[1] - ov[0] : 0); });
    return !stop_.stopped;
}

bool regexp::scan_groups(std::string_view text,
                         const std::function<bool(const std::vector<regexp_span>&)>& take) const {
    stop_ = {};
    const compiled* c = compile();
    if (!c->utf) return true;
    uint32_t capture_count = 0;
    pcre2_pattern_info(c->utf.get(), PCRE2_INFO_CAPTURECOUNT, &capture_count);
    std::vector<regexp_span> groups(capture_count + 1);
    const uint32_t extra = c->extra_options(text);
    const pcre2_code* code = c->utf.get();
    stop_ = for_each_match(code, extra, c->data.get(), c->limits.get(), text, 0, global_, any_line_end_, watch_, c->run_of_calls(), [&](const PCRE2_SIZE* ov, int) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const PCRE2_SIZE start = ov[2 * g], end = ov[2 * g + 1];
            groups[g] = start == PCRE2_UNSET ? regexp_span{} : regexp_span{true, start, end > start ? end - start : 0};
        }
        return take(groups);
    });
    return !stop_.stopped;
}

bool regexp::find(std::string_view text, std::size_t start, regexp_match& result) const {
    stop_ = {};
    const compiled* c = compile();
    if (!c->utf || start > text.size()) return false;
    uint32_t capture_count = 0;
    pcre2_pattern_info(c->utf.get(), PCRE2_INFO_CAPTURECOUNT, &capture_count);
    const uint32_t extra = c->extra_options(text);
    const pcre2_code* code = c->utf.get();
    bool found = false;
    stop_ = for_each_match(code, extra, c->data.get(), c->limits.get(), text, start, false, any_line_end_, watch_, c->run_of_calls(), [&](const PCRE2_SIZE* ov, int) {
        result = make_match(text, ov, static_cast<int>(capture_count) + 1);
        found = true;
        return false;
    });
    return found;
}

bool regexp::test(std::string_view text) const {
    regexp_match ignored;
    return find(text, 0, ignored);
}

namespace {

void expand_replacement(std::string& out, std::string_view replacement, const regexp_match& m) {
    const std::size_t groups = m.submatches.size();
    auto group_text = [&](std::size_t n) -> const std::string& { return m.submatches[n - 1].value; };
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        char ch = replacement[i];
        if (ch != '$' || i + 1 >= replacement.size()) {
            out += ch;
            continue;
        }
        char next = replacement[i + 1];
        if (next == '$') { out += '$'; ++i; continue; }
        if (next == '&') { out += m.value; ++i; continue; }
        if (next >= '0' && next <= '9') {
            std::size_t one = static_cast<std::size_t>(next - '0');
            if (i + 2 < replacement.size() && replacement[i + 2] >= '0' && replacement[i + 2] <= '9') {
                std::size_t two = one * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
                if (two >= 1 && two <= groups) { out += group_text(two); i += 2; continue; }
            }
            if (one >= 1 && one <= groups) { out += group_text(one); ++i; continue; }
        }
        out += ch;
    }
}

}  // namespace

std::string regexp::replace(std::string_view text, std::string_view replacement) const {
    const std::vector<regexp_match> matches = execute(text);
    // Replacing the matches before the engine gave up would pass for replacing them all.
    if (stop_.stopped) return std::string(text);
    std::string out;
    std::size_t copied = 0;
    for (const regexp_match& m : matches) {
        out.append(text.substr(copied, m.offset - copied));
        expand_replacement(out, replacement, m);
        copied = m.offset + m.length;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace dravik
