// The images a line is drawn with: a template of the table designer's folder laid over a base
// colour, one pixel set to the line colour, written as a 24-bit bitmap named after the colour;
// a dotted line also takes a copy of the transparent spacer.
#pragma once

#include <string>
#include <vector>

#include "builders/line_markup.h"
#include "platform/colour_value.h"

namespace dravik {

// The templates a style is drawn from, in the program folder's "tabledesigner/".
std::string line_template_path(const std::string& program_folder, line_style style);
std::string line_spacer_path(const std::string& program_folder);

// What stops the images before anything is written: a folder that is not there, a colour that
// cannot name a file, a template that is missing. "" when the images can be written.
std::string check_line_images(const std::string& program_folder, const std::string& folder, const line_fields& fields);

struct line_images_written {
    std::string error;                // "" when every file was written
    std::vector<std::string> files;   // the files written, in order
};

// Writes the images of `fields.style` into `folder`; transparent template pixels take `base`.
// The line colour is read by html_code_to_rgb from black.
line_images_written save_line_images(const std::string& program_folder, const std::string& folder,
                                     const line_fields& fields, colour_value base);

}  // namespace dravik
