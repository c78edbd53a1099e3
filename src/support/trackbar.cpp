#include "support/trackbar.h"

#include <QKeyEvent>
#include <QMouseEvent>

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Vertical, parent)
{
    // Position 0 sits at the top and Up, PageUp and Home move the thumb up.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksBothSides);
    // Tab reaches it; a click moves the thumb but leaves the keyboard focus
    // where it is. Every change ends with the focus on "Slit" anyway, and a
    // screen reader would otherwise hear the focus go and come back.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::changed);
}

void TTrackBar::keyPressEvent(QKeyEvent *event)
{
    QSlider::keyPressEvent(event);
    if (event->isAccepted() && !event->isAutoRepeat())
        m_keyDown = event->key();
}

void TTrackBar::keyReleaseEvent(QKeyEvent *event)
{
    QSlider::keyReleaseEvent(event);
    if (event->isAutoRepeat() || event->key() != m_keyDown)
        return;
    m_keyDown = 0;
    emit changed();
}

void TTrackBar::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    m_mouseDown = event->isAccepted();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!m_mouseDown || event->buttons() != Qt::NoButton)
        return;
    m_mouseDown = false;
    emit changed();
}
