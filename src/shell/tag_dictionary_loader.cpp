// Reading the tag dictionary's configuration files.
#include "shell/tag_dictionary_loader.h"

#include "shared/ascii_case.h"
#include "shared/text_files.h"
#include "shared/xml_routines.h"

#include <algorithm>
#include <optional>

namespace dravik {
namespace {

// Hands out the lines of a text one by one; a line ends at CR LF, CR or LF, and a line end at
// the very end of the text does not start another line.
class line_reader {
public:
    explicit line_reader(std::string_view text) : text_(text) {}

    // The next line, or nothing when every line has been read.
    std::optional<std::string_view> read() {
        if (next_ >= text_.size()) return std::nullopt;
        std::size_t end = text_.find_first_of("\r\n", next_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(next_, end - next_);
        next_ = end;
        if (next_ < text_.size()) {
            next_ += (text_[next_] == '\r' && next_ + 1 < text_.size() && text_[next_ + 1] == '\n') ? 2 : 1;
        }
        return line;
    }
    // True once the last line has been read.
    bool at_end() const { return next_ >= text_.size(); }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

std::string configuration_file(const std::string& program_folder, std::string_view name) {
    std::string path = program_folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "configuration/";
    path += name;
    return path;
}

// ---- the attribute list ----

// Where the next line of the attribute list goes.
class attribute_list_reader {
public:
    explicit attribute_list_reader(tag_dictionary& dictionary) : dictionary_(dictionary) {}

    void read_line(std::string_view line) {
        if (line.starts_with("===")) {
            if (tag_ < tag_slot_count) ++tag_;  // every later section lies outside the tables alike
            slot_ = 0;
        } else if (line.starts_with('@')) {
            read_value_list(line.substr(1));
        } else {
            read_attribute(line);
        }
    }

private:
    static bool holds_attributes(int tag, int slot) {
        return tag >= 0 && tag < attribute_tag_count && slot >= 0 && slot < attribute_slot_count;
    }

    void read_attribute(std::string_view line) {
        if (holds_attributes(tag_, slot_)) {
            attribute_kind kind = attribute_kind::other;
            switch (line.empty() ? '\0' : line.front()) {
            case 'U': kind = attribute_kind::uri; break;
            case 'C': kind = attribute_kind::color; break;
            case 'E': kind = attribute_kind::event; break;
            default: break;
            }
            if (kind != attribute_kind::other) line.remove_prefix(1);
            auto t = static_cast<std::size_t>(tag_);
            auto s = static_cast<std::size_t>(slot_);
            dictionary_.tag_attribute_names[t][s] = std::string(line);
            dictionary_.tag_attribute_kinds[t][s] = kind;
        }
        if (slot_ <= attribute_slot_count) ++slot_;
    }

    // A list belongs to the attribute read last in its section, or to no attribute (-1) when it
    // comes first; a list whose attribute was skipped, or past the last entry, is skipped too.
    void read_value_list(std::string_view values) {
        int attribute = slot_ - 1;
        bool fits = next_list_ < value_list_count && tag_ < tag_slot_count &&
                    (attribute == -1 || holds_attributes(tag_, attribute));
        if (!fits) return;
        attribute_value_list& list = dictionary_.attribute_value_lists[static_cast<std::size_t>(next_list_++)];
        list.attribute_index = static_cast<std::int16_t>(attribute);
        list.tag_index = static_cast<std::int16_t>(tag_);
        list.editor_kind = "combo";
        list.values.clear();
        if (values.empty()) return;
        for (;;) {
            std::size_t bar = values.find('|');
            list.values.emplace_back(values.substr(0, bar));
            if (bar == std::string_view::npos) break;
            values.remove_prefix(bar + 1);
        }
    }

    tag_dictionary& dictionary_;
    int tag_ = -1;
    int slot_ = 0;
    int next_list_ = 0;
};

// ---- the explanations ----

std::optional<std::string_view> builtin_attribute_explanation(std::string_view lower_name) {
    struct entry {
        std::string_view name;
        std::string_view explanation;
    };
    static constexpr entry table[] = {
        {"id", "document-wide unique id"},
        {"class", "space-separated list of classes"},
        {"style", "associated style info"},
        {"title", "advisory title"},
        {"lang", "language code"},
        {"dir", "direction for weak/neutral text"},
        {"onclick", "a pointer button was clicked"},
        {"ondblclick", "a pointer button was double clicked"},
        {"onmousedown", "a pointer button was pressed down"},
        {"onmouseup", "a pointer button was released"},
        {"onmouseover", "a pointer was moved onto"},
        {"onmousemove", "a pointer was moved within"},
        {"onmouseout", "a pointer was moved away"},
        {"onkeypress", "a key was pressed and released"},
        {"onkeydown", " a key was pressed down"},
        {"onkeyup", " a key was released"},
    };
    for (const entry& e : table) {
        if (e.name == lower_name) return e.explanation;
    }
    return std::nullopt;
}

bool line_holds(std::string_view line, std::string_view marker) {
    return line.find(marker) != std::string_view::npos;
}

// Reads the explanation file. Every step that cannot go on (a line that is not there, a slot
// outside the tables, a marker or attribute name without its end) ends the reading; whatever was
// stored before stays.
class explanation_reader {
public:
    explanation_reader(tag_dictionary& dictionary, std::string_view text) : dictionary_(dictionary), lines_(text) {}

    void run() {
        if (!next_line()) return;
        for (;;) {
            if (lines_.at_end()) return;
            if (line_holds(line_, "tagexpl:")) {
                if (!explain_marked_tag() || !next_line()) return;
            }
            if (line_holds(line_, "!ATTLIST") && !read_attribute_block()) return;
            if (!line_holds(line_, "tagexpl:") && !lines_.at_end() && !next_line()) return;
        }
    }

private:
    bool next_line() {
        std::optional<std::string_view> line = lines_.read();
        if (!line) return false;
        line_ = *line;
        return true;
    }

    // The text of the "--" comment that begins on the current line, through the line holding its
    // closing "--" (which becomes the current line). Positions are 1-based as the file format
    // counts them; a comment continues while no "--" stands at or after the opening's column.
    std::optional<std::string> comment_text() {
        std::size_t opening = line_.find("--");
        std::size_t from = opening == std::string_view::npos ? 1 : opening + 2;  // 0-based start of the text
        std::size_t closing = line_.find("--", from);
        std::string text(from < line_.size() ? line_.substr(from, closing == std::string_view::npos
                                                                   ? std::string_view::npos
                                                                   : closing - from)
                                             : std::string_view());
        while (closing == std::string_view::npos) {
            if (!next_line()) return std::nullopt;
            closing = line_.find("--", from);
            text += "\r\n";
            text += closing == std::string_view::npos ? line_ : line_.substr(from, closing - from);
        }
        return text;
    }

    // A "tagexpl:name:" line: the comment explains every tag slot of that name.
    bool explain_marked_tag() {
        std::size_t start = line_.find("tagexpl:") + 8;
        std::size_t end = line_.find(':', start);
        if (end == std::string_view::npos) return false;
        std::string name(line_.substr(start, end - start));
        for (int i = 0; i < tag_slot_count; ++i) {
            if (!equals_ignoring_case(dictionary_.tag_names[static_cast<std::size_t>(i)], name)) continue;
            if (i >= attribute_tag_count) return false;
            std::optional<std::string> text = comment_text();
            if (!text) return false;
            dictionary_.tag_explanations[static_cast<std::size_t>(i)] = std::move(*text);
            current_tag_ = i;
        }
        return true;
    }

    // The lines of an "!ATTLIST" block up to the next line holding "tagexpl" or the last line.
    bool read_attribute_block() {
        for (;;) {
            if (!next_line()) return false;
            if (line_holds(line_, "tagexpl") || lines_.at_end()) return true;
            std::size_t first = line_.find_first_not_of(' ');
            if (first != std::string_view::npos && line_[first] == '%' && !next_line()) return false;
            if (!explain_attribute_line()) return false;
        }
    }

    // An attribute line: its first word names an attribute of the current tag.
    bool explain_attribute_line() {
        std::size_t first = line_.find_first_not_of(' ');
        if (first == std::string_view::npos || first >= line_.size() - 1) return true;
        std::size_t blank = line_.find(' ', first);
        if (blank == std::string_view::npos) return false;
        std::string name(line_.substr(first, blank - first));
        if (current_tag_ >= attribute_tag_count) return false;
        auto tag = static_cast<std::size_t>(current_tag_);
        for (std::size_t slot = 0;; ++slot) {
            if (slot >= attribute_slot_count) return false;
            const std::string& attribute = dictionary_.tag_attribute_names[tag][slot];
            if (attribute.empty()) return true;
            if (!equals_ignoring_case(attribute, name)) continue;
            if (current_tag_ >= explained_attribute_tag_count) return false;
            std::optional<std::string> text = comment_text();
            if (!text) return false;
            dictionary_.attribute_explanations[tag][slot] = std::move(*text);
        }
    }

    tag_dictionary& dictionary_;
    line_reader lines_;
    std::string_view line_;
    int current_tag_ = 0;
};

}  // namespace

void read_tag_attributes_list(tag_dictionary& dictionary, std::string_view text) {
    attribute_list_reader reader(dictionary);
    line_reader lines(text);
    while (std::optional<std::string_view> line = lines.read()) reader.read_line(*line);
}

bool explain_builtin_attributes(tag_dictionary& dictionary) {
    for (std::size_t tag = 0;; ++tag) {
        if (tag >= attribute_tag_count) return false;
        const tag_dictionary::attribute_row& names = dictionary.tag_attribute_names[tag];
        if (names[0].empty()) return true;
        for (std::size_t slot = 0;; ++slot) {
            if (slot >= attribute_slot_count) return false;
            if (names[slot].empty()) break;
            std::optional<std::string_view> explanation = builtin_attribute_explanation(to_ascii_lower(names[slot]));
            if (!explanation) continue;
            if (tag >= explained_attribute_tag_count) return false;
            dictionary.attribute_explanations[tag][slot] = std::string(*explanation);
        }
    }
}

void read_tag_explanations(tag_dictionary& dictionary, std::string_view text) {
    explanation_reader(dictionary, text).run();
}

namespace {

load_report not_opened(const std::string& path, const std::string& error) {
    return {false, "Error while opening file : " + path + " " + error};
}

}  // namespace

load_report load_tag_attributes_list(tag_dictionary& dictionary, const std::string& program_folder) {
    const std::string path = configuration_file(program_folder, "tagattributeslist.txt");
    const file_read_result read = read_whole_file(path);
    if (!read.ok) return not_opened(path, read.error);
    read_tag_attributes_list(dictionary, read.bytes);
    return {};
}

load_report load_tag_explanations(tag_dictionary& dictionary, const std::string& program_folder) {
    if (!explain_builtin_attributes(dictionary)) return {};
    const std::string path = configuration_file(program_folder, "tagexplanation.txt");
    const file_read_result read = read_whole_file(path);
    if (!read.ok) return not_opened(path, read.error);
    read_tag_explanations(dictionary, read.bytes);
    return {};
}

load_report load_tag_attributes_xml(tag_dictionary& dictionary, const std::string& program_folder) {
    // A missing or malformed file leaves the document empty (the parser keeps what it read before
    // an error); nothing reads the document during the run.
    const std::string path = configuration_file(program_folder, "tattrib.xml");
    std::string error;
    if (load_xml_file(dictionary.tag_attributes_xml, path, error)) return {};
    dictionary.tag_attributes_xml.reset();
    return {false, "The tag attributes could not be read from " + path + ": " + error};
}

}  // namespace dravik
