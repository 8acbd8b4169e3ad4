// Every address a preview makes of a file keeps the file's path to its last byte, whatever charset
// its folders are named in: a page, the pictures beside it, a copy kept elsewhere but shown from
// its document's folder, and a dialog's page are found and shown; a page that cannot be read is
// named in the view's own word, in place of what it showed before.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <string>
#include <vector>

#include "platform/address_paths.h"
#include "platform/shown_file_name.h"
#include "platform/ui/web_view.h"
#include "shared/paths_and_urls.h"
#include "shared/ui/dialog_preview.h"
#include "support/event_wait.h"
#include "support/hostile_text.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// A picture of 3 by 2 pixels, written by bytes: its path is not always text.
std::string write_picture(const std::string& path) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    std::ofstream(path, std::ios::binary) << bytes.toStdString();
    return path;
}

class preview_addresses : public ::testing::TestWithParam<testing::named_folder> {
protected:
    testing::temp_folder root;
    web_view view;

    preview_addresses() {
        view.resize(400, 300);
        view.show();
    }
    // The folder named so, holding a picture beside the page and one in a folder named so below it.
    std::string folder() const { return root.path() + GetParam().folder + "/"; }
    std::string page_with_pictures() const {
        write_picture(root.write(GetParam().folder + "/pic.png", ""));
        write_picture(root.write(GetParam().folder + "/" + GetParam().folder + "/deep.png", ""));
        return "<title>shown</title><img id='beside' src='pic.png'><img id='below' src='" +
               address_path_of_file(GetParam().folder) + "/deep.png'>";
    }
    static std::string script(web_view& in, const std::string& text) {
        return in.run_script_and_wait(text, testing::hang_limit).value_or("<no answer>");
    }
    // The width each picture was read at ("none" for a picture not in the page), once all have come
    // or failed.
    static std::string widths(web_view& in, const std::vector<std::string>& ids = {"beside", "below"}) {
        const auto width = [&](const std::string& id) {
            return script(in, "(function () { var i = document.getElementById('" + id +
                                  "'); return !i ? 'none' : i.complete ? String(i.naturalWidth) : 'loading'; })()");
        };
        std::string all;
        EXPECT_TRUE(testing::wait_until([&] {
            all.clear();
            for (const std::string& id : ids) all += (all.empty() ? "" : ",") + width(id);
            return all.find("loading") == std::string::npos;
        }));
        return all;
    }
    // Shows the file and waits for the view's answer: whether it was shown.
    bool shown(const std::string& path) {
        std::optional<QPoint> kept;
        bool called = false;
        view.show_file(path, [&](std::optional<QPoint> answer) {
            called = true;
            kept = answer;
        });
        EXPECT_TRUE(testing::wait_until([&] { return called; }));
        return kept.has_value();
    }
};

TEST_P(preview_addresses, a_page_and_the_pictures_beside_it_are_found) {
    const std::string page = root.write(GetParam().folder + "/page " + GetParam().folder + ".html", page_with_pictures());
    view.set_reach({folder()});
    ASSERT_TRUE(shown(page));
    EXPECT_EQ(script(view, "document.title"), "shown");
    EXPECT_EQ(widths(view), "3,3");
    EXPECT_EQ(view.shown_file(), page);
}

TEST_P(preview_addresses, a_copy_kept_elsewhere_is_shown_from_its_documents_folder) {
    testing::temp_folder program_folder;
    const std::string copy = program_folder.write("HVtemp0.html", page_with_pictures());
    view.set_reach({folder()});
    view.set_file_answer({.charset = "utf-8", .folder = folder()});
    ASSERT_TRUE(shown(copy));
    EXPECT_EQ(widths(view), "3,3");
    EXPECT_EQ(file_path_of_address(script(view, "location.pathname")), folder() + "HVtemp0.html");
    EXPECT_EQ(view.shown_file(), copy);
}

TEST_P(preview_addresses, a_dialogs_page_in_a_folder_so_named_reads_its_pictures_by_either_address) {
    const std::string page = page_with_pictures();
    dialog_preview preview;
    preview.set_page_folder(folder());
    preview.show_text(page + "<img id='absolute' src='" + path_address(folder() + "pic.png") + "'>");
    ASSERT_TRUE(testing::wait_until([&] { return preview.settled(); }));
    EXPECT_EQ(script(preview, "document.title"), "shown");
    EXPECT_EQ(widths(preview, {"beside", "below", "absolute"}), "3,3,3");
}

TEST_P(preview_addresses, a_page_that_cannot_be_read_is_named_in_place_of_the_page_before) {
    ASSERT_TRUE(shown(root.write(GetParam().folder + "/before.html", "<title>before</title><p>the page before</p>")));
    const std::string missing = folder() + "missing " + GetParam().folder + ".html";
    EXPECT_FALSE(shown(missing));
    EXPECT_FALSE(view.last_load_ok());
    const std::string word = "The preview could not read the page " + shown_file_name(missing).toStdString() + ".";
    EXPECT_TRUE(testing::wait_until([&] { return script(view, "document.body ? document.body.innerText.trim() : ''") == word; }))
        << script(view, "document.body ? document.body.innerText : ''");
    EXPECT_EQ(script(view, "document.title"), "");
    // A dialog's preview says the same, and takes the next page after it.
    dialog_preview preview;
    preview.show_file(missing);
    preview.show_text("<title>next</title>");
    ASSERT_TRUE(testing::wait_until([&] { return preview.settled(); }));
    EXPECT_EQ(preview.loads(), 2);
    EXPECT_EQ(script(preview, "document.title"), "next");
}

INSTANTIATE_TEST_SUITE_P(folders, preview_addresses, ::testing::ValuesIn(testing::hostile_folder_names()), testing::case_name{});

}  // namespace
}  // namespace dravik
