#pragma once

#include "support/graphics.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>

#include <functional>

class QImage;
class QWidget;

// A form and its definition: the settings a form definition (.ui) carries
// beyond Qt's own, the anchors that keep its controls at the window's edges,
// the layout converted for the screen's density, and how the form's
// invalidation and painting reach the screen.

// Applies the settings a form definition carries as dynamic properties,
// beyond what Qt's own loader does:
//   borderStyle  "none": a window without frame or title bar
//   fontHeight   character height in pixels, negative as in the definition
//   Color        the control's background colour ("clBtnFace", "$RRGGBB" as 0xBBGGRR)
//   fontColor    the colour of its caption
//   parentColor  true: opaque, filled with the parent's current colour;
//                false: transparent, drawn straight over the parent
//   autoSize     a label that sizes itself to its caption (see setCaption)
//   glyph        a palette image whose bottom-left pixel colour is transparent
//   anchors      edges the control keeps its distance to (see Anchors)
// and then scales the layout for the screen's density. One more is read by
// the accessibility layer (see AccessibleReadout), one by fitCaptions:
//   readoutOf    the slider whose value a label shows
//   captionRoom  the control a caption ends before, or "self"
void loadFormDefinition(QWidget *form);

// A glyph with every pixel of its bottom-left pixel's colour made transparent.
QPixmap transparentGlyph(const QImage &image);

// The window is laid out for 96 pixels per inch with a text height of 13
// pixels (the height of "0" in the window's font).
constexpr int DesignDpi = 96;
constexpr int DesignTextHeight = 13;

// A design-time length on a screen of the given density, where textHeight is
// the height of "0" once the window's font has been converted to that
// density. At the design density nothing is scaled, whatever the font.
int scaledForDensity(int length, int screenDpi, int textHeight);

// The window font's pixel size converted from the design density.
int fontPixelsForDensity(int designPixels, int screenDpi);

// Keeps a form's controls at fixed distances from the edges named in their
// "anchors" property ("right|bottom", "top|right"; left and top by default),
// whatever size the form takes. Distances are taken when the anchors are
// installed, from the controls' left and top edges, so a control that resizes
// itself to its contents keeps its place.
class Anchors : public QObject
{
    Q_OBJECT

public:
    explicit Anchors(QWidget *form);

    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Rule
    {
        QPointer<QWidget> control;
        bool right = false;
        bool bottom = false;
        int leftToRight = 0;
        int topToBottom = 0;
    };

    QWidget *m_form = nullptr;
    QList<Rule> m_rules;
};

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
    // paint is the window's painting, run before each frame.
    Frame(QWidget *window, std::function<void()> paint);

    // Asks for a frame with the painting run before it.
    void invalidate();

    // From the window's paintEvent: runs the painting, unless it already
    // ran for the frame being painted.
    void prepare();

    // The window's drawing surface, in device pixels.
    Canvas &canvas();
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
