#pragma once

#include "support/form.h"
#include "ui_main.h"

#include <QWidget>

// The program's one window: three colour sliders, a slit-width slider, their
// read-outs, the "Slit" view switch and the Exit button, over the mixed colour.
// Its controls and their settings come from main.ui.
class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Reads the sliders, walks the focus, sets the window and text colours
    // from the current positions and draws the slit view on the canvas.
    void Paint();

    // Asks for a repaint of the window: Paint runs before the next frame,
    // and what it changes is in that frame (see Frame).
    void Invalidate();

    // Event handlers; the constructor binds them to the controls' events.
    void FormCreate(QObject *Sender);
    void RBarChange(QObject *Sender);
    void SlitBoxClick(QObject *Sender);
    void ExitBtnClick(QObject *Sender);

Q_SIGNALS:
    // Emitted as each change handler starts, with its nesting depth.
    void changeStarted(int depth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Frame m_frame;
    int m_changeDepth = 0;
};

// The program's one window, assigned when it is created.
extern TForm1 *Form1;

// The object the window's creation handler was called with: the window itself.
extern QObject *CreateSender;
