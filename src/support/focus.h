#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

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
