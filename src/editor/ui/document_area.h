// The editing area of the main window: the code editor that shows the open documents, the
// line-number gutter left of it, their tab strip below it, and the open documents themselves with
// their File and Edit commands.
#pragma once

#include <QRect>
#include <QWidget>

#include <memory>
#include <string>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shell/command_registry.h"
#include "shell/menu_bars.h"

namespace dravik {

class code_editor;
class document_tab_bar;
class line_number_gutter;

class document_area : public QWidget {
    Q_OBJECT
public:
    // Registers the document, undo and Go to Line commands in `commands`. No document is open until
    // start-up calls new_untitled_document.
    document_area(QWidget* parent, menu_bars& bars, dravik::prompts& prompts, std::string program_folder,
                  command_registry& commands);
    ~document_area() override;

    code_editor& editor() const { return *editor_; }
    document_tab_bar& tabs() const { return *tabs_; }
    line_number_gutter& gutter() const { return *gutter_; }
    open_documents& documents() const { return *documents_; }
    // Brings the main window to the front with the editor shown and focused.
    void bring_editor_forward();

    // Places the gutter, the editor and the document tabs, each given in the parent's coordinates;
    // the area spans the three. A gutter that needs more room (five-digit line numbers) takes it
    // from the editor and the tabs beside it.
    void place(const QRect& gutter, const QRect& editor, const QRect& tabs);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lay_out();

    code_editor* editor_;
    document_tab_bar* tabs_;
    line_number_gutter* gutter_;
    std::unique_ptr<open_documents> documents_;
    bool placed_ = false;
    // What the views gave, in the area's coordinates.
    QRect placed_gutter_;
    QRect placed_editor_;
    QRect placed_tabs_;
};

}  // namespace dravik
