#include "dialogs/ui/special_character.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <chrono>

#include "platform/ui/web_view.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"
#include "shared/text_files.h"
#include "shared/ui/web_view_dialog_keys.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

using namespace std::chrono_literals;

struct character_table {
    const char* caption;
    const char* key;
    const char* file;  // under the program folder
};

constexpr character_table tables[] = {
    {"Trade Symbols", "trade", "configuration/tradechmap.html"},
    {"Special Characters", "special", "configuration/specialchmap.html"},
    {"Symbol Characters", "symbol", "configuration/symbolchmap.html"},
    {"Latin Characters", "latin", "configuration/latinchmap.html"},
};

// A table file on a slow disk must not hold the picker open for ever.
constexpr auto table_load_limit = 5s;

// Moves the selection to the next (step 1) or previous (step -1) row with a character, the first
// when none is selected yet, so that the arrows walk the list and Enter takes the row.
constexpr const char* move_selected_row = R"(
(function (step) {
  var rows = Array.prototype.filter.call(document.querySelectorAll('tr'), function (r) {
    return r.cells.length > 0 && r.cells[0].id;
  });
  if (rows.length === 0) return;
  var selection = window.getSelection();
  var at = -1;
  if (selection && selection.rangeCount > 0) {
    var node = selection.getRangeAt(0).commonAncestorContainer;
    var element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    at = rows.indexOf(element ? element.closest('tr') : null);
  }
  var next = at < 0 ? 0 : Math.max(0, Math.min(rows.length - 1, at + step));
  var range = document.createRange();
  range.selectNodeContents(rows[next].cells[0]);
  selection.removeAllRanges();
  selection.addRange(range);
  rows[next].scrollIntoView({block: 'nearest'});
})(%1)
)";

// The reference of the row holding the selection that the double-click made: "&" and the id of
// the row's first cell; null when the selection is not inside a row with cells, or that cell has
// no id (an answer of "&" alone would only put a stray ampersand in the page).
constexpr const char* reference_of_selected_row = R"(
(function () {
  var selection = window.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  var node = selection.getRangeAt(0).commonAncestorContainer;
  var cell = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
  var row = cell ? cell.parentElement : null;
  if (!row || !row.cells || row.cells.length === 0) return null;
  var id = row.cells[0].id;
  return id ? '&' + id : null;
})()
)";

}  // namespace

special_character::special_character(special_character_services services, QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(std::move(services)),
      tabstrip1_(new QTabBar),
      wbspecial_(new web_view) {
    setObjectName(QStringLiteral("special_character"));
    setWindowTitle(QStringLiteral("Insert special character"));
    tabstrip1_->setObjectName(QStringLiteral("TabStrip1"));
    for (const character_table& table : tables) {
        const int index = tabstrip1_->addTab(QString::fromUtf8(table.caption));
        tabstrip1_->setTabData(index, QString::fromUtf8(table.key));
    }
    wbspecial_->setObjectName(QStringLiteral("wbspecial"));
    wbspecial_->setFixedSize(560, 420);
    auto* hint = plain_text(new QLabel(QStringLiteral("Double-click a row to paste the character")));
    hint->setObjectName(QStringLiteral("Label1"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("cmdclose"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabstrip1_);
    layout->addWidget(wbspecial_);
    layout->addSpacing(8);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(tabstrip1_, &QTabBar::currentChanged, this, &special_character::show_table_of_tab);
    connect(close, &QPushButton::clicked, this, [this] {
        hand_over().last_inserted_text.clear();
        reject();
    });
    connect(wbspecial_, &web_view::page_double_click, this, &special_character::choose_from_selection);
    // The list in the page is walked with the arrows and taken with Enter, as a double-click takes it.
    wbspecial_->setAccessibleName(QStringLiteral("Special characters"));
    hand_dialog_keys_back(*wbspecial_, [this](const QKeyEvent& key) {
        if (key.modifiers() & ~Qt::KeypadModifier) return false;
        if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) {
            wbspecial_->run_script(QString::fromUtf8(move_selected_row).arg(key.key() == Qt::Key_Down ? 1 : -1).toStdString());
            return true;
        }
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            choose_from_selection();
            return true;
        }
        return false;
    });
}

void special_character::load() {
    hand_over().last_inserted_text.clear();
    formvisibility_ = true;
    show_table_of_tab(0);
}

void special_character::done(int result) {
    formvisibility_ = false;
    insert_dialog_frame::done(result);
}

void special_character::show_table_of_tab(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(tables))) return;
    load_character_map(add_trailing_backslash(services_.program_folder) + tables[index].file);
}

void special_character::load_character_map(const std::string& path) {
    // Reading it first gives an unreadable table its warning; the browser then reads the file
    // itself, so that it keeps the encoding the file declares.
    const std::string text = read_text_file(services_.ui, path);
    const std::string address =
        text.empty() ? std::string("about:blank")
                     : create_url_from_path(path);
    wbspecial_->load_and_wait(address, table_load_limit);
}

void special_character::choose_from_selection() {
    QPointer<special_character> self(this);
    // Asked in the program's own world, out of reach of any script an edited table may carry.
    const auto answer = [self](std::optional<std::string> reference) {
        if (!self || !self->isVisible()) return;
        if (!reference || reference->empty()) {
            self->reject();
            return;
        }
        self->hand_over().last_inserted_text = std::move(*reference);
        self->accept();
    };
    wbspecial_->run_script(reference_of_selected_row, answer);
}

void register_special_character_dialog(dialog_interface& dialogs,
                                       std::function<special_character_services()> services) {
    dialogs.register_dialog("special_character",
                            [services = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
                                return new special_character(services(), owner);
                            });
}

}  // namespace dravik
