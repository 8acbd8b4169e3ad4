// No picture holds the thumbnail wizard: its preview is read off the window's thread, the newest
// choice wins, a JPEG of thousands of scans is named as not read with the reason (in the preview
// and once in a run), closing the wizard waits for no reading, and Cancel in a run ends a slow
// decoding where it stands.
#include "tools/ui/createthumb.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/scripted_prompts.h"
#include "support/event_wait.h"
#include "support/many_scan_jpeg.h"
#include "support/stalled_share.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"
#include "tools/ui/picture_file_loader.h"

namespace dravik {
namespace {

using testing::child;
using testing::choose_line;

const QString too_many_scans =
    QStringLiteral("Not read: it is a JPEG of more than 500 scans (a photo has about ten), too many to decode");

struct slow_picture_test : ::testing::Test {
    testing::temp_folder folder;
    scripted_prompts asker;
    hand_over_values hand_over;

    createthumb_services services(picture_loader load = load_picture_file) { return {asker, {}, hand_over, {}, std::move(load)}; }

    std::string picture(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder.file("p"));
        const std::string path = folder.file("p/" + name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Whether the window's thread goes on handling events: a timer of its own fires.
    static bool window_answers(QObject& window) {
        bool fired = false;
        QTimer::singleShot(0, &window, [&] { fired = true; });
        return testing::wait_until([&] { return fired; });
    }
};

TEST_F(slow_picture_test, the_preview_is_read_aside_and_the_newest_choice_wins) {
    // Seconds of decoding for each: a few hundred scans over four million pixels.
    picture("slow.jpg", testing::many_scan_jpeg(2048, 2048, 450));
    picture("small.jpg", testing::encoded_jpeg(90, 60, testing::jpeg_coding::progressive));
    picture("many.jpg", testing::many_scan_jpeg(5600, 5600, 16000));
    createthumb wizard(services());
    wizard.set_folder(folder.file("p"));
    auto& files = child<QListWidget>(wizard, "File1");
    auto& preview = child<QLabel>(wizard, "Image1");

    choose_line(files, "slow.jpg");
    // The choice has returned without the picture: nothing was decoded on the window's thread.
    EXPECT_EQ(preview.text(), QStringLiteral("Reading…"));
    EXPECT_TRUE(preview.pixmap().isNull());
    EXPECT_TRUE(window_answers(wizard));

    // A newer choice replaces the one still being read.
    choose_line(files, "small.jpg");
    ASSERT_TRUE(testing::wait_until([&] { return preview.pixmap().size() == QSize(90, 60); }));

    // Thousands of scans: named as not read at once, from its markers.
    choose_line(files, "many.jpg");
    ASSERT_TRUE(testing::wait_until([&] { return preview.text() == too_many_scans; }));
    EXPECT_TRUE(preview.pixmap().isNull());

    // A few hundred scans still read, however long they take.
    choose_line(files, "slow.jpg");
    ASSERT_TRUE(testing::wait_until([&] { return preview.pixmap().size() == QSize(2048, 2048); }));
    EXPECT_TRUE(asker.asked().empty());
}

// A picture on a share that stopped answering is never read: its reading waits for the share, and
// the window neither waits with it nor when the wizard closes.
TEST_F(slow_picture_test, closing_the_wizard_waits_for_no_reading) {
    testing::stalled_share share;
    if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
    std::ofstream(share.path() + "held.jpg", std::ios::binary) << testing::encoded_jpeg(30, 20, testing::jpeg_coding::baseline);
    auto wizard = std::make_unique<createthumb>(services());
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get(), testing::hang_limit_ms));
    wizard->set_folder(share.path());
    share.stall();
    choose_line(child<QListWidget>(*wizard, "File1"), "held.jpg");
    EXPECT_EQ(child<QLabel>(*wizard, "Image1").text(), QStringLiteral("Reading…"));
    EXPECT_TRUE(window_answers(*wizard));
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    EXPECT_FALSE(wizard->isVisible());
    wizard.reset();
    QWidget still_here;
    EXPECT_TRUE(window_answers(still_here));
    share.answer();
}

struct run_test : slow_picture_test {
    // Finish with every picture of the folder, and `again` a second time.
    void run(createthumb& wizard, const QString& again = {}) {
        std::filesystem::create_directories(folder.file("t"));
        std::filesystem::create_directories(folder.file("w"));
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, testing::hang_limit_ms));
        wizard.set_folder(folder.file("p"));
        child<QPushButton>(wizard, "cmdadddir").click();
        if (!again.isEmpty()) {
            choose_line(child<QListWidget>(wizard, "File1"), again);
            child<QPushButton>(wizard, "cmdadd").click();
        }
        child<QPushButton>(wizard, "cmdcreate").click();
        child<QLineEdit>(wizard, "txtthdir").setText(QString::fromStdString(folder.file("t")));
        child<QLineEdit>(wizard, "txthtmldir").setText(QString::fromStdString(folder.file("w")));
        asker.answer_message(message_answer::ok);
        child<QPushButton>(wizard, "cmdcreate").click();
        ASSERT_TRUE(wizard.running());
    }
};

TEST_F(run_test, a_jpeg_of_thousands_of_scans_is_left_out_once_with_the_reason) {
    const std::string many = picture("a many.jpg", testing::many_scan_jpeg(5600, 5600, 16000));
    picture("b.jpg", testing::encoded_jpeg(100, 50, testing::jpeg_coding::baseline));
    createthumb wizard(services());
    // Added a second time: one thumbnail, one line.
    run(wizard, QStringLiteral("a many.jpg"));
    ASSERT_TRUE(testing::wait_until([&] { return !wizard.running(); }));
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text,
              "One picture or page is left out of the gallery:\n" + many + ": " + too_many_scans.mid(10).toStdString());
    EXPECT_TRUE(std::filesystem::exists(folder.file("t/thumb_b.jpg")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("t/thumb_a many.jpg")));
}

// Cancel while a picture is being decoded ends its decoding where it stands: the loader comes back
// without the picture it would have given had it run to its end. Nothing here bounds the time, but
// a decoding that ignored the stop would hand back the whole picture.
TEST_F(run_test, cancel_ends_a_slow_decoding_where_it_stands) {
    const std::string slow = picture("slow.jpg", testing::many_scan_jpeg(4096, 4096, 490));
    std::atomic<bool> decoding{false};
    std::atomic<bool> cut_short{false};
    createthumb wizard(services([&](const std::string& path, const std::atomic<bool>* stop) {
        if (path != slow) return load_picture_file(path, stop);
        decoding = true;
        loaded_picture loaded = load_picture_file(path, stop);
        cut_short = !loaded.picture && loaded.refusal.empty();
        return loaded;
    }));
    run(wizard);
    ASSERT_TRUE(testing::wait_until([&] { return decoding.load(); }));
    QTest::keyClick(&wizard, Qt::Key_Escape);
    ASSERT_TRUE(testing::wait_until([&] { return !wizard.running(); }));
    EXPECT_TRUE(cut_short);
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text, "Cancelled: the 0 files this run had made are removed.");
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("t")));
}

}  // namespace
}  // namespace dravik
