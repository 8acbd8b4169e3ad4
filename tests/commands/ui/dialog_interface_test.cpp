/*
 * Shows windows by name through a dialog_interface and checks what each way of showing returns,
 * when it returns and what is still open afterwards. The fixture registers a load step that logs
 * its parameters and builds a noting_window; that window logs its modality when shown and then
 * runs the test's `act` from the event loop. Load, parameters, showing and action therefore land
 * in one log in the order they happened. A test has to set `act` before it calls show, because the
 * window takes its own copy while it is being loaded. Messages go to scripted prompts, which need
 * their answer queued beforehand.
 */
#include "commands/ui/dialog_interface.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scripted_prompts.h"
#include "support/event_wait.h"

namespace dravik::testing {
namespace {

// A window that notes how it was shown and then does what the test asks, from the event loop,
// as a user would.
class noting_window : public QDialog {
public:
    noting_window(QWidget* owner, std::vector<std::string>& log, std::function<void(noting_window&)> act)
        : QDialog(owner), log_(log), act_(std::move(act)) {}

protected:
    // Each show event adds a log entry and posts the action again, so a window shown twice would
    // be seen in the log.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // Only application modality counts as modal here; a window-modal dialog would be logged as
        // modeless.
        log_.push_back(windowModality() == Qt::ApplicationModal ? "shown modal" : "shown modeless");
        // The zero timer holds the action back until an event loop runs, so a blocking show is
        // already waiting when the action closes the window. With `this` as context, the call is
        // dropped if the window is destroyed first.
        if (act_) QTimer::singleShot(0, this, [this] { act_(*this); });
    }

private:
    // Borrowed from the fixture, so load step and window write to the same log; `act_` below is a
    // copy, and changing the fixture's `act` affects only windows loaded later.
    std::vector<std::string>& log_;
    std::function<void(noting_window&)> act_;
};

struct dialog_interface_test : ::testing::Test {
    scripted_prompts asker;
    QWidget owner;
    dialog_interface dialogs{&owner, asker};
    std::vector<std::string> log;
    std::function<void(noting_window&)> act;
    // Becomes null by itself when the window is deleted, which lets a test tell a deleted window
    // from one that is merely closed.
    QPointer<QWidget> last;

    // "dlg": logs each parameter in turn as its load step sees it, then acts as `act` says.
    void SetUp() override {
        // Registered as "Dlg" but asked for as "dlg" and "DLG" in the tests, so they also depend
        // on names matching without regard to case.
        dialogs.register_dialog("Dlg", [this](QWidget* parent, const dialog_parameters& set) -> QWidget* {
            log.push_back("load");
            for (const dialog_parameter& p : set) log.push_back(p.name + "=" + p.value);
            auto* window = new noting_window(parent, log, act);
            last = window;
            return window;
        });
    }
};

TEST_F(dialog_interface_test, a_name_nobody_registered_answers_as_cancelled_after_saying_so_until_it_is_registered) {
    // The answer is queued before the showing because the message is asked and answered inside
    // show.
    asker.answer_message(message_answer::ok);
    EXPECT_EQ(dialogs.show("linkins", "Insert Link", dialog_showing::modal), dialog_outcome::not_available);
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text, "\"Insert Link\" is not available yet.");
    EXPECT_EQ(asker.asked()[0].icon, message_icon::information);
    EXPECT_EQ(asker.asked()[0].buttons, message_buttons::ok);
    EXPECT_FALSE(dialogs.is_registered("linkins"));

    // A load step that returns null still counts as registered: the outcome changes from
    // not_available to closed, and no message appears.
    dialogs.register_dialog("linkins", [](QWidget*, const dialog_parameters&) -> QWidget* { return nullptr; });
    EXPECT_TRUE(dialogs.is_registered("LINKINS"));
    EXPECT_EQ(dialogs.show("linkins", "Insert Link", dialog_showing::modal), dialog_outcome::closed);
    EXPECT_EQ(asker.asked().size(), 1u) << "registered: no more message";
    // The name differs from "linkins" only in case, so it is a duplicate, and a duplicate throws
    // instead of replacing the first registration.
    EXPECT_THROW(dialogs.register_dialog("LinkIns", [](QWidget*, const dialog_parameters&) { return nullptr; }),
                 std::logic_error);
}

TEST_F(dialog_interface_test, a_modal_showing_sets_the_parameters_in_order_before_it_shows_and_returns_once_closed) {
    // Runs inside the modal show; accept() is what lets the call to show return.
    act = [this](noting_window& w) {
        log.push_back("OK");
        w.accept();
    };
    const dialog_outcome outcome =
        dialogs.show("dlg", "Insert Flash", dialog_showing::modal, {{"FORM_MODE", "2"}, {"caption", "Insert Flash"}});
    EXPECT_EQ(outcome, dialog_outcome::closed);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "FORM_MODE=2", "caption=Insert Flash", "shown modal", "OK"}));
    // The name is free as soon as show returns, but the window object may be deleted a little
    // later, which is why the next check waits for it.
    EXPECT_EQ(dialogs.open_window("dlg"), nullptr);
    EXPECT_TRUE(wait_until([this] { return last.isNull(); })) << "a closed window is deleted, so the next showing starts afresh";
}

TEST_F(dialog_interface_test, a_modeless_window_returns_at_once_and_a_second_showing_only_brings_it_forward) {
    QString closed_name;
    // The lambda holds closed_name by reference, so the windows of this test are closed before it
    // ends, while that variable still exists.
    QObject::connect(&dialogs, &dialog_interface::closed, [&](const QString& name) { closed_name = name; });
    EXPECT_EQ(dialogs.show("dlg", "Options", dialog_showing::modeless), dialog_outcome::shown);
    QWidget* first = dialogs.open_window("DLG");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(dialogs.show("dlg", "Options", dialog_showing::modeless), dialog_outcome::brought_forward);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "shown modeless"})) << "no second window";

    first->close();
    // The signal carries "dlg", as passed to show, not the "Dlg" of the registration.
    EXPECT_EQ(closed_name, QStringLiteral("dlg"));
    EXPECT_EQ(dialogs.open_window("dlg"), nullptr);
    EXPECT_EQ(dialogs.show("dlg", "Options", dialog_showing::modeless), dialog_outcome::shown);
    // `act` is empty in this test, so each new window logs just "load" and "shown modeless": two
    // entries from the first showing and two from this one.
    EXPECT_EQ(log.size(), 4u) << "closed: the next showing makes a fresh window";
    dialogs.open_window("dlg")->close();
}

TEST_F(dialog_interface_test, a_wait_while_shown_keeps_the_program_running_and_ends_when_the_window_hides_or_goes) {
    for (const bool destroy : {false, true}) {
        log.clear();
        int ran_during_wait = 0;
        // The nested show must return brought_forward at once. If it started a wait of its own,
        // the timer that ends the showing would not be set until that wait was over.
        act = [&](noting_window& w) {
            // Other windows and commands still run, and showing the same name only brings it forward.
            ++ran_during_wait;
            EXPECT_EQ(dialogs.show("dlg", "Insert Date", dialog_showing::wait_while_shown),
                      dialog_outcome::brought_forward);
            // The delay lets `act_` return first; deleting the window from within it would destroy
            // the function object while it is running. `destroy` is copied, and the window as
            // context cancels the timer if it goes earlier.
            QTimer::singleShot(20, &w, [&w, destroy] {
                if (destroy) delete &w;
                else w.hide();
            });
        };
        EXPECT_EQ(dialogs.show("dlg", "Insert Date", dialog_showing::wait_while_shown), dialog_outcome::closed);
        // One run shows that bringing the window forward raised no second show event, which would
        // have posted the action again.
        EXPECT_EQ(ran_during_wait, 1) << destroy;
        EXPECT_EQ(log, (std::vector<std::string>{"load", "shown modeless"})) << destroy;
        EXPECT_EQ(dialogs.open_window("dlg"), nullptr) << destroy;
    }
}

TEST_F(dialog_interface_test, a_flag_wait_ends_when_the_dialog_clears_the_flag_or_else_when_it_hides) {
    // The flag is up already while the load step runs.
    bool up_at_load = false;
    dialogs.register_dialog("tabular_data", [&](QWidget* parent, const dialog_parameters&) -> QWidget* {
        // Read inside the load step, so it catches a flag that is raised only after the window has
        // been built.
        up_at_load = dialogs.wait_for_dialog().is_set();
        return new noting_window(parent, log, act);
    });
    act = [this](noting_window& w) {
        // Clears the flag but stays open, as after a failed import.
        QTimer::singleShot(10, &w, [this] { dialogs.wait_for_dialog().clear(); });
    };
    // Here closed means that the wait is over, not that the window has gone: open_window still
    // finds it below.
    EXPECT_EQ(dialogs.show("tabular_data", "Import Tabular Data", dialog_showing::wait_for_flag), dialog_outcome::closed);
    EXPECT_TRUE(up_at_load);
    EXPECT_FALSE(dialogs.wait_for_dialog().is_set());
    QWidget* still_open = dialogs.open_window("tabular_data");
    ASSERT_NE(still_open, nullptr);
    // Frees the name. Otherwise the next showing would find this window still open instead of
    // loading one with the new `act`.
    still_open->close();

    // A dialog that never clears the flag ends the wait by hiding.
    act = [](noting_window& w) { QTimer::singleShot(10, &w, [&w] { w.reject(); }); };
    EXPECT_EQ(dialogs.show("tabular_data", "Import Tabular Data", dialog_showing::wait_for_flag), dialog_outcome::closed);
    EXPECT_EQ(dialogs.open_window("tabular_data"), nullptr);
}

TEST_F(dialog_interface_test, a_window_that_cannot_open_counts_as_closed_and_lowers_the_flag) {
    // The flag is already up while the load step runs, and with a null result there is no window
    // to clear it or to hide, so show has to lower it itself.
    dialogs.register_dialog("ftpfrm", [](QWidget*, const dialog_parameters&) -> QWidget* { return nullptr; });
    EXPECT_EQ(dialogs.show("ftpfrm", "FTP", dialog_showing::wait_for_flag), dialog_outcome::closed);
    EXPECT_FALSE(dialogs.wait_for_dialog().is_set());
    EXPECT_TRUE(asker.asked().empty());
}

TEST_F(dialog_interface_test, a_wizard_runs_in_place_of_a_window_with_its_parameters_and_shares_the_names) {
    std::vector<std::string> runs;
    // A run returns no window, so show reports closed once the call is over; the parent it
    // receives is the same owner that windows get.
    dialogs.register_run("FrmWiz", [&](QWidget* parent, const dialog_parameters& set) {
        EXPECT_EQ(parent, &owner);
        // An empty parameter set is logged as "" so that set[0] is never read from an empty list.
        runs.push_back(set.empty() ? "" : set[0].name + "=" + set[0].value);
    });
    EXPECT_TRUE(dialogs.is_registered("frmwiz"));
    EXPECT_EQ(dialogs.show("frmwiz", "Frame Wizard", dialog_showing::modal, {{"FORM_MODE", "1"}}),
              dialog_outcome::closed);
    EXPECT_EQ(runs, (std::vector<std::string>{"FORM_MODE=1"}));
    EXPECT_TRUE(asker.asked().empty());
    const auto nothing = [](QWidget*, const dialog_parameters&) -> QWidget* { return nullptr; };
    // Dialogs and runs share one set of names: a dialog cannot take the run's name, nor a run the
    // name "Dlg" from SetUp, whatever the case.
    EXPECT_THROW(dialogs.register_dialog("frmwiz", nothing), std::logic_error);
    EXPECT_THROW(dialogs.register_run("DLG", [](QWidget*, const dialog_parameters&) {}), std::logic_error);
}

}  // namespace
}  // namespace dravik::testing
