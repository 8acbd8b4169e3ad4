#include "tables/ui/tableins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/editor.h"
#include "platform/prompts.h"
#include "shared/document_paths.h"
#include "shared/file_pickers.h"
#include "shared/generated_copy.h"
#include "shared/hand_over_values.h"
#include "shared/table_rows.h"
#include "shared/ui/dialog_preview.h"
#include "tables/gradient_heading.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"
#include "tables/table_images.h"
#include "tables/table_wizard_checks.h"
#include "shared/ui/colour_swatch.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

bool read_only(const fs::path& file) {
    std::error_code error;
    const fs::perms perms = fs::status(file, error).permissions();
    return !error && (perms & fs::perms::owner_write) == fs::perms::none;
}

// Cancel leaves a read-only file alone; the preview removes it as well.
void delete_file(const std::string& path, bool even_read_only) {
    std::error_code error;
    if (path.empty() || (!even_read_only && read_only(path))) return;
    fs::remove(path, error);
}

std::string refusal_page() { return std::string("<p>") + table_too_large_message + "</p>"; }

}  // namespace

tableins::tableins(table_wizard_services services, QWidget* parent) : QDialog(parent), services_(std::move(services)) {
    setObjectName("tableins");
    setWindowTitle(QStringLiteral("Insert Table"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(788, 551);  // 11820 x 8265 twips
    // The places are those of a small dialog font; a larger one would clip the labels.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // Load step 1: the image styles' folders start at the document's own folder.
    const std::string folder = get_document_directory(services_.document_filename);
    for (std::string* box : {&settings_.txtdoth_imgdir, &settings_.txtgrad_imgdir, &settings_.txtroundbodir, &settings_.txtttabimgdir})
        *box = folder;

    tabtable_ = new QTabWidget(this);
    tabtable_->setObjectName("tabtable");
    tabtable_->setGeometry(8, 8, 641, 281);  // 9615 x 4215 twips
    auto* basic = new QWidget;
    auto* colors = new QWidget;
    auto* style = new QWidget;
    tabtable_->addTab(basic, QStringLiteral("Basic"));
    tabtable_->addTab(colors, QStringLiteral("Colors"));
    tabtable_->addTab(style, QStringLiteral("Style"));
    build_basic_tab(*basic);
    build_colors_tab(*colors);
    build_style_tab(*style);

    auto* cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName("cmdok");
    cmdok->setGeometry(664, 30, 112, 28);
    auto* cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName("cmdcancel");
    cmdcancel->setGeometry(664, 64, 112, 28);
    chkpreview_ = new QCheckBox(QStringLiteral("Preview:"), this);
    chkpreview_->setObjectName("chkpreview");
    chkpreview_->setChecked(settings_.chkpreview);
    chkpreview_->setGeometry(12, 296, 100, 22);
    flags_.push_back({&settings_.chkpreview, chkpreview_});
    auto* cmdrefreshprev = new QPushButton(QStringLiteral("Refresh Preview"), this);
    cmdrefreshprev->setObjectName("cmdrefreshprev");
    cmdrefreshprev->setGeometry(120, 294, 140, 26);
    wbtable_ = new dialog_preview(this);
    wbtable_->setObjectName("wbtable");
    wbtable_->setGeometry(8, 326, 625, 209);  // 9375 x 3135 twips

    connect(cmdok, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmdrefreshprev, &QPushButton::clicked, this, [this] { request_refresh(); });
    // A click on the item already chosen chooses it again; the second run of a choice changes nothing.
    connect(lst_style_, &QListWidget::currentRowChanged, this, [this] { choose_style(); });
    connect(lst_style_, &QListWidget::itemClicked, this, [this] { choose_style(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    customize_form(*this, services_.look);
    lst_style_->setCurrentRow(0);
    if (chkpreview_->isChecked()) show_table_preview();
}

tableins::~tableins() = default;

void tableins::read_settings() {
    for (const text_binding& text : texts_) *text.value = text.read();
    for (const flag_binding& flag : flags_) *flag.value = flag.box->isChecked();
    for (std::size_t i = 0; i < optttabalign_.size(); ++i)
        if (optttabalign_[i]->isChecked()) settings_.optttabalign = static_cast<int>(i);
}

// The fields a writer changed show their new text; their change handling runs as the user's would.
void tableins::write_back(const table_markup& markup) {
    for (const std::string* changed : markup.changed)
        for (const text_binding& text : texts_)
            if (text.value == changed) text.write(*changed);
}

void tableins::preview_if_ticked() {
    if (chkpreview_ && chkpreview_->isChecked()) request_refresh();
}

// A refresh asked for while one runs (a field the writer filled in) runs once after it, never
// inside it; the round limit only guards against writers that never settle.
void tableins::request_refresh() {
    if (closing_) return;
    if (holding_) {
        again_ = true;
        return;
    }
    holding_ = true;
    again_ = true;
    for (int round = 0; again_ && round < 4; ++round) {
        again_ = false;
        run_preview();
    }
    holding_ = false;
    again_ = false;
    previewed_style_ = lst_style_->currentItem() ? lst_style_->currentItem()->text().toStdString() : "";
}

void tableins::show_table_preview() { request_refresh(); }

void tableins::run_preview() {
    delete_file(last_preview_page_, true);
    for (const std::string& file : created_files_) delete_file(file, true);
    created_files_.clear();
    const std::string scratch = table_scratch_folder(services_.program_folder);
    std::error_code error;
    fs::create_directories(scratch, error);

    read_settings();
    const std::string style = lst_style_->currentItem() ? lst_style_->currentItem()->text().toStdString() : "";
    table_markup markup;
    if (style == "None") {
        markup = calculate_main_table_html(settings_);
        wbtable_->show_text(markup.refused ? refusal_page() : markup_to_preview(markup.html));
        write_back(markup);
        return;
    }
    if (std::string* folder = image_folder_field(settings_, style)) {
        // The images go to the scratch folder; the box keeps the user's folder.
        const std::string users_folder = *folder;
        *folder = scratch;
        try {
            markup = image_style_markup(style, scratch, scratch + scratch_document_name);
        } catch (const std::exception&) {
            markup = {};
        }
        *folder = users_folder;
    } else if (std::optional<table_markup> made = style_markup(style, settings_)) {
        markup = std::move(*made);
    }

    std::string page;
    do {
        page = preview_page_name(scratch, ++page_number_);
    } while (fs::exists(page, error));
    std::ofstream(page, std::ios::binary | std::ios::trunc)
        << (markup.refused ? refusal_page() : markup_to_preview(markup.html)) << "\r\n";
    wbtable_->show_file(page);
    last_preview_page_ = page;
    write_back(markup);
}

// The image style's files written into `folder` and its markup addressed from `document`.
table_markup tableins::image_style_markup(const std::string& style, const std::string& folder, const std::string& document) {
    if (style == "Gradient Heading Table") {
        gradient_save_gifs(folder);
        return calculate_gradient_heading_html(settings_, gradient_image_path_, document);
    }
    const auto found = services_.image_styles.find(style);
    if (found == services_.image_styles.end()) throw std::runtime_error("\"" + style + "\" tables are not available yet.");
    found->second->save_images(settings_, folder, created_files_);
    return found->second->markup(settings_, document);
}

// The strip is drawn while the preview shows the plain table: "None" is chosen and previewed first,
// which removes what earlier previews wrote, and the gradient is chosen again afterwards, also when
// the drawing fails. A heading size that cannot be drawn is refused before any of it.
void tableins::gradient_save_gifs(const std::string& folder) {
    if (!gradient_heading_size(settings_.txtgrad_headh)) throw table_image_error(gradient_heading_size_message);
    const int chosen = lst_style_->currentRow();
    lst_style_->setCurrentRow(0);
    run_preview();
    try {
        gradient_image_path_ = write_gradient_image(settings_, folder, created_files_);
    } catch (...) {
        lst_style_->setCurrentRow(chosen);
        throw;
    }
    lst_style_->setCurrentRow(chosen);
}

void tableins::choose_style() {
    // The gradient's own switch to "None" and back, made while a refresh runs, leaves the frames
    // as they are: hiding the one being typed in would take the keyboard focus from its field.
    if (tabtable_->currentIndex() != 2 || holding_) return;
    for (const auto& [name, frame] : style_frames_) frame->hide();
    const std::string style = lst_style_->currentItem() ? lst_style_->currentItem()->text().toStdString() : "";
    const char* frame_names[] = {nullptr,      "frtrounded", "frtabtable",     "frgradh",  "frbolesstr",
                                 "frdothead",  "frthinb",    "frinthinb",      "frthinb_line", "frtart",
                                 "frart2",     "frtpicturefr", "friectbo",     "frstripes"};
    const int row = lst_style_->currentRow();
    // The three fields refresh nothing each: the choice refreshes once at its end.
    const auto set_zero = [this] {
        holding_ = true;
        for (QLineEdit* field : {findChild<QLineEdit*>("Text1_5_text"), findChild<QLineEdit*>("Text1_4_text"),
                                 findChild<QLineEdit*>("Text1_6_text")})
            field->setText(QStringLiteral("0"));
    };
    if (style == "Borderless - Colored Top Row") set_zero();
    if (style == "Gradient Heading Table")
        lblgradhh_->setText(optgrad_vertical_->isChecked() ? "Heading Height (in Pixels)" : "Heading Width (in Pixels)");
    if (row > 0 && row < static_cast<int>(std::size(frame_names)))
        for (const auto& [name, frame] : style_frames_)
            if (name == frame_names[row]) frame->show();
    if (style == "Thin border with line between rows") set_zero();
    holding_ = false;
    // The preview shows the style chosen. A click reports a new row and then the click: the
    // second, like a click on the style shown, changes nothing to refresh.
    const bool refresh = again_ || style != previewed_style_;
    again_ = false;
    if (refresh) preview_if_ticked();
}

void tableins::choose_colour(const colour_pair& pair) {
    if (!services_.choose_colour || !services_.choose_colour()) return;
    pair.field->setText(QString::fromStdString(services_.hand_over.chosen_color_text));
    if (pair.face) *pair.face = services_.hand_over.chosen_color_value;
    paint_colour_swatch(*pair.button, services_.hand_over.chosen_color_value);
}

void tableins::choose_folder(QLineEdit& box) {
    const std::string chosen = browse_for_folder(services_.asker);
    if (!chosen.empty()) box.setText(QString::fromStdString(chosen));
}

void tableins::choose_picture() {
    std::optional<std::string> address;
    if (services_.image_picker) {
        address = services_.image_picker();
    } else if (const std::string path = browse_image_file(services_.editdialog); !path.empty()) {
        address = calculate_link_path(services_.document_filename, path, true);
    }
    if (address) findChild<QLineEdit*>("txttpicfr_image")->setText(QString::fromStdString(*address));
}

void tableins::ok() {
    read_settings();
    const std::string style = lst_style_->currentItem() ? lst_style_->currentItem()->text().toStdString() : "";
    if (const std::string problem = table_wizard_problem(settings_, style); !problem.empty()) {
        services_.asker.show(problem, message_icon::warning);
        return;
    }
    table_markup markup;
    closing_ = true;  // what the writers fill in refreshes no preview any more
    if (std::string* folder = image_folder_field(settings_, style)) {
        if (folder->empty()) {
            services_.asker.show(image_folder_message);
            closing_ = false;
            return;
        }
        try {
            std::optional<table_markup> placed = place_style_images(style, *folder);
            if (!placed) {
                closing_ = false;
                return;
            }
            markup = std::move(*placed);
        } catch (const std::exception& error) {
            services_.asker.show(error.what(), message_icon::warning);
            closing_ = false;
            return;
        }
    } else if (std::optional<table_markup> made = style_markup(style, settings_)) {
        markup = std::move(*made);
    }
    write_back(markup);
    if (markup.refused) {
        services_.asker.show(table_too_large_message, message_icon::warning);
        closing_ = false;
        return;
    }
    editor& text = services_.text_editor;
    const text_range chosen = text.selection();
    const std::string inserted = on_own_lines(markup_to_insert(style, markup.html), text.text(), chosen.start, chosen.end());
    services_.hand_over.last_inserted_text = inserted;
    text.replace_selection(inserted);
    const std::size_t caret = text.selection().start;
    services_.set_color_syntax_range(caret - inserted.size(), caret);
    accept();
}

// The style's images are drawn into a folder of the program's own first, so that a drawing that
// fails writes nothing into the user's folder; they are then moved there. A file of the same name
// there may be the user's own: it is replaced only when the user says so, and only files that were
// not there before count as this run's, for Cancel to remove. Nothing when the user keeps them.
std::optional<table_markup> tableins::place_style_images(const std::string& style, std::string& folder) {
    const std::string users_folder = folder;
    const fs::path staging = fs::path(table_scratch_folder(services_.program_folder)) / "staged";
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    const auto clear_staging = [&] { fs::remove_all(staging, error); };
    folder = staging.string() + "/";
    try {
        image_style_markup(style, folder, services_.document_filename);
    } catch (...) {
        folder = users_folder;
        clear_staging();
        throw;
    }
    folder = users_folder;
    std::erase_if(created_files_, [&](const std::string& file) { return file.starts_with(staging.string()); });
    std::vector<fs::path> drawn;
    for (const fs::directory_entry& entry : fs::directory_iterator(staging, error)) drawn.push_back(entry.path());
    std::sort(drawn.begin(), drawn.end());
    std::string taken;
    // A link of that name counts as the user's file, even one whose target is gone.
    const auto in_the_way = [&](const std::string& target) { return fs::exists(fs::symlink_status(target, error)); };
    for (const fs::path& file : drawn)
        if (in_the_way(table_image_path(users_folder, file.filename().string())))
            taken += (taken.empty() ? "" : ", ") + file.filename().string();
    if (!taken.empty() &&
        services_.asker.message_box("The folder " + users_folder + " already holds " + taken + ". Replace them?",
                                    message_buttons::yes_no_default_no, message_icon::question) != message_answer::yes) {
        clear_staging();
        return std::nullopt;
    }
    std::vector<std::string> placed;
    for (const fs::path& file : drawn) {
        const std::string target = table_image_path(users_folder, file.filename().string());
        const bool new_file = !in_the_way(target);
        // Copied, not renamed: the user's folder may lie on another file system.
        if (const std::string failed = copy_generated_file(file.string(), target); !failed.empty()) {
            for (const std::string& done : placed) delete_file(done, false);
            clear_staging();
            throw table_image_error("Cannot write " + target + ": " + failed);
        }
        if (new_file) placed.push_back(target);
    }
    clear_staging();
    created_files_.insert(created_files_.end(), placed.begin(), placed.end());
    if (style == "Gradient Heading Table") {
        gradient_image_path_ = table_image_path(users_folder, fs::path(gradient_image_path_).filename().string());
        return calculate_gradient_heading_html(settings_, gradient_image_path_, services_.document_filename);
    }
    return services_.image_styles.find(style)->second->markup(settings_, services_.document_filename);
}

void tableins::cancel() {
    for (const std::string& file : created_files_) delete_file(file, false);
    created_files_.clear();
    delete_file(last_preview_page_, false);
    gradient_image_path_.clear();
    reject();
}

// Every close, the close box's too, forgets the files without deleting them.
void tableins::done(int result) {
    closing_ = true;
    created_files_.clear();
    last_preview_page_.clear();
    gradient_image_path_.clear();
    QDialog::done(result);
}

}  // namespace dravik
