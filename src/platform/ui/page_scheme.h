// The program's URL scheme: pages the program writes are kept here under a key and served to the
// browser from there, so no page text ever goes into a script.
#pragma once

#include <QUrl>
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
    // The address that serves the file at `path` (absolute), and the path an address serves,
    // "" for any other. Pages shown so and pages kept here share one origin, so a shown file
    // can be rewritten in place; the files beside it are served the same way.
    static std::string address_of_file(const std::string& path);
    static std::string file_of_address(const QUrl& address);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    std::map<std::string, std::string, std::less<>> pages_;
    unsigned serial_ = 0;
};

// Registers the scheme; must run before the application object exists.
void register_page_scheme();

}  // namespace dravik
