/*
 * Builds two pages that only display values. The first reads the live-area settings from a file
 * under the program folder before it makes a control, then puts them into an editable area box and
 * two size boxes; the second lays out a column of speed buttons. Neither page connects a signal or
 * keeps a pointer to its controls, so nothing here answers a change. Both call customize_form once
 * their controls exist.
 */
#include "options/ui/frm_option4.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "options/live_area_page.h"
#include "options/ui/place.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// A size box with its up-down buttons; a text that is no size leaves it empty.
void size_box(const char* caption, const char* name, const std::string& text, float top, QWidget* frame) {
    place(plain_text(new QLabel(QString::fromUtf8(caption), frame)), 240, top + 30, 600, 255);
    auto* box = place(new QSpinBox(frame), 960, top, 900, 285);
    box->setObjectName(QString::fromUtf8(name));
    // The range comes before the check below, which reads the box's own limits. A new QSpinBox
    // ends at 99, so a width of 640 would otherwise be refused and the box left empty.
    box->setRange(0, 32767);
    bool is_number = false;
    // A text that is no number also converts to 0, so is_number is what tells "0" from "abc".
    const int value = QString::fromStdString(text).trimmed().toInt(&is_number);
    if (is_number && value >= box->minimum() && value <= box->maximum())
        box->setValue(value);
    else
        box->clear();
}

}  // namespace

frm_option4::frm_option4(QWidget* parent, const options_page_services& services) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_option4"));
    const std::string path = services.session.program_folder() + misc_configuration_file_name;
    const live_area_page_values values = read_live_area_page(path);

    auto* frame = place(new QGroupBox(QStringLiteral("Live Area"), this), 120, 120, 8175, 6135);
    place(plain_text(new QLabel(QStringLiteral("Default Live Area:"), frame)), 120, 390, 1740, 255);
    auto* areas = place(new QComboBox(frame), 1920, 360, 5955, 315);  // wide enough for the longest name
    areas->setObjectName(QStringLiteral("cmbladefla"));
    areas->setEditable(true);
    for (const std::string& name : live_area_page_names()) areas->addItem(QString::fromStdString(name));
    // The first entry added to an empty box becomes the current one and fills the edit field, so
    // the stored name is set after the entries. As edit text, it shows even when the list has no
    // such name.
    areas->setEditText(QString::fromStdString(values.default_area));
    auto* custom = place(new QGroupBox(QStringLiteral("Custom Live Area"), frame), 360, 840, 2400, 1215);
    size_box("Width", "txtlacustomwidth", values.custom_width, 300, custom);
    size_box("Height", "txtlacustomheight", values.custom_height, 720, custom);

    customize_form(*this, services.look);
    if (!values.error.empty())
        services.ui.show("Could not read the live-area settings from " + path + ": " + values.error);
}

frm_option5::frm_option5(QWidget* parent, const options_page_services& services) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_option5"));
    auto* frame = place(
        new QGroupBox(QStringLiteral("Choose the modem speed for which the transfer time will be shown in the status bar:"),
                      this),
        120, 120, 7695, 5415);
    frame->setObjectName(QStringLiteral("Frame1"));
    float top = 480;
    int index = 0;
    for (const char* speed : {"14.4 kbps", "28.8 kbps", "33.6 kbps", "56 kbps"}) {
        // Radio buttons with the same parent exclude one another, so the shared frame is what
        // makes the four a single choice.
        auto* option = place(new QRadioButton(QString::fromUtf8(speed), frame), 360, top, 2400, 300);
        option->setObjectName(QStringLiteral("optspped_%1").arg(index++));
        top += 480;
    }
    customize_form(*this, services.look);
}

}  // namespace dravik
