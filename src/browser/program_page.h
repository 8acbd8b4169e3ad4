// A page of the program's browser views: nothing a page's script does puts up a window. Its
// alert, confirm and prompt are answered at once (the text is handed on to be shown beside the
// page), permission, full-screen and file-choice requests are refused, and a page the program
// sends away leaves without asking its onbeforeunload.
#pragma once

#include <QWebEnginePage>

namespace dravik {

class program_page : public QWebEnginePage {
    Q_OBJECT
public:
    program_page(QWebEngineProfile* profile, QObject* parent);

    // Loads `url` as the program's own navigation: a page that asks to be kept is not asked.
    void send_to(const QUrl& url);

signals:
    // What a page's alert, confirm or prompt said.
    void page_said(const QString& text);

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& default_value, QString* result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& old_files, const QStringList& accepted_types) override;

private:
    // Set from the program's navigation until the next page has loaded: the question the engine
    // asks for an onbeforeunload handler in that time is answered "leave".
    bool sent_away_ = false;
};

}  // namespace dravik
