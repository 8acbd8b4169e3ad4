// The pop-up window that lifts the quick-table chooser's drawing surface over the main window
// with the mouse and the keys while it is shown, and hides it when the main window's activation
// changes.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace dravik {

class cDropDownToolWindow : public QObject {
    Q_OBJECT
public:
    cDropDownToolWindow() = default;
    // As `Destroy`.
    ~cDropDownToolWindow() override;
    cDropDownToolWindow(const cDropDownToolWindow&) = delete;
    cDropDownToolWindow& operator=(const cDropDownToolWindow&) = delete;

    QWidget* DropDownObject() const { return drop_down_; }
    // Takes `drop_down` as the surface, a window of its own over its parent window, hidden; a
    // surface without a parent window leaves the chooser without one.
    void Create(QWidget* drop_down);
    // Hides the surface and stops watching. The surface stays its parent's, so a shut-down
    // that the user stops leaves the chooser working.
    void Destroy();
    // Shows the surface at (x, y) twips from its parent window's client top-left, on top, with
    // the pointer and the keys.
    void Show(int x, int y);
    void Hide();
    bool IsShown() const { return shown_; }
    // Whether (x, y) twips from the surface's top-left lie on it while it is shown.
    bool InRect(float x, float y) const;
    // Gives the surface that size in pixels, cut at the work area's right and bottom edges (the
    // whole screen's when the work area cannot be read).
    void Resize(int width, int height);

signals:
    // The surface has gone, however it went.
    void hidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> drop_down_;
    QPointer<QWidget> container_;
    // The window whose activation ends the showing, and the surface, while shown.
    QPointer<QWidget> watched_owner_;
    QPointer<QWidget> shown_window_;
    QMetaObject::Connection application_state_;
    bool shown_ = false;
};

}  // namespace dravik
