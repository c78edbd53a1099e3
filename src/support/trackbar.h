#pragma once

#include <QSlider>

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
