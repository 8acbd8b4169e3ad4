// A still of what a browser view showed, held over it while the page that takes its place has not
// painted: a page put into a view shows a blank frame, or the last frame it showed before, until its
// renderer has drawn one of its own.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWebEnginePage;
class QWebEngineView;

namespace dravik {

class swap_cover : public QLabel {
    Q_OBJECT
public:
    explicit swap_cover(QWebEngineView* view);
    ~swap_cover() override;

    // Covers the view with what it shows now, the view's page showing `document` (a name that
    // tells one document's text from any other's), before that page leaves it; a cover already up
    // stays as it is, since it holds the last page that painted. A view out of sight needs none.
    void cover(const std::string& document);
    // Takes the cover away once `page`, now the view's, shows a frame of `document`: at once when
    // the frame it left the view with shows that document, else once the page has painted.
    void until_painted(QWebEnginePage* page, const std::string& document);
    // Takes the cover away now: the view shows a page of its own that needs no cover.
    void uncover();
    // The document the view showed has ended: nothing of it is shown again, neither the frame its
    // page still holds nor a still of it; the view stays blank until a page of a document paints.
    void blank_out();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ask_painted();
    // Notes what the view's page shows as it leaves, showing `document`; answers that frame.
    QImage note_frame_left(const std::string& document);
    QImage shown_under();
    void show_over_view(const QPixmap& still);
    // What each page showed when it last left the view: put back, it shows that frame again until
    // its renderer has drawn the document read into it since, which may be another.
    struct left_frame {
        QPointer<QWebEnginePage> page;
        std::string document;
        QImage frame;
    };
    std::vector<left_frame> left_frames_;
    // The frame `page` left the view with, when `frame` (RGB32) is that frame.
    const left_frame* frame_it_left_with(const QWebEnginePage* page, const QImage& frame) const;
    // Whether the page left the view showing the document it holds now.
    bool shows_document(const left_frame& left) const;

    QWebEngineView* view_;
    QTimer* beat_;
    QPointer<QWebEnginePage> page_;
    std::string document_;
    // The cover stands for no page: blank until a page of a document paints.
    bool blank_ = false;
    // Which page the question under way was asked of: one question at a time, so a renderer that
    // does not answer collects no pile of them.
    unsigned asked_ = 0;
    unsigned serial_ = 0;
    // The page's count of frames at the last grab of the view.
    std::optional<int> grabbed_at_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dravik
