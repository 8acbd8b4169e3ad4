// The property panel `proptab` below the side panel: 41 rows of label and value cell on a
// scrolled surface, filled for the tag at the caret, writing an edited value back into that tag.
#pragma once

#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor_switches.h"
#include "inspector/followed_tag.h"
#include "inspector/inspector_state.h"
#include "inspector/property_rows.h"
#include "platform/editor.h"
#include "platform/prompts.h"
#include "shared/attribute_parsing.h"
#include "shared/text_difference.h"
#include "shell/screen_scaling.h"
#include "shell/ui/picture_lookup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace dravik {

struct property_panel_services {
    editor& text;
    const tag_dictionary& dictionary;
    tag_attribute_lists& lists;
    editor_switches& switches;
    inspector_state& state;
    prompts& asker;
    picture_lookup pictures;
    // The chosen HTML file's path, "" on Cancel.
    std::function<std::string()> choose_file;
    // The chosen colour as "#RRGGBB", "" on Cancel.
    std::function<std::string()> choose_colour;
    // The shown document's file name, "" for none.
    std::function<std::string()> document_filename;
    // A write-back changed the text: one undo step with this caption.
    std::function<void(text_change change, const std::string& caption)> record_change;
};

class property_panel : public QTabWidget {
    Q_OBJECT
public:
    property_panel(QWidget* parent, property_panel_services services);
    ~property_panel() override;

    // Fills the rows for the tag at the switches' property_tag_position; a failure is told as
    // "ERROR FILL PROP". Moves no caret, selection or focus.
    void fill_properties_panel();
    void cmd_refresh_prop_panel_Click();
    // Another document is in the editor: no row is shown until a tag of the new one is chosen.
    void empty();
    // From now on the panel neither fills nor writes: the editor it serves is going away.
    void detach_from_text() { detached_ = true; }

    // Puts back the panel's own colours and hidden buttons after the dialog look went over the
    // whole window, which paints labels and shows every push button.
    void restore_look();

    // Takes its place and that of its window and scroll bar from the scaled layout.
    void place(const main_window_layout& places);

    const property_panel_model& model() const { return model_; }
    QLabel& proplbl(int r) const { return *rows_.at(static_cast<std::size_t>(r)).label; }
    QLineEdit& proptxt(int r) const { return *rows_.at(static_cast<std::size_t>(r)).text; }
    QComboBox& propcmb(int r) const { return *rows_.at(static_cast<std::size_t>(r)).list; }
    QPushButton& prop_cmd(int r) const { return *rows_.at(static_cast<std::size_t>(r)).chooser; }
    QScrollBar& vscrollprop() const { return *vscrollprop_; }
    QWidget& picprop() const { return *picprop_; }
    QWidget& frmpicprop() const { return *frmpicprop_; }
    QPushButton& cmd_refresh_prop_panel() const { return *refresh_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct row_controls {
        QLabel* label = nullptr;
        QLineEdit* text = nullptr;
        QComboBox* list = nullptr;
        QPushButton* chooser = nullptr;
        // The list cell shows the panel colour after a fill until it has had the focus once.
        bool list_focused_since_fill = false;
    };
    // A row's value cell: the row and whether it is the list cell.
    struct cell {
        int row = -1;
        bool list = false;
        bool operator==(const cell&) const = default;
    };

    void build_rows();
    // Follows the tag the rows were just filled from, read at `position`, through later edits.
    void follow_filled_tag(std::int32_t position);
    void show_model();
    void show_row(int r, const property_row& row, const property_row& before);
    void focus_moved(QWidget* old, QWidget* now);
    std::optional<cell> cell_of(const QWidget* widget) const;
    QWidget& cell_widget(const cell& c) const;
    std::string cell_text(const cell& c) const;
    void paint_focused(const cell& c);
    void paint_at_rest(const cell& c);
    void write_back(const cell& c);
    // The tag of the fill cannot be found any more: says so and shows the page's value again.
    void refuse_lost_tag(const cell& c);
    void tell(const std::string& message);
    void go_to_row(const cell& from, int key_code, int shift);
    void choose(int r);
    void scroll_to(int value);
    int visible_height() const;

    property_panel_services services_;
    property_panel_model model_;
    // What the widgets show, so a fill touches only the controls that change.
    property_panel_model shown_;
    bool shown_once_ = false;
    bool detached_ = false;
    // Shared with the editor's edit listener, which may outlive the panel.
    std::shared_ptr<followed_tag> followed_ = std::make_shared<followed_tag>();
    std::shared_ptr<bool> writing_ = std::make_shared<bool>(false);
    // A message box takes the focus from the cell it speaks about; that is not leaving the cell.
    bool telling_ = false;
    std::array<row_controls, property_row_count> rows_;
    QWidget* frmpicprop_;
    QWidget* picprop_;
    QScrollBar* vscrollprop_;
    QPushButton* refresh_;
};

}  // namespace dravik
