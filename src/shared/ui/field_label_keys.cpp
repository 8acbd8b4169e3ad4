#include "shared/ui/field_label_keys.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace dravik {

namespace {

// Alt with a letter or digit is a key every keyboard layout can type.
bool can_be_key(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

bool starts_word(const QString& text, qsizetype at) { return at == 0 || !text[at - 1].isLetterOrNumber(); }

// Where in `shown` the key goes: the first free word start, else the first free letter or
// digit; -1 when every one is taken.
qsizetype free_key_at(const QString& shown, const QSet<QChar>& taken) {
    for (const bool word_starts_only : {true, false})
        for (qsizetype at = 0; at < shown.size(); ++at)
            if (can_be_key(shown[at]) && (!word_starts_only || starts_word(shown, at)) &&
                !taken.contains(shown[at].toLower()))
                return at;
    return -1;
}

// `shown` as a caption: every "&" doubled so it stays a character, and the key at `key_at` marked.
QString with_key(const QString& shown, qsizetype key_at) {
    QString caption;
    caption.reserve(shown.size() + 4);
    for (qsizetype at = 0; at < shown.size(); ++at) {
        if (at == key_at) caption += QLatin1Char('&');
        caption += shown[at];
        if (shown[at] == QLatin1Char('&')) caption += QLatin1Char('&');
    }
    return caption;
}

// A label whose text is a caption that names a field: plain text, not a value to copy, and not
// hidden by its window.
bool names_a_field(const QLabel& label) {
    if (!label.buddy() || label.isHidden() || label.text().isEmpty()) return false;
    if (label.textInteractionFlags() & Qt::TextSelectableByMouse) return false;
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// Where a widget stands as one of several pages that take turns in one place: the pages of a
// stacked widget (a tab control's pages are one), or the widgets a window lays out in one cell
// of a grid and shows one at a time.
struct page_place {
    const QObject* place;  // the stacked widget, or the grid
    int cell;              // in a grid: the cell, counted along the rows; else -1
    const QWidget* page;
};
using page_chain = std::vector<page_place>;

// The cell of `widget` in `grid` when another widget shares it, else -1.
int shared_cell(const QGridLayout& grid, const QWidget& widget) {
    const int index = grid.indexOf(&widget);
    if (index < 0) return -1;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid.getItemPosition(index, &row, &column, &rows, &columns);
    for (int other = 0; other < grid.count(); ++other) {
        int other_row = 0, other_column = 0;
        grid.getItemPosition(other, &other_row, &other_column, &rows, &columns);
        if (other != index && other_row == row && other_column == column && grid.itemAt(other)->widget())
            return row * grid.columnCount() + column;
    }
    return -1;
}

// Every such place that holds `widget`, from the widget out to the window.
page_chain pages_of(const QWidget& widget, const QWidget& window) {
    page_chain pages;
    for (const QWidget* at = &widget; at != &window && at->parentWidget(); at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        if (qobject_cast<const QStackedWidget*>(parent)) pages.push_back({parent, -1, at});
        if (const auto* grid = qobject_cast<const QGridLayout*>(parent->layout()))
            if (const int cell = shared_cell(*grid, *at); cell >= 0) pages.push_back({grid, cell, at});
    }
    return pages;
}

// Whether two widgets can be shown at once: no place holds them on different pages. A key works
// only while its caption is shown, so captions that never are may share one.
bool shown_together(const page_chain& a, const page_chain& b) {
    for (const page_place& one : a)
        for (const page_place& other : b)
            if (one.place == other.place && one.cell == other.cell && one.page != other.page) return false;
    return true;
}

}  // namespace

QString caption_shown(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const bool marks = caption[at] == QLatin1Char('&') && at + 1 < caption.size();
        if (marks && caption[at + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++at;
        } else if (!marks || !can_be_key(caption[at + 1])) {
            shown += caption[at];
        }
    }
    return shown;
}

QChar caption_key(const QString& caption) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&')) continue;
        if (caption[at + 1] == QLatin1Char('&')) {
            ++at;
            continue;
        }
        if (can_be_key(caption[at + 1])) return caption[at + 1].toLower();
    }
    return {};
}

void give_field_labels_keys(QWidget& window) {
    // The keys in use, each with the pages its caption stands on.
    std::vector<std::pair<QChar, page_chain>> taken;
    const auto take = [&taken, &window](const QString& caption, const QWidget& owner) {
        if (const QChar key = caption_key(caption); !key.isNull()) taken.emplace_back(key, pages_of(owner, window));
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) take(button->text(), *button);
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) take(box->title(), *box);
    for (const QTabBar* bar : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < bar->count(); ++tab) take(bar->tabText(tab), *bar);
    std::vector<QLabel*> keyless;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!names_a_field(*label)) continue;
        if (caption_key(label->text()).isNull())
            keyless.push_back(label);
        else
            take(label->text(), *label);
    }
    // A short caption has few letters to choose from: it chooses first, and a long one still
    // finds a letter of its own after it.
    const auto choices = [](const QLabel* label) {
        QSet<QChar> letters;
        for (const QChar c : caption_shown(label->text()))
            if (can_be_key(c)) letters.insert(c.toLower());
        return letters.size();
    };
    std::stable_sort(keyless.begin(), keyless.end(),
                     [&choices](const QLabel* a, const QLabel* b) { return choices(a) < choices(b); });
    for (QLabel* label : keyless) {
        const page_chain pages = pages_of(*label, window);
        QSet<QChar> in_reach;
        for (const auto& [key, their_pages] : taken)
            if (shown_together(pages, their_pages)) in_reach.insert(key);
        const QString shown = caption_shown(label->text());
        const qsizetype key_at = free_key_at(shown, in_reach);
        if (key_at >= 0) taken.emplace_back(shown[key_at].toLower(), pages);
        if (const QString caption = with_key(shown, key_at); caption != label->text()) label->setText(caption);
    }
}

}  // namespace dravik
