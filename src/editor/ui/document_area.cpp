#include "editor/ui/document_area.h"

#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "editor/document_commands.h"
#include "editor/go_to_line.h"
#include "editor/undo_commands.h"
#include "editor/ui/document_tab_bar.h"
#include "editor/ui/kept_byte_marks.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/ui/code_editor.h"
#include "shared/kept_bytes.h"

namespace dravik {

document_area::document_area(QWidget* parent, menu_bars& bars, dravik::prompts& prompts, std::string program_folder,
                             command_registry& commands)
    : QWidget(parent),
      editor_(new code_editor(this)),
      tabs_(new document_tab_bar(this)),
      gutter_(new line_number_gutter(*editor_, this)) {
    editor_->setObjectName(QStringLiteral("editbox"));
    tabs_->name_after_shown_tab(*editor_);
    mark_kept_bytes(*editor_);
    // A page writes raw only the kept bytes it read, where it read them: whatever comes in by
    // typing, pasting, a command or a screen reader brings none.
    editor_->set_insertion_filter(kept_bytes_of_elsewhere_as_characters);

    document_hooks hooks;
    hooks.set_editing_controls = [this](bool on) {
        editor_->setVisible(on);
        gutter_->setVisible(on);
    };
    hooks.drawnumbers = [this] { gutter_->drawnumbers(); };
    connect(gutter_, &line_number_gutter::width_changed, this, [this] { lay_out(); });
    documents_ = std::make_unique<open_documents>(
        document_services{*editor_, *tabs_, bars, prompts, std::move(program_folder)}, std::move(hooks));
    gutter_->set_bookmark_source([this]() -> const std::vector<std::int32_t>* {
        const clscodewindow* shown = documents_->shown_document();
        return shown ? &shown->bookmarks : nullptr;
    });
    // A click is an event: what goes wrong in the switch is told, never thrown out of it.
    tabs_->set_switch_handler([this, &prompts](int tab) {
        try {
            documents_->ebtab_TabClick(tab);
        } catch (const std::exception& error) {
            prompts.show(error.what());
        }
        editor_->setFocus();
    });
    register_document_commands(commands, *documents_);
    register_undo_commands(commands, *documents_);
    go_to_line_hooks go_to_line;
    go_to_line.show_editor = [this] { bring_editor_forward(); };
    go_to_line.drawnumbers = [this] { gutter_->drawnumbers(); };
    register_go_to_line_command(commands, *editor_, prompts, std::move(go_to_line));
}

void document_area::bring_editor_forward() {
    window()->show();
    window()->raise();
    window()->activateWindow();
    editor_->show();
    editor_->raise();
    editor_->setFocus();
}

void document_area::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!placed_) lay_out();
}

// Until the views place them, the gutter stands left of the editor and the tabs below it.
void document_area::lay_out() {
    const int gutter_width = gutter_->sizeHint().width();
    if (placed_) {
        // Only an editor and tabs that start where the gutter ends (give or take the pixel the
        // design's rounding leaves) make room for a wider one.
        const int extra = std::max(0, gutter_width - placed_gutter_.width());
        const int gutter_end = placed_gutter_.left() + placed_gutter_.width();
        const auto pushed = [gutter_end, extra](QRect part) {
            if (extra > 0 && std::abs(part.left() - gutter_end) <= 2) part.setLeft(std::max(part.left(), gutter_end + extra));
            return part;
        };
        gutter_->setGeometry(placed_gutter_.adjusted(0, 0, extra, 0));
        editor_->setGeometry(pushed(placed_editor_));
        tabs_->setGeometry(pushed(placed_tabs_));
        return;
    }
    const int tabs_height = tabs_->sizeHint().height();
    const int editor_height = std::max(0, height() - tabs_height);
    gutter_->setGeometry(0, 0, gutter_width, editor_height);
    editor_->setGeometry(gutter_width, 0, std::max(0, width() - gutter_width), editor_height);
    tabs_->setGeometry(gutter_width, editor_height, std::max(0, width() - gutter_width), tabs_height);
}

void document_area::place(const QRect& gutter, const QRect& editor, const QRect& tabs) {
    placed_ = true;
    const QRect all = gutter.united(editor).united(tabs);
    setGeometry(all);
    placed_gutter_ = gutter.translated(-all.topLeft());
    placed_editor_ = editor.translated(-all.topLeft());
    placed_tabs_ = tabs.translated(-all.topLeft());
    lay_out();
}

// The widgets go first: their last events must not reach documents already gone.
document_area::~document_area() {
    delete gutter_;
    delete tabs_;
    delete editor_;
}

}  // namespace dravik
