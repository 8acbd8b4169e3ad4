// The program's URL scheme: pages the program writes are kept here under a key and served to the
// browser from there, so no page text ever goes into a script.
#pragma once

#include <QWebEngineUrlSchemeHandler>

#include <map>
#include <string>

namespace dravik {

class page_scheme_handler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The handler of the default profile, installed on first use.
    static page_scheme_handler& instance();

    // Keeps `html` under `key` (replacing what it held) and answers the address that serves it.
    std::string keep(const std::string& key, std::string html);
    void forget(const std::string& key);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::map<std::string, std::string, std::less<>> pages_;
    unsigned serial_ = 0;
};

// Registers the scheme; must run before the application object exists.
void register_page_scheme();

}  // namespace dravik
