/*
 * Answers the engine's page hooks inside the call itself, so no dialog, permission, full-screen or
 * file request stays open, and passes a dialog's text out through page_said. send_to and
 * loadFinished open and close the span in which javaScriptConfirm agrees to everything.
 */
#include "browser/program_page.h"

#include <QCoreApplication>
#include <QWebEngineFullScreenRequest>

namespace dravik {

namespace {

// The engine's own question for a page with an onbeforeunload handler comes through confirm,
// with this text.
QString unload_question() {
    // Context and source text must equal the engine's own, or the comparison in javaScriptConfirm
    // misses the question once a translation is installed.
    return QCoreApplication::translate("QWebEnginePage",
                                       "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

}  // namespace

program_page::program_page(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest request) { request.reject(); });
    // loadFinished comes for a failed load too, so the flag does not outlast a navigation that
    // went wrong.
    connect(this, &QWebEnginePage::loadFinished, this, [this] { sent_away_ = false; });
}

void program_page::send_to(const QUrl& url) {
    // Set before load, which can bring up the leave question.
    sent_away_ = true;
    load(url);
}

void program_page::javaScriptAlert(const QUrl&, const QString& text) { emit page_said(text); }

bool program_page::javaScriptConfirm(const QUrl&, const QString& text) {
    if (sent_away_ || text == unload_question()) return true;
    emit page_said(text);
    return false;
}

bool program_page::javaScriptPrompt(const QUrl&, const QString& text, const QString&, QString*) {
    emit page_said(text);
    return false;
}

QStringList program_page::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) { return {}; }

}  // namespace dravik
