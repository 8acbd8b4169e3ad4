// The scrollbar part of the Page Properties dialog: seven colour rows, a help picture that
// follows the pointer, and a preview page painted with the colours.
#pragma once

#include <QGroupBox>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/scrollbar_colours.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace dravik {

class dialog_preview;
struct hand_over_values;

struct scrollbar_section_services {
    hand_over_values& hand_over;
    // The colour chooser, shown modally: true when a colour was chosen, left in the hand-over values.
    std::function<bool()> choose_colour;
    // The page background colour box's text, which the preview page takes.
    std::function<std::string()> page_background;
};

class scrollbar_section : public QGroupBox {
    Q_OBJECT
public:
    scrollbar_section(scrollbar_section_services services, QWidget* parent);

    // Loads the preview's blank page, waiting at most `limit`; the section works without it.
    void load_blank_page(std::chrono::milliseconds limit);
    bool custom_scrollbar() const;
    scrollbar_colours colours() const;
    dialog_preview& preview() const { return *wbsb_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose_colour(std::size_t index);
    void colour_changed(std::size_t index);
    void toggle_preview();
    // Writes the colours into the preview page, then gives it the page's background colour.
    void refresh_preview();
    void set_rows_enabled(bool enabled);
    void start_refresh();
    void show_help(std::size_t index);

    scrollbar_section_services services_;
    QCheckBox* chkcustomsb_;
    std::array<QLabel*, scrollbar_colour_count> label19_{};
    std::array<QLineEdit*, scrollbar_colour_count> txtsbcol_{};
    std::array<QPushButton*, scrollbar_colour_count> cmdsbch_{};
    QLabel* imgsbhelp_;
    dialog_preview* wbsb_;
    QStackedLayout* help_or_preview_;
    QPushButton* cmdsbpreview_;
    // One rewrite of the preview at a time; the latest page waits and the ones before it drop.
    bool refreshing_ = false;
    std::optional<std::string> waiting_page_;
};

}  // namespace dravik
