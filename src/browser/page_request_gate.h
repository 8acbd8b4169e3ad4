// What every page of the program's browser may ask for, judged by what the engine asks it for (a
// picture, a sheet, a frame, a script's read): the engine's own origins keep a page from reading
// another origin's sheets and pictures only for files of the file scheme, so the page scheme hands
// a page what it may be shown but not read from there (page_scheme.h), and this gate keeps that so.
// A file of the file scheme reaches a page only as something shown, and only at an address the
// page scheme marked; any other such address goes back to the page scheme, which judges it. A
// font host is asked for fonts alone, and a frame document's host, as a page is, only for what
// it shows. The program's own loads (a character table read from its file) pass.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace dravik {

class page_request_gate : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

}  // namespace dravik
