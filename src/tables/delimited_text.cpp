#include "tables/delimited_text.h"

namespace dravik {

namespace {

class delimited_reader {
public:
    delimited_reader(std::string_view text, std::string_view delimiter)
        : text_(text), delimiter_(delimiter), quoting_(delimiter.find('"') == std::string_view::npos) {}

    std::vector<delimited_row> rows() {
        std::vector<delimited_row> rows;
        delimited_row row;
        while (at_ < text_.size()) {
            row.push_back(field());
            if (at_delimiter()) {
                at_ += delimiter_.size();
                // A delimiter that ends the text or its line still opens one more, empty, field.
                if (at_ == text_.size()) row.emplace_back();
                continue;
            }
            skip_line_end();
            rows.push_back(std::move(row));
            row.clear();
        }
        if (!row.empty()) rows.push_back(std::move(row));
        return rows;
    }

private:
    bool at_delimiter() const {
        return !delimiter_.empty() && at_ < text_.size() && text_[at_] == delimiter_.front() &&
               text_.compare(at_, delimiter_.size(), delimiter_) == 0;
    }
    bool at_line_end() const { return at_ < text_.size() && (text_[at_] == '\r' || text_[at_] == '\n'); }
    bool at_field_end() const { return at_ == text_.size() || at_delimiter() || at_line_end(); }

    void skip_line_end() {
        if (at_ < text_.size() && text_[at_] == '\r') ++at_;
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
    }

    std::string field() {
        std::string value;
        if (quoting_ && at_ < text_.size() && text_[at_] == '"') quoted_part(value);
        const std::size_t from = at_;
        while (!at_field_end()) ++at_;
        value.append(text_.substr(from, at_ - from));
        return value;
    }

    // The quoted part of a field, its outer quotes gone and "" made one quote.
    void quoted_part(std::string& value) {
        ++at_;
        while (at_ < text_.size()) {
            const std::size_t quote = text_.find('"', at_);
            if (quote == std::string_view::npos) break;
            value.append(text_.substr(at_, quote - at_));
            at_ = quote + 1;
            if (at_ < text_.size() && text_[at_] == '"') {
                value += '"';
                ++at_;
                continue;
            }
            return;
        }
        value.append(text_.substr(at_));
        at_ = text_.size();
    }

    std::string_view text_;
    std::string_view delimiter_;
    bool quoting_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<delimited_row> read_delimited_rows(std::string_view text, std::string_view delimiter) {
    return delimited_reader(text, delimiter).rows();
}

}  // namespace dravik
