#include "commands/attribute_quoting.h"

#include <cstring>
#include <vector>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

constexpr bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A quote put in before the byte at `at`, or put in place of it.
struct quote_edit {
    std::size_t at;
    bool replaces;
};

// What reading one tag found: where it ends (after its ">"), or that it never ends readably.
struct tag_reading {
    bool complete = false;
    std::size_t end = 0;
    std::string_view name;
};

class quoting_pass {
public:
    quoting_pass(std::string_view page, char quote)
        : page_(page), quote_(quote), other_(quote == '"' ? '\'' : '"') {
        out_.reserve(page.size() + page.size() / 8);
    }

    std::string run() {
        std::size_t at = 0;
        while (true) {
            const std::size_t lt = find(at, '<');
            if (lt == npos) break;
            if (page_.compare(lt, 4, "<!--") == 0) {
                const std::size_t close = page_.find("-->", lt + 4);
                if (close == npos) break;
                at = close + 3;
                continue;
            }
            if (lt + 1 >= page_.size() || !is_letter(page_[lt + 1])) {
                at = lt + 1;
                continue;
            }
            const tag_reading tag = read_tag(lt);
            if (!tag.complete) {
                // Left as it stands; what follows its first ">" is read afresh.
                const std::size_t gt = find(lt + 1, '>');
                if (gt == npos) break;
                at = gt + 1;
                continue;
            }
            apply_edits();
            at = tag.end;
            if (equals_ignoring_case(tag.name, "script") || equals_ignoring_case(tag.name, "style")) {
                at = raw_text_end(at, tag.name);
                if (at == npos) break;
            }
        }
        out_.append(page_, copied_);
        return std::move(out_);
    }

private:
    static constexpr std::size_t npos = std::string_view::npos;

    std::size_t find(std::size_t from, char c) const {
        if (from >= page_.size()) return npos;
        const void* found = std::memchr(page_.data() + from, c, page_.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - page_.data()) : npos;
    }

    std::size_t skip_spaces(std::size_t i) const {
        while (i < page_.size() && is_space(page_[i])) ++i;
        return i;
    }

    // Reads the tag whose "<" stands at `lt`, noting the quotes its values need in edits_.
    tag_reading read_tag(std::size_t lt) {
        edits_.clear();
        const std::size_t n = page_.size();
        std::size_t i = lt + 1;
        while (i < n && !is_space(page_[i]) && page_[i] != '/' && page_[i] != '>') ++i;
        const std::string_view name = page_.substr(lt + 1, i - lt - 1);
        while (true) {
            while (i < n && (is_space(page_[i]) || page_[i] == '/')) ++i;
            if (i >= n) return {};
            if (page_[i] == '>') return {true, i + 1, name};
            // An attribute name; a leading "=" belongs to it.
            ++i;
            while (i < n && !is_space(page_[i]) && page_[i] != '/' && page_[i] != '>' && page_[i] != '=') ++i;
            const std::size_t after_name = skip_spaces(i);
            if (after_name >= n || page_[after_name] != '=') continue;
            i = skip_spaces(after_name + 1);
            if (i >= n) return {};
            if (!read_value(i)) return {};
        }
    }

    // Reads the value that starts at `i` and moves `i` past it; false when its quote never closes.
    bool read_value(std::size_t& i) {
        const char first = page_[i];
        if (first == quote_ || first == other_) {
            const std::size_t close = find(i + 1, first);
            if (close == npos) return false;
            if (first == other_ && page_.substr(i + 1, close - i - 1).find(quote_) == npos) {
                edits_.push_back({i, true});
                edits_.push_back({close, true});
            }
            i = close + 1;
            return true;
        }
        const std::size_t begin = i;
        while (i < page_.size() && !is_space(page_[i]) && page_[i] != '>') ++i;
        // A bare value holding the quote has no quotes of its own to keep, and a pair would cut it.
        if (page_.substr(begin, i - begin).find(quote_) == npos) {
            edits_.push_back({begin, false});
            edits_.push_back({i, false});
        }
        return true;
    }

    void apply_edits() {
        for (const quote_edit& edit : edits_) {
            out_.append(page_, copied_, edit.at - copied_);
            out_ += quote_;
            copied_ = edit.at + (edit.replaces ? 1 : 0);
        }
    }

    // Where the end tag of the script or style element whose contents start at `from` begins,
    // npos when it has none.
    std::size_t raw_text_end(std::size_t from, std::string_view name) const {
        for (std::size_t lt = find(from, '<'); lt != npos; lt = find(lt + 1, '<')) {
            if (page_.compare(lt, 2, "</") != 0 || !ascii_istarts_at(page_, lt + 2, name)) continue;
            const std::size_t after = lt + 2 + name.size();
            if (after == page_.size() || is_space(page_[after]) || page_[after] == '/' || page_[after] == '>')
                return lt;
        }
        return npos;
    }

    std::string_view page_;
    char quote_;
    char other_;
    std::string out_;
    std::size_t copied_ = 0;
    std::vector<quote_edit> edits_;
};

}  // namespace

std::string quote_attribute_values(std::string_view page, char quote) { return quoting_pass(page, quote).run(); }

}  // namespace dravik
