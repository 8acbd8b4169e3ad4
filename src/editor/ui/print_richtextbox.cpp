#include "editor/ui/print_richtextbox.h"

#include <QPainter>
#include <QPrinter>

#include "editor/line_numbered_copy.h"
#include "platform/ui/code_editor.h"

namespace dravik {

namespace {

int twips_to_pixels(int twips, int resolution) { return static_cast<int>(static_cast<long long>(twips) * resolution / 1440); }

}  // namespace

print_outcome print_richtextbox(code_editor& control, QPrinter& printer, const print_margins& margins) {
    // Coordinates from the sheet's corner, whatever border the printer cannot reach.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return {{}, print_stop::printer};

    const int dpi = printer.resolution();
    const QRect area(QPoint(twips_to_pixels(margins.left, dpi), twips_to_pixels(margins.top, dpi)),
                     QPoint(printer.width() - twips_to_pixels(margins.right, dpi) - 1,
                            printer.height() - twips_to_pixels(margins.bottom, dpi) - 1));
    // The text's own colours on white paper, whatever background the editor shows.
    control.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, QsciScintillaBase::SC_PRINT_COLOURONWHITE);

    const std::size_t length = control.length();
    const print_outcome outcome = print_page_loop(
        length,
        [&](std::size_t start) -> std::size_t {
            if (area.width() <= 0 || area.height() <= 0) return start;
            const long next = control.SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, 1UL, &painter, area,
                                                    static_cast<long>(start), static_cast<long>(length));
            return next < 0 ? start : static_cast<std::size_t>(next);
        },
        [&] { return printer.newPage(); });
    painter.end();
    return outcome;
}

print_outcome print_code(const code_editor& shown, QPrinter& printer) {
    code_editor copy;
    for (int style = 0; style <= 255; ++style)
        copy.set_look(static_cast<style_number>(style), shown.look(static_cast<style_number>(style)));
    copy.set_rich_text(line_numbered_copy(shown.rich_text_in({0, shown.length()})));
    return print_richtextbox(copy, printer, print_margins{});
}

}  // namespace dravik
