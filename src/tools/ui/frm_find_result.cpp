#include "tools/ui/frm_find_result.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <memory>

#include "shared/text_files.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/escape_cancels.h"
#include "tools/listed_replacement.h"
#include "platform/ui/plain_text.h"

namespace dravik {

frm_find_result::frm_find_result(open_documents& documents, document_finder& finder, prompts& prompts,
                                 const dialog_look& look, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      documents_(documents),
      finder_(finder),
      prompts_(prompts),
      model_(this) {
    setObjectName(QStringLiteral("frm_find_result"));
    setWindowTitle(QStringLiteral("Search Results"));
    setAttribute(Qt::WA_DeleteOnClose);

    tv_res_ = new QTreeView(this);
    tv_res_->setObjectName(QStringLiteral("tv_res"));
    tv_res_->setHeaderHidden(true);
    tv_res_->setUniformRowHeights(true);
    tv_res_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv_res_->setModel(&model_);

    auto* label = plain_text(new QLabel(QStringLiteral("Replace With:"), this));
    label->setObjectName(QStringLiteral("lbl_replace"));
    txt_replace_ = new QPlainTextEdit(this);
    txt_replace_->setObjectName(QStringLiteral("txt_replace"));
    txt_replace_->setTabChangesFocus(true);
    txt_replace_->setFixedHeight(txt_replace_->fontMetrics().lineSpacing() * 3 + 12);
    QPushButton* replace = push_button(this, "cmd_replace", "Replace");
    QPushButton* replace_all = push_button(this, "cmd_replace_all", "Replace All");
    QPushButton* close = push_button(this, "cmd_close", "Close");
    // The box is typed as one line: Enter replaces, as the button beside it does.
    replace->setDefault(true);
    enter_presses_default(*txt_replace_);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(replace);
    buttons->addWidget(replace_all);
    buttons->addWidget(close);
    auto* grid = new QGridLayout(this);
    grid->addWidget(tv_res_, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(txt_replace_, 2, 0);
    grid->addLayout(buttons, 1, 1, 2, 1, Qt::AlignBottom);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    setFixedSize(640, 480);

    customize_form(*this, look);

    // New results, and a Replace All that leaves rows here and there, reset the model.
    connect(&model_, &QAbstractItemModel::modelReset, this, &frm_find_result::expand_all);
    connect(tv_res_, &QTreeView::clicked, this, &frm_find_result::tv_res_NodeClick);
    connect(replace, &QPushButton::clicked, this, &frm_find_result::cmd_replace_Click);
    connect(replace_all, &QPushButton::clicked, this, &frm_find_result::cmd_replace_all_Click);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    escape_cancels(*this);
}

void frm_find_result::show_results(search_results results) { model_.set_results(std::move(results)); }

// The root and the documents: lines hold nothing to expand.
void frm_find_result::expand_all() {
    const QModelIndex root = model_.root_index();
    tv_res_->expand(root);
    for (int document = 0; document < model_.rowCount(root); ++document)
        tv_res_->expand(model_.document_index(static_cast<std::size_t>(document)));
}

std::string frm_find_result::replacement() const {
    // The box holds its lines with LF; the documents hold them with CR LF.
    return with_crlf_line_ends(txt_replace_->toPlainText().toUtf8().toStdString());
}

void frm_find_result::tv_res_NodeClick(const QModelIndex& node) {
    if (model_.kind_of(node) != search_results_model::node_kind::line) return;
    const listed_rows row{model_.document_of(node), model_.line_of(node), 1};
    const result_document& listed = model_.results().documents[row.document];
    if (!finder_.go_to({listed.document, listed.first_match(listed.lines[row.first]).position})) {
        model_.remove_rows({&row, 1});
        return;
    }
    // The main window came to the front; this window stays over it, as an owned tool window does.
    raise();
}

void frm_find_result::cmd_replace_Click() {
    const QModelIndex selected = tv_res_->selectionModel()->hasSelection() ? tv_res_->currentIndex() : QModelIndex();
    if (model_.kind_of(selected) != search_results_model::node_kind::line) {
        prompts_.message_box(no_line_selected_message, message_buttons::ok, message_icon::none);
        return;
    }
    const listed_rows row{model_.document_of(selected), model_.line_of(selected), 1};
    switch (replace_listed_line(documents_, prompts_, model_.results(), row.document, row.first, replacement())) {
        case line_replacement::replaced:
            model_.remove_rows({&row, 1});
            model_.lines_moved();
            break;
        case line_replacement::document_closed: model_.remove_rows({&row, 1}); break;
        case line_replacement::declined: break;
    }
}

void frm_find_result::cmd_replace_all_Click() {
    // A long listing shows its progress after half a second, with Cancel, which replaces nothing.
    // Reading the rows fills the first third of the bar; the change of the text comes after, in
    // one step that takes about twice as long, so the estimate that decides whether the bar shows
    // counts it too. The bar is made at the first report of progress: made before, its own timer
    // showed it empty over a refusal told before any row was read.
    const int rows = static_cast<int>(std::min<std::size_t>(model_.results().line_count, INT_MAX / 3));
    std::unique_ptr<QProgressDialog> progress;
    const std::vector<listed_rows> gone = replace_all_listed(
        documents_, prompts_, model_.results(), replacement(),
        [this, &progress, rows](std::size_t read, std::size_t) {
            if (!progress) {
                progress = std::make_unique<QProgressDialog>(QStringLiteral("Replacing the listed matches…"),
                                                             QStringLiteral("&Cancel"), 0, 3 * rows, this);
                progress->setObjectName(QStringLiteral("replace_all_progress"));
                progress->setWindowTitle(windowTitle());
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setMinimumDuration(500);
                progress->setAutoClose(false);
                progress->setAutoReset(false);
            }
            progress->setValue(static_cast<int>(std::min<std::size_t>(read, static_cast<std::size_t>(rows))));
            return !progress->wasCanceled();
        },
        planned_spans_);
    progress.reset();
    model_.remove_rows(gone);
    model_.lines_moved();
}

}  // namespace dravik
