// The watchdogs of a browser view's renderer. The pulse asks the page watched a question that
// costs nothing, and tells of a page that does not answer while its script holds the processor.
// The idle watch tells of a renderer that neither works nor gives a sign of life while a page is
// being shown: it waits on something that does not come. A renderer at work, however slowly a
// busy machine lets it work, is neither.
#pragma once

#include <QObject>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/browser_control.h"

class QTimer;
class QWebEnginePage;

namespace dravik {

// A limit of processor time for a page of `bytes`: a renderer reads and lays out a long page in
// stretches of busy_per_megabyte for each megabyte, answering nothing meanwhile.
std::chrono::milliseconds with_page_size(const renderer_limits& limits, std::chrono::milliseconds limit, std::size_t bytes);

class renderer_pulse : public QObject {
    Q_OBJECT
public:
    // The page to ask and the bytes of its document, at each beat.
    struct patient {
        QWebEnginePage* page = nullptr;
        std::size_t bytes = 0;
    };
    // `watched` answers the page to feel now, or nothing while none can answer (its renderer
    // still starting, before a document came into the page there, or being dropped).
    renderer_pulse(std::function<std::optional<patient>()> watched, std::function<const renderer_limits&()> limits,
                   QObject* parent);
    ~renderer_pulse() override;

    // The question asked is void: the page's document is on its way out, or the page spoke, which
    // is a sign that it is at work.
    void forget_question();

signals:
    // The page watched has not answered while its renderer's main thread held the processor
    // (renderer_limits): only ending the renderer stops it.
    void held();

private:
    void feel();

    struct question {
        QWebEnginePage* page = nullptr;
        qint64 pid = 0;
        unsigned serial = 0;
        std::chrono::steady_clock::time_point asked;
        std::optional<std::chrono::milliseconds> processor;
    };
    std::function<std::optional<patient>()> watched_;
    std::function<const renderer_limits&()> limits_;
    QTimer* beat_;
    std::optional<question> asked_;
    unsigned questions_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class renderer_idle_watch {
public:
    // The renderer did something the view saw: loaded, answered, spoke.
    void sign_of_life();
    // Whether the renderer `pid` has used no processor time, and the view's pages have read no
    // byte (`bytes_read`, a count that grows while a renderer reads), nor given a sign of life,
    // for `limit`.
    bool idle_for(qint64 pid, long long bytes_read, std::chrono::milliseconds limit);

private:
    std::chrono::steady_clock::time_point last_sign_;
    std::optional<std::chrono::milliseconds> processor_seen_;
    std::chrono::steady_clock::time_point processor_grew_;
    long long bytes_read_seen_ = 0;
};

}  // namespace dravik
