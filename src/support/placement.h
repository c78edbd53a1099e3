#pragma once

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

// Shows the program's window over the whole screen it is on, task bars and
// docks included, and keeps it there: when the window is moved to another
// screen, when its screen changes size and when its screen goes away.
//
// Where a window manager runs (a Wayland compositor, an X11 window
// manager), it places the window where it puts new windows and keeps it
// full screen; where none does, the window takes its screen's geometry
// itself, at once. A compositor's or Qt's own faults are met by units of
// their own (support/workarounds/), each switched on where its fault is.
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
    // Gives a full-screen window its screen's geometry where no window
    // manager does.
    void fit();

    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_windowScreen;
    QMetaObject::Connection m_screenGeometry;
};

// Whether a window manager runs that places the program's window and keeps
// it full screen on its screen when that screen changes size or goes away:
// a Wayland compositor always does, and on X11 a window manager that says
// it runs. Where none does (an X server on its own, Windows, the browser's
// page), the program places and sizes its window itself.
bool windowManagerRuns();
