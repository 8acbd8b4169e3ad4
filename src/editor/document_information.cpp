#include "editor/document_information.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/utf8.h"
#include "shared/page_files.h"

namespace dravik {

std::size_t saved_character_count(std::string_view text, line_end_style line_ends) {
    std::size_t characters = utf8_count(text, text.size());
    if (line_ends != line_end_style::lf) return characters;
    // The editor holds every line end as CR LF; such a file gets back its LF alone.
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) --characters;
    return characters;
}

document_information describe_document(const document_facts& facts) {
    document_information info;
    info.filename = facts.filename;
    info.status = facts.modified_without_save ? "Modified without save"
                  : facts.new_doc             ? "New Document"
                                              : "Not modified";
    // The size the file would have if saved now, in the encoding Save would write (the one the
    // text declares); a text the encoding cannot hold would not be written at all.
    const page_encoding saved_in = encoding_declared_otherwise(facts.text, facts.encoding).value_or(facts.encoding);
    const encoded_text file = page_file_bytes(facts.text, saved_in);
    info.file_size = file.ok ? file.bytes.size() : 0;
    info.encoding = encoding_description(saved_in, facts.text);
    info.line_ends = line_end_name(facts.encoding.line_ends);
    info.characters = saved_character_count(facts.text, facts.encoding.line_ends);
    info.lines = facts.line_count;
    info.dates = read_file_dates(facts.filename);
    return info;
}

std::optional<file_dates> read_file_dates(const std::string& path) {
    // Asked of the system by the name's bytes: a name that is not UTF-8 has no QString form.
    struct statx info {};
    if (!path.starts_with('/') ||
        ::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_ATIME, &info) != 0 ||
        !S_ISREG(info.stx_mode))
        return std::nullopt;
    const auto when = [](const struct statx_timestamp& stamp) {
        return QDateTime::fromMSecsSinceEpoch(stamp.tv_sec * 1000LL + stamp.tv_nsec / 1000000);
    };
    return file_dates{(info.stx_mask & STATX_BTIME) ? when(info.stx_btime) : QDateTime(), when(info.stx_mtime),
                      when(info.stx_atime)};
}

std::string general_date_text(const QDateTime& when, const QLocale& locale) {
    if (!when.isValid()) return "";
    return (locale.toString(when.date(), QLocale::ShortFormat) + ' ' + locale.toString(when.time(), QLocale::LongFormat))
        .toStdString();
}

}  // namespace dravik
