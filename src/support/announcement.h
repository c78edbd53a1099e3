#pragma once

#include <QObject>
#include <QString>

class QAbstractSlider;
class QWidget;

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
    QString text() const { return m_text; }

private:
    QString m_text;
};
