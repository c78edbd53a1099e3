#include "support/wayland.h"

#include "xdg-shell-client-protocol.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSet>
#include <QVersionNumber>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

wl_display *display()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
}

// The names of the interfaces the compositor offers, read on an event queue
// of our own so that none of Qt's events is dispatched meanwhile.
QSet<QByteArray> globalInterfaces(wl_display *display)
{
    QSet<QByteArray> names;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            static_cast<QSet<QByteArray> *>(data)->insert(interface);
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &names);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return names;
}

Wayland::Compositor identify()
{
    wl_display *connection = onWayland() ? display() : nullptr;
    if (!connection)
        return Wayland::Compositor::None;
    const QSet<QByteArray> names = globalInterfaces(connection);
    // Each offers interfaces of its own; KWin offers wlroots' layer shell too.
    if (names.contains("gtk_shell1"))
        return Wayland::Compositor::Mutter;
    for (const QByteArray &name : names) {
        if (name.startsWith("org_kde_kwin_") || name.startsWith("org_kde_plasma_"))
            return Wayland::Compositor::KWin;
    }
    if (names.contains("zwlr_layer_shell_v1"))
        return Wayland::Compositor::Wlroots;
    return Wayland::Compositor::Other;
}

// A frame callback of the program's own on the window's surface, answered
// on a queue of its own: Qt's callbacks and events stay Qt's.
struct FirstFrame
{
    wl_display *display = nullptr;
    wl_event_queue *queue = nullptr;
    wl_surface *surface = nullptr;
    wl_callback *callback = nullptr;
    bool done = false;
    std::function<void()> shown;
    QMetaObject::Connection awake;
};

} // namespace

Wayland::Compositor Wayland::compositor()
{
    static const Compositor found = identify();
    return found;
}

namespace {

xdg_toplevel *toplevelOf(QWindow *window)
{
    if (!onWayland() || !window)
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", window));
}

} // namespace

bool Wayland::requestFullScreenAgain(QWindow *window)
{
    xdg_toplevel *toplevel = toplevelOf(window);
    if (!toplevel)
        return false;
    xdg_toplevel_unset_fullscreen(toplevel);
    xdg_toplevel_set_fullscreen(toplevel, nullptr);
    wl_display_flush(display());
    return true;
}

bool Wayland::requestFullScreen(QWindow *window)
{
    xdg_toplevel *toplevel = toplevelOf(window);
    if (!toplevel)
        return false;
    // No output: the compositor's choice. Qt learns of the full-screen state
    // from the compositor's answer, as of any state the compositor sets.
    xdg_toplevel_set_fullscreen(toplevel, nullptr);
    wl_display_flush(display());
    return true;
}

bool Wayland::afterFirstFrame(QWindow *window, std::function<void()> shown)
{
    wl_display *connection = onWayland() ? display() : nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *surface =
        connection && window
            ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window))
            : nullptr;
    if (!surface)
        return false;
    auto *frame = new FirstFrame;
    frame->display = connection;
    frame->shown = std::move(shown);
    frame->queue = wl_display_create_queue(connection);
    frame->surface = static_cast<wl_surface *>(wl_proxy_create_wrapper(surface));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(frame->surface), frame->queue);
    // Part of the surface's next commit, Qt's first with content: the shown
    // window's initial commit has none.
    frame->callback = wl_surface_frame(frame->surface);
    static const wl_callback_listener listener = {
        [](void *data, wl_callback *, uint32_t) { static_cast<FirstFrame *>(data)->done = true; },
    };
    wl_callback_add_listener(frame->callback, &listener, frame);
    // Qt reads the connection; whenever its loop wakes for what it read,
    // the answers on this queue are taken too.
    frame->awake = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, qApp, [frame] {
            wl_display_dispatch_queue_pending(frame->display, frame->queue);
            if (!frame->done)
                return;
            QObject::disconnect(frame->awake);
            wl_callback_destroy(frame->callback);
            wl_proxy_wrapper_destroy(frame->surface);
            wl_event_queue_destroy(frame->queue);
            const std::function<void()> shown = std::move(frame->shown);
            delete frame;
            shown();
        });
    return true;
}

void Wayland::stopActivationOnFocusMoves()
{
    // The plugin listens to the application's focus object with the
    // application as the receiver; nothing else does. This can go once the
    // program is built with a Qt whose Wayland plugin no longer asks
    // (qwaylandintegration.cpp).
    if (onWayland() &&
        QVersionNumber::fromString(QString::fromLatin1(qVersion())) < QVersionNumber(6, 5)) {
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    }
}
