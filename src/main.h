#pragma once

#include "ui_main.h"

#include <QWidget>

class QPainter;

// The program's one window: three colour sliders, a slit-width slider, their
// read-outs, the "Slit" view switch and the Exit button, over the mixed colour.
// Its controls and their settings come from main.ui.
class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Draws the mix, or the slit view, and sets the window and text colours
    // from the current slider positions.
    void Paint(QPainter &painter);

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
    int m_changeDepth = 0;
};

// The program's one window, assigned when it is created.
extern TForm1 *Form1;

// The object the window's creation handler was called with: the window itself.
extern QObject *CreateSender;
