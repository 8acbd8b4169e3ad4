#include "tables/delimited_text.h"

#include <deque>

namespace dravik {

namespace {

class delimited_reader {
public:
    delimited_reader(std::string_view text, std::string_view delimiter)
        : text_(text), delimiter_(delimiter), quoting_(delimiter.find('"') == std::string_view::npos) {}

    delimited_reading each_row(const std::function<bool(std::span<const std::string_view>)>& hand_over) {
        delimited_reading reading;
        while (at_ < text_.size()) {
            const std::size_t field_start = at_;
            if (!field()) {
                reading.unclosed_quote_line = line_of(field_start);
                return reading;
            }
            if (at_delimiter()) {
                at_ += delimiter_.size();
                // A delimiter that ends the text or its line still opens one more, empty, field.
                if (at_ == text_.size()) fields_.emplace_back();
                continue;
            }
            skip_line_end();
            if (!end_row(hand_over)) return reading;
        }
        if (!fields_.empty()) end_row(hand_over);
        return reading;
    }

private:
    bool at_delimiter() const {
        return !delimiter_.empty() && at_ < text_.size() && text_[at_] == delimiter_.front() &&
               text_.compare(at_, delimiter_.size(), delimiter_) == 0;
    }
    bool at_line_end() const { return at_ < text_.size() && (text_[at_] == '\r' || text_[at_] == '\n'); }

    // A plain byte loop: a search for any of three characters asks the library for one search
    // per byte of the field.
    std::size_t field_end() const {
        const char first = delimiter_.empty() ? '\n' : delimiter_.front();
        for (std::size_t end = at_; end < text_.size(); ++end) {
            const char c = text_[end];
            if (c == '\r' || c == '\n') return end;
            if (c == first && (delimiter_.size() == 1 || text_.compare(end, delimiter_.size(), delimiter_) == 0)) return end;
        }
        return text_.size();
    }

    void skip_line_end() {
        if (at_ < text_.size() && text_[at_] == '\r') ++at_;
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
    }

    // False at a quote that never closes.
    bool field() {
        if (!quoting_ || text_[at_] != '"') {
            const std::size_t end = field_end();
            fields_.push_back(text_.substr(at_, end - at_));
            at_ = end;
            return true;
        }
        const std::size_t opened = at_ + 1;
        const std::size_t closed = text_.find('"', opened);
        if (closed == std::string_view::npos) return false;
        at_ = closed + 1;
        // The common field, "text", is a view of the file as well; one that holds "" or text after
        // its closing quote is put together in a buffer of its own.
        if (at_ == text_.size() || at_delimiter() || at_line_end()) {
            fields_.push_back(text_.substr(opened, closed - opened));
            return true;
        }
        std::string& value = buffers_.emplace_back(text_.substr(opened, closed - opened));
        while (at_ < text_.size() && text_[at_] == '"') {
            value += '"';
            const std::size_t next = text_.find('"', at_ + 1);
            if (next == std::string_view::npos) return false;
            value.append(text_.substr(at_ + 1, next - at_ - 1));
            at_ = next + 1;
        }
        const std::size_t end = field_end();
        value.append(text_.substr(at_, end - at_));
        at_ = end;
        fields_.push_back(value);
        return true;
    }

    bool end_row(const std::function<bool(std::span<const std::string_view>)>& hand_over) {
        const bool go_on = hand_over(fields_);
        fields_.clear();
        buffers_.clear();
        return go_on;
    }

    // Lines counted as the rows are: CR LF, LF and CR each end one.
    std::size_t line_of(std::size_t offset) const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) ++line;
        }
        return line;
    }

    std::string_view text_;
    std::string_view delimiter_;
    bool quoting_;
    std::size_t at_ = 0;
    std::vector<std::string_view> fields_;
    std::deque<std::string> buffers_;  // a deque keeps the fields' views valid as it grows
};

}  // namespace

delimited_reading for_each_delimited_row(std::string_view text, std::string_view delimiter,
                                         const std::function<bool(std::span<const std::string_view>)>& row) {
    return delimited_reader(text, delimiter).each_row(row);
}

std::vector<delimited_row> read_delimited_rows(std::string_view text, std::string_view delimiter) {
    std::vector<delimited_row> rows;
    for_each_delimited_row(text, delimiter, [&](std::span<const std::string_view> fields) {
        rows.emplace_back(fields.begin(), fields.end());
        return true;
    });
    return rows;
}

std::string unclosed_quote_message(std::size_t line) {
    return "Line " + std::to_string(line) + " opens a quote that never closes";
}

}  // namespace dravik
