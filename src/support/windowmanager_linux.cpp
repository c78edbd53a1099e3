#include "support/windowmanager.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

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

} // namespace

bool windowManagerRuns()
{
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        return true;
    // Only Qt's X11 platform: others may offer the interface (offscreen does,
    // for its GL) with no connection behind it.
    if (QGuiApplication::platformName() != u"xcb")
        return false;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return connection && x11WindowManagerRuns(connection);
}
