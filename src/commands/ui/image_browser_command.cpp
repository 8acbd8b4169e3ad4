/*
 * Starts an outside program to pick an image and polls the settings store until that program
 * leaves its answer there. The answer travels in picked_image_path of the hand-over values:
 * wait_for_answer fills it, and the command passes a real path on to the image dialog. What the
 * text gained is then pushed as one undo step. The wait runs its own event loop, so the user can
 * go on working and even change the shown document meanwhile.
 */
#include "commands/ui/image_browser_command.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <utility>

#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/scoped_switch.h"
#include "shared/text_difference.h"

namespace dravik {

namespace {

constexpr const char* caption = "Insert Picture";
constexpr std::chrono::milliseconds poll_interval(100);

}  // namespace

image_browser_command::image_browser_command(image_browser_services services, command_registry& commands)
    : services_(std::move(services)) {
    commands.add("mnu_insert_picture_visual_click", [this] { mnu_insert_picture_visual_click(); });
}

void image_browser_command::mnu_insert_picture_visual_click() {
    open_documents& documents = services_.documents;
    const clscodewindow* shown = documents.shown_document();
    // The menu still works during the wait, so waiting_ turns away a second call.
    if (waiting_ || !shown) return;
    // The number is kept, not just the pointer, because the document may be closed or left while
    // the browser is open.
    const std::int32_t document = shown->number;
    take_macro_snapshot(documents, caption);
    editor& text = documents.text_editor();
    const std::string before(text.text());
    {
        const scoped_switch busy(waiting_);
        wait_for_answer();
    }
    std::string& answer = services_.hand_over.last_inserted_text;
    // Cleared whatever the answer was, so a cancelled pick doesn't leave the text of an earlier
    // insert behind.
    answer.clear();
    const std::string& path = services_.hand_over.picked_image_path;
    const clscodewindow* now = documents.shown_document();
    const bool same_document = now && now->number == document;
    if (same_document && !path.empty() && path != no_image_answer && path != image_cancelled)
        services_.dialogs.show("insimg", "Insert Image", dialog_showing::modal, {{"cmb_img_file", path}});
    record_macro_step(documents);
    // The dialog may have changed the shown document too. Comparing the old text with another
    // page's text would give a meaningless undo step.
    if (!same_document || documents.shown_document() != now) return;
    text_change change = change_between(before, text.text());
    if (!change.inserted.empty() || !change.removed.empty()) push_undo_record(documents, undo_step(std::move(change), caption));
}

void image_browser_command::wait_for_answer() {
    settings_store& store = services_.settings;
    std::string& picked = services_.hand_over.picked_image_path;
    // The marker is written and synced before the browser starts, so an answer left from an
    // earlier run can't be taken for a new one.
    store.set(image_answer_section, image_answer_key, no_image_answer);
    store.sync();
    picked = no_image_answer;
    const auto read = [&] {
        // Syncing first brings in what the other process has written; without it the old value
        // could be read again.
        store.sync();
        picked = store.get(image_answer_section, image_answer_key, no_image_answer);
        return picked != no_image_answer;
    };

    std::string failure;
    QEventLoop loop;
    QProcess browser;
    QTimer poll;
    poll.setInterval(poll_interval);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (read()) loop.quit();
    });
    QObject::connect(&browser, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        // Other errors are left alone here: after a crash QProcess also emits finished, and that
        // handler ends the wait.
        if (error != QProcess::FailedToStart) return;
        failure = "The image browser could not be started (" + services_.program + ").";
        loop.quit();
    });
    QObject::connect(&browser, &QProcess::finished, &loop, [&] {
        // It may have answered since the last look.
        if (!read()) failure = "The image browser closed without choosing an image.";
        loop.quit();
    });
    // The loop is the context object, so the timer's call is dropped if the wait has ended
    // earlier.
    QTimer::singleShot(services_.limit, &loop, [&] {
        failure = "The image browser gave no answer in time; nothing was inserted.";
        loop.quit();
    });
    // Quitting the program ends the wait without a message, and picked keeps the no-answer marker.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    browser.setProgram(QString::fromStdString(services_.program));
    poll.start();
    browser.start();
    loop.exec();
    poll.stop();
    // An answered browser is on its way out; one that gave none is not waited for any longer.
    browser.disconnect();
    // The handlers are already cut off at this point; otherwise the kill would run the finished
    // handler and replace the time-out message with its own.
    if (browser.state() != QProcess::NotRunning) {
        browser.kill();
        browser.waitForFinished(1000);
    }
    if (!failure.empty()) {
        // Puts the marker back so that the caller opens no image dialog after a failure.
        picked = no_image_answer;
        services_.asker.show(failure, message_icon::warning);
    }
}

}  // namespace dravik
