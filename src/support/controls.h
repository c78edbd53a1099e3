#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QSlider>
#include <QString>

class QAbstractSlider;
class QLabel;

// The window's controls beyond what Qt's own give: the slider, a label's
// caption, the keyboard focus, what assistive technology sees of them and
// hears of their changes, and their look.

// A slider that reports a change the way the program's handlers expect:
// changed() fires for every step by keyboard or mouse and every movement of a
// drag, and once more, with no new position, when a drag, a click in the
// channel or a key press ends. It takes the keyboard focus by Tab only.
class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget *parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_keyDown = 0;
    bool m_mouseDown = false;
};

// Sets a label's caption; an auto-sizing label then fits its new text,
// keeping its left and top edges.
void setCaption(QLabel *label, const QString &caption);

// Makes a control the focused control of its window. Nothing happens when it
// already has the focus. Raises InvalidOperationError when the control, or a
// parent up to its window, is hidden or disabled.
void setFocusChecked(QWidget *control);

// Focus request on a window: nothing when it is the active window; otherwise
// its focused control takes the focus back within the window. The window's
// activation is left alone, so an error box or another program keeps it.
void setWindowFocusChecked(QWidget *window);

// While one exists, the focus moves within a window are bookkeeping, not
// moves a user made: the controls get no focus events for them (so they do
// not repaint) and assistive technology is not told of them. When it ends,
// the control that had the focus and the one that has it now are told, once,
// if they differ.
class QuietFocusMoves : public QObject
{
public:
    explicit QuietFocusMoves(QWidget *window);
    ~QuietFocusMoves() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_before;
};

// What assistive technology sees of a slider: its name and the value its
// read-out shows, Max - Position, so that "Red" at position 55 is announced
// as 200 and moving the thumb up raises the value. Setting a value moves the
// thumb to the matching position. Its caption labels it (the caption's
// buddy), and it controls its read-outs (see AccessibleReadout).
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleTrackBar(TTrackBar *trackBar);

    // Accessibility factory: an interface for TTrackBar objects, nullptr for
    // everything else. Install it with QAccessible::installFactory().
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TTrackBar *trackBar() const;
};

// What assistive technology sees of a read-out, a label that shows a slider's
// value: named by the slider and the number ("Red 200"), so that it says
// what it is the value of, and controlled by that slider. A label is a
// read-out when its "readoutOf" property names a slider beside it.
class AccessibleReadout : public QAccessibleWidget
{
public:
    AccessibleReadout(QLabel *label, TTrackBar *slider);

    // Accessibility factory: an interface for read-outs, nullptr for
    // everything else. Install it with QAccessible::installFactory().
    static QAccessibleInterface *create(const QString &className, QObject *object);

    // The slider a label shows the value of, or nullptr.
    static TTrackBar *sliderOf(const QLabel *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLabel *label() const;
    TTrackBar *slider() const;

    mutable QPointer<TTrackBar> m_slider;
};

// Tells assistive technology of every change of a slider, with the slider's
// name: "Red 200". A screen reader reads a slider's value only while the
// slider has the keyboard focus, and here the focus is back on "Slit" after
// every change, so a click, a drag or a value set by the screen reader
// itself would go unsaid. Qt has no announcement event of its own; what it
// can send, and what screen readers read wherever the focus is, is a
// notification coming up. So this is a notification, drawn nowhere, that
// comes up once per change with the text.
class Announcement : public QObject
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *window);

    // Announces the slider's accessible name and value after each of its
    // steps, and after a drag once, as the thumb is let go: a drag passes
    // through more values than anyone could listen to.
    void follow(QAbstractSlider *slider);

    void announce(const QString &text);

    // The last announcement, empty before the first.
    QString text() const;

private:
    QString m_text;
};

// The look of the mixer's controls: Fusion, with a 20-pixel slider thumb, flat
// buttons that show only a raised or sunken border under the mouse, a plain
// groove that does not fill up to the thumb in the highlight colour, and a
// hint that appears after 500 ms.
class MixerStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MixerStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    // The application's palette with its highlight taken from the mid colour.
    QPalette sliderPalette(QPalette::ColorGroup group) const;

    mutable QPalette m_sliderPalette;
    mutable qint64 m_sliderPaletteSource = 0;
};
