#include "support/windowsystem.h"

#include "xdg-shell-client-protocol.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSet>
#include <QWindow>
#include <qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The window a window property names, or none.
xcb_window_t windowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, name, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool x11WindowManagerRuns(xcb_connection_t *connection)
{
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    const Owned<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The root names a window that names itself: a property left behind by
    // a window manager that has gone names a window that no longer exists.
    const xcb_window_t check = windowProperty(connection, root, atom->atom);
    return check != XCB_WINDOW_NONE && windowProperty(connection, check, atom->atom) == check;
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

xdg_toplevel *toplevelOf(QWindow *window)
{
    if (!onWayland() || !window)
        return nullptr;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", window));
}

} // namespace

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

bool X11::windowManagerRuns()
{
    // Only Qt's X11 platform: others may offer the interface (offscreen does,
    // for its GL) with no connection behind it.
    if (QGuiApplication::platformName() != u"xcb")
        return false;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && x11WindowManagerRuns(connection);
}

Wayland::Compositor Wayland::compositor()
{
    static const Compositor found = identify();
    return found;
}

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
