// The table wizard ("Insert Table"): size, width, border and colours of the main table, one of
// fourteen styles with its own settings, a live preview, and on OK the style's markup in place of
// the editor's selection.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/ui/customize_form.h"
#include "tables/table_styles.h"
#include "tables/table_wizard_settings.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dravik {

class common_file_dialog;
class dialog_preview;
class editor;
class prompts;
struct hand_over_values;

struct table_wizard_services {
    std::string program_folder;      // ends with "/"
    std::string document_filename;   // the shown document's FILENAME
    hand_over_values& hand_over;
    prompts& asker;
    common_file_dialog& editdialog;
    dialog_look look;
    editor& text_editor;
    std::function<void(std::size_t first, std::size_t last)> set_color_syntax_range;
    // The colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
    // A registered image picker answering the chosen address, nothing on cancel; when null, the
    // picture button asks for an image file.
    std::function<std::optional<std::string>()> image_picker;
    image_table_styles image_styles;
};

class tableins : public QDialog {
    Q_OBJECT
public:
    tableins(table_wizard_services services, QWidget* parent = nullptr);
    ~tableins() override;

    // Builds the chosen style's markup from the controls and shows it in the preview.
    void show_table_preview();

    const std::vector<std::string>& created_files() const { return created_files_; }
    const std::string& last_preview_page() const { return last_preview_page_; }
    const std::string& gradient_image_path() const { return gradient_image_path_; }
    dialog_preview& preview() const { return *wbtable_; }

    void done(int result) override;

private:
    struct text_binding {
        std::string* value;
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };
    struct flag_binding {
        bool* value;
        QAbstractButton* box;
    };
    struct colour_pair {
        QLineEdit* field;
        QPushButton* button;
        std::uint32_t* face;  // the button colour a writer reads, when one does
    };

    // Building the controls (tableins_pages.cpp).
    void build_basic_tab(QWidget& page);
    void build_colors_tab(QWidget& page);
    void build_style_tab(QWidget& page);
    QLineEdit* text_field(QGridLayout& grid, int row, int column, const char* name, std::string& value);
    QComboBox* combo(QGridLayout& grid, int row, int column, const char* name, std::string& value, const QStringList& items);
    QCheckBox* check(QGridLayout& grid, int row, int column, const char* name, const char* caption, bool& value);
    QRadioButton* option(QGridLayout& grid, int row, int column, const char* name, const char* caption, bool checked);
    colour_pair colour(QGridLayout& grid, int row, int column, const char* label, const char* field_name,
                       const char* button_name, std::string& value, std::uint32_t* face = nullptr);
    void folder(QGridLayout& grid, int row, const char* field_name, const char* button_name, std::string& value);
    QWidget* style_frame(const char* name, const char* caption);
    QLabel* note(QGridLayout& grid, int row, const char* text);

    // Behaviour (tableins.cpp).
    void read_settings();
    void write_back(const table_markup& markup);
    void preview_if_ticked();
    void request_refresh();
    void run_preview();
    table_markup image_style_markup(const std::string& style, const std::string& folder, const std::string& document);
    void gradient_save_gifs(const std::string& folder);
    std::optional<table_markup> place_style_images(const std::string& style, std::string& folder);
    void choose_style();
    void choose_colour(const colour_pair& pair);
    void choose_folder(QLineEdit& box);
    void choose_picture();
    void ok();
    void cancel();

    table_wizard_services services_;
    table_wizard_settings settings_;
    std::vector<text_binding> texts_;
    std::vector<flag_binding> flags_;

    QTabWidget* tabtable_ = nullptr;
    QCheckBox* chkpreview_ = nullptr;
    QListWidget* lst_style_ = nullptr;
    std::vector<std::pair<std::string, QWidget*>> style_frames_;
    QLabel* lblgradhh_ = nullptr;
    QRadioButton* optgrad_vertical_ = nullptr;
    std::vector<QRadioButton*> optttabalign_;
    dialog_preview* wbtable_ = nullptr;

    std::vector<std::string> created_files_;
    std::string last_preview_page_;
    std::string gradient_image_path_;
    std::string previewed_style_;  // the style the preview shows
    unsigned page_number_ = 0;
    bool holding_ = false;  // a refresh runs or is held; further requests run once after it
    bool again_ = false;
    bool closing_ = false;
    bool swap_text_refreshed_ = false;
};

}  // namespace dravik
