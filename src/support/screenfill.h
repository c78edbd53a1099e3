#pragma once

#include <QObject>

class QScreen;
class QWidget;

// Shows the program's window over the whole screen it is on, task bars and
// docks included, and keeps it there: when the window is moved to another
// screen, when its screen changes size and when its screen goes away.
class ScreenFill : public QObject
{
    Q_OBJECT

public:
    // Shows the window full screen. The first call gives the window a
    // ScreenFill that follows its screen from then on.
    static void show(QWidget *window);

private:
    explicit ScreenFill(QWidget *window);

    void showFullScreen();
    void followWindow();
    void followScreen(QScreen *screen);
    // Gives a full-screen window its screen's geometry where nobody else did.
    void fit();

    QWidget *m_window;
    QMetaObject::Connection m_windowScreen;
    QMetaObject::Connection m_screenGeometry;
};
