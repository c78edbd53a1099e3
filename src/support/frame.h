#pragma once

#include "support/canvas.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QWidget;

// How a change reaches the screen: once, and complete.
//
// A window asks for a frame with invalidate(). Just before Qt paints the
// next frame, the frame runs the window's painting (which sets colours and
// texts, walks the focus and draws on the canvas) and marks what the canvas
// changed; Qt then paints all of it in one pass and flushes it once. A paint
// that no change asked for (the first, an uncovered window) runs the
// painting from the window's paintEvent through prepare(), and whatever that
// changes is asked for too. While a RepaintHold exists, frames wait.
class Frame : public QObject
{
public:
    Frame(QWidget *window, std::function<void()> paint);

    // Asks for a frame with the painting run before it.
    void invalidate();

    // From the window's paintEvent: runs the painting, unless it already
    // ran for the frame being painted.
    void prepare();

    // The window's drawing surface, in device pixels.
    Canvas &canvas() { return m_canvas; }
    // The window's size in the screen's own pixels.
    QSize deviceSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class RepaintHold;

    // Runs the painting and asks Qt to repaint the part of the window that
    // the canvas changed.
    void runPaint();
    void paintNow(QEvent *updateRequest);

    QWidget *m_window;
    std::function<void()> m_paint;
    Canvas m_canvas;
    bool m_invalidated = false;
    bool m_prepared = false;
    bool m_delivering = false;
    bool m_held = false;
};

// While one exists, frames wait: a window that needs painting is painted
// once the last hold has gone. Held while messages are processed inside a
// change handler and while a key or a click is handled, so that a control's
// own immediate repaint and what the change does reach the screen together.
class RepaintHold
{
public:
    explicit RepaintHold(bool holding = true);
    ~RepaintHold();
    RepaintHold(const RepaintHold &) = delete;
    RepaintHold &operator=(const RepaintHold &) = delete;

private:
    bool m_holding;
};
