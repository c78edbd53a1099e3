#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenFill(QWidget *window);

    void showFullScreen();
    void followWindow();
    // Follows the screen's geometry from now on; returns the screen left.
    QPointer<QScreen> followScreen(QScreen *screen);
    // After the window's screen changed or changed size: gives the window
    // manager its turn, then fitNow().
    void fit();
    // Gives a full-screen window its screen's geometry where nobody else did.
    void fitNow();
    // On Wayland, has the compositor size the window anew when it has moved
    // to a screen of another scale.
    void fitScale(const QScreen *left, const QScreen *screen);

    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_windowScreen;
    QMetaObject::Connection m_screenGeometry;
    QTimer m_fitLater;
};
