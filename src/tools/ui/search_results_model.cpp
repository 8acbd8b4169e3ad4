/*
 * Presents search results to a tree view as three levels: one root, the documents, and their
 * matching lines. An index holds only a row and an internal id, from which kind_of tells the level
 * and document_of the parent document; data() then looks the rest up in results_. Changes to
 * results_ are wrapped in the begin and end calls that Qt requires, so views never hold rows that
 * are gone.
 */
#include "tools/ui/search_results_model.h"

#include "platform/qt_text.h"
#include <QColor>

namespace dravik {

namespace {

// A node's internal id names its parent: the root has none, documents have the root, and a
// line has document n as n + 2. Removing lines then leaves every other node's id as it was.
constexpr quintptr root_id = 0;
constexpr quintptr document_id = 1;
constexpr quintptr first_line_id = 2;

// A tree row shows no more of a line than a screen holds: measuring a line of megabytes at
// every repaint would stall the window.
constexpr std::size_t shown_line_bytes = 2000;

QString shown_line(std::string_view line) {
    if (line.size() <= shown_line_bytes) return qt_text(line);
    // The byte tested is the first one left out. If a three-byte character starts at 1999, byte
    // 2000 is a continuation byte, so the cut moves back to 1999 and drops the whole character.
    std::size_t cut = shown_line_bytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return qt_text(line.substr(0, cut)) + QChar(0x2026);
}

}  // namespace

void search_results_model::set_results(search_results results) {
    beginResetModel();
    results_ = std::move(results);
    has_root_ = true;
    endResetModel();
}

search_results_model::node_kind search_results_model::kind_of(const QModelIndex& index) const {
    if (!index.isValid()) return node_kind::none;
    if (index.internalId() == root_id) return node_kind::root;
    return index.internalId() == document_id ? node_kind::document : node_kind::line;
}

// Invalid until the first results arrive, which matches the row count of 0 at the top level.
QModelIndex search_results_model::root_index() const { return has_root_ ? createIndex(0, 0, root_id) : QModelIndex(); }

QModelIndex search_results_model::document_index(std::size_t document) const {
    return createIndex(static_cast<int>(document), 0, document_id);
}

QModelIndex search_results_model::line_index(std::size_t document, std::size_t line) const {
    return createIndex(static_cast<int>(line), 0, first_line_id + document);
}

// Holds for line nodes only: the ids of the root and the documents lie below first_line_id, and
// the unsigned subtraction would wrap round. Callers check kind_of first.
std::size_t search_results_model::document_of(const QModelIndex& line) const {
    return static_cast<std::size_t>(line.internalId() - first_line_id);
}

// A single run is removed as rows, so the view keeps its scroll position and expanded nodes.
// Several runs reset the model once instead of announcing each removal, and a view must then
// expand its nodes again.
void search_results_model::remove_rows(std::span<const listed_rows> runs) {
    if (runs.empty()) return;
    if (runs.size() == 1) {
        const listed_rows run = runs.front();
        // Qt wants the last row inclusive: 3 lines from row 4 are rows 4 to 6. A run must
        // therefore hold at least one line.
        beginRemoveRows(document_index(run.document), static_cast<int>(run.first),
                        static_cast<int>(run.first + run.count - 1));
        results_.remove_lines(run.document, run.first, run.count);
        endRemoveRows();
        return;
    }
    beginResetModel();
    results_.remove_rows(runs);
    endResetModel();
}

// Announces that the keys and tags of the remaining lines may differ after a replacement. No rows
// are added or removed here, so indexes stay valid.
void search_results_model::lines_moved() {
    for (std::size_t document = 0; document < results_.documents.size(); ++document) {
        const std::size_t count = results_.documents[document].lines.size();
        // A document without lines is skipped, as count - 1 would wrap round.
        if (count > 0) emit dataChanged(line_index(document, 0), line_index(document, count - 1), {key_role, tag_role});
    }
}

QModelIndex search_results_model::index(int row, int column, const QModelIndex& parent) const {
    // The check against rowCount bounds the row for every level, so the cases below can build
    // their index without looking.
    if (row < 0 || column != 0 || row >= rowCount(parent)) return {};
    switch (kind_of(parent)) {
        case node_kind::none: return root_index();
        case node_kind::root: return document_index(static_cast<std::size_t>(row));
        case node_kind::document: return line_index(static_cast<std::size_t>(parent.row()), static_cast<std::size_t>(row));
        case node_kind::line: return {};
    }
    return {};
}

QModelIndex search_results_model::parent(const QModelIndex& child) const {
    switch (kind_of(child)) {
        case node_kind::document: return root_index();
        // The document comes from the line's own id, so no search through the results is needed.
        case node_kind::line: return document_index(document_of(child));
        default: return {};
    }
}

int search_results_model::rowCount(const QModelIndex& parent) const {
    switch (kind_of(parent)) {
        case node_kind::none: return has_root_ ? 1 : 0;
        case node_kind::root: return static_cast<int>(results_.documents.size());
        case node_kind::document:
            // The row of a document node is its position in results_.documents, which also goes
            // into the ids of its lines.
            return static_cast<int>(results_.documents[static_cast<std::size_t>(parent.row())].lines.size());
        case node_kind::line: return 0;
    }
    return 0;
}

int search_results_model::columnCount(const QModelIndex&) const { return 1; }

QVariant search_results_model::data(const QModelIndex& index, int role) const {
    const node_kind kind = kind_of(index);
    if (kind == node_kind::root) {
        if (role == Qt::DisplayRole || role == key_role) return QStringLiteral("Root");
        return {};
    }
    if (kind == node_kind::document) {
        const result_document& document = results_.documents[static_cast<std::size_t>(index.row())];
        switch (role) {
            case Qt::DisplayRole: return qt_text(document.filename);
            case Qt::ForegroundRole: return QColor(85, 141, 22);
            case key_role: return qt_text(document_node_key(document.document));
            // The tag carries the document's own number, which is separate from its row in the
            // tree.
            case tag_role: return QString::number(document.document);
            default: return {};
        }
    }
    if (kind == node_kind::line) {
        const result_document& document = results_.documents[document_of(index)];
        const result_line& line = document.lines[line_of(index)];
        switch (role) {
            // Only the displayed text is shortened; the key and tag are made from the full line.
            case Qt::DisplayRole: return QStringLiteral("Line %1: ").arg(line.line_number) + shown_line(document.text_of(line));
            case Qt::ForegroundRole: return QColor(Qt::black);
            case key_role: return qt_text(line_node_key(document, line));
            case tag_role: return qt_text(line_node_tag(document, line));
            default: return {};
        }
    }
    return {};
}

}  // namespace dravik
