// Mutter, when the output of a full-screen window goes away (a projector's
// cable pulled), moves the window to an output left and keeps the screen's
// top bar above it. So once mutter has shown the window on its new output,
// the window asks for full screen anew, which has mutter put it above the
// top bar; and as the frame that answers may hold a buffer made for the new
// scale but never drawn (black, seen on a busy machine), once mutter has
// shown that one the window is painted whole.
//
// Source: mutter 43.8, src/core/window.c:3733
// (meta_window_update_for_monitors_changed: a window whose monitor is gone
// only gets a new main monitor, not the full-screen placement).
// On: under mutter (it offers gtk_shell1), when the screen of a full-screen
// window is removed. Still needed with mutter 48 and Qt 6.8 (Debian 13):
// without it the gnome-wayland row's window stays black once the projector
// goes.

#include "support/windowsystem.h"
#include "support/workarounds/workarounds.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class MutterOutputLoss : public QObject
{
public:
    explicit MutterOutputLoss(QWidget *window) : QObject(window), m_window(window)
    {
        QWindow *handle = window->windowHandle();
        m_screen = handle->screen();
        connect(handle, &QWindow::screenChanged, this,
                [this](QScreen *screen) { m_screen = screen; });
        connect(qApp, &QGuiApplication::screenRemoved, this, &MutterOutputLoss::removed);
    }

private:
    void removed(QScreen *screen)
    {
        if (screen != m_screen || !m_window->isFullScreen())
            return;
        QWindow *window = m_window->windowHandle();
        const QPointer<QWidget> form = m_window;
        Wayland::afterFirstFrame(window, [window, form] {
            Wayland::requestFullScreenAgain(window);
            Wayland::afterFirstFrame(window, [form] {
                if (form)
                    Workarounds::paintWhole(form);
            });
        });
    }

    QWidget *m_window;
    QPointer<QScreen> m_screen;
};

} // namespace

void Workarounds::installMutterOutputLoss(QWidget *window)
{
    if (Wayland::compositor() == Wayland::Compositor::Mutter)
        new MutterOutputLoss(window);
}
