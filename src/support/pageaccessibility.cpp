#include "support/pageaccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

using emscripten::val;

// The page's keys that the program has a use for, as KeyboardEvent.key
// names them.
struct PageKey
{
    const char *name;
    Qt::Key key;
    const char *text;
};
constexpr PageKey PageKeys[] = {
    {"ArrowUp", Qt::Key_Up, ""},     {"ArrowDown", Qt::Key_Down, ""},
    {"ArrowLeft", Qt::Key_Left, ""}, {"ArrowRight", Qt::Key_Right, ""},
    {"PageUp", Qt::Key_PageUp, ""},  {"PageDown", Qt::Key_PageDown, ""},
    {"Home", Qt::Key_Home, ""},      {"End", Qt::Key_End, ""},
    {"Tab", Qt::Key_Tab, "\t"},      {" ", Qt::Key_Space, " "},
    {"Enter", Qt::Key_Return, "\r"},
};

const char *pageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Slider:
        return "slider";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::Button:
        return "button";
    default:
        return nullptr;
    }
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The object page.js hands the program as it starts; undefined on a page
// that has none, where the bridge stays silent.
val page()
{
    return val::module_property("vantrelPage");
}

QPlatformAccessibility *platformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

class Bridge;
QPointer<Bridge> s_bridge;

class Bridge : public QObject
{
public:
    explicit Bridge(QObject *parent) : QObject(parent) {}

    ~Bridge() override { QAccessible::installUpdateHandler(m_next); }

    void start()
    {
        // Qt passes events to an update handler only while accessibility is
        // active, and only a platform's own bridge turns it on.
        platformAccessibility()->setActive(true);
        m_next = QAccessible::installUpdateHandler(&Bridge::onUpdate);
        sendAll();
    }

    QAccessibleInterface *control(QAccessible::Id id) const
    {
        if (!m_controls.contains(id))
            return nullptr;
        QAccessibleInterface *control = QAccessible::accessibleInterface(id);
        return control && control->isValid() ? control : nullptr;
    }

    // The keyboard focus to the control, as a screen reader would move it.
    static bool giveFocus(QAccessibleInterface *control)
    {
        if (control->state().focused)
            return true;
        QAccessibleActionInterface *actions = control->actionInterface();
        const QString setFocus = QAccessibleActionInterface::setFocusAction();
        if (!actions || !actions->actionNames().contains(setFocus))
            return false;
        actions->doAction(setFocus);
        return control->state().focused;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The controls follow the window's edges: once the window has moved
        // or changed its size, so have they.
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (!m_resendPosted) {
                m_resendPosted = true;
                QMetaObject::invokeMethod(this, &Bridge::sendAll, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void onUpdate(QAccessibleEvent *event)
    {
        QAccessible::UpdateHandler next = nullptr;
        if (s_bridge) {
            s_bridge->mirror(event);
            next = s_bridge->m_next;
        }
        if (next)
            next(event);
        else
            platformAccessibility()->notifyAccessibilityUpdate(event);
    }

    void mirror(QAccessibleEvent *event)
    {
        QAccessibleInterface *subject = event->accessibleInterface();
        if (!subject || !subject->isValid())
            return;
        if (subject->role() == QAccessible::Notification) {
            if (event->type() == QAccessible::ObjectShow)
                page().call<void>("announce", utf8(subject->text(QAccessible::Name)));
            return;
        }
        const QAccessible::Id id = QAccessible::uniqueId(subject);
        if (!m_controls.contains(id))
            return;
        switch (event->type()) {
        case QAccessible::Focus:
            page().call<void>("focus", id);
            break;
        case QAccessible::ValueChanged:
        case QAccessible::StateChanged:
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
            page().call<void>("update", describe(subject));
            break;
        default:
            break;
        }
    }

    // Every control of every window, in the order of the windows' trees.
    void sendAll()
    {
        m_resendPosted = false;
        m_controls.clear();
        val controls = val::array();
        QAccessibleInterface *focused = nullptr;
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; application && i < application->childCount(); ++i) {
            QAccessibleInterface *window = application->child(i);
            if (!window)
                continue;
            if (QObject *object = window->object(); object && !m_windows.contains(object)) {
                m_windows.append(object);
                object->installEventFilter(this);
            }
            collect(window, controls, focused);
        }
        page().call<void>("controls", controls);
        if (focused)
            page().call<void>("focus", QAccessible::uniqueId(focused));
    }

    void collect(QAccessibleInterface *node, val &controls, QAccessibleInterface *&focused)
    {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child || !child->isValid())
                continue;
            if (pageRole(child->role())) {
                m_controls.append(QAccessible::uniqueId(child));
                controls.call<void>("push", describe(child));
                if (child->state().focused)
                    focused = child;
            }
            collect(child, controls, focused);
        }
    }

    static val describe(QAccessibleInterface *control)
    {
        val description = val::object();
        description.set("id", QAccessible::uniqueId(control));
        description.set("role", pageRole(control->role()));
        description.set("name", utf8(control->text(QAccessible::Name)));
        description.set("description", utf8(control->text(QAccessible::Description)));
        const QAccessible::State state = control->state();
        description.set("hidden", bool(state.invisible));
        description.set("disabled", bool(state.disabled));
        description.set("focusable", bool(state.focusable));
        description.set("checked", bool(state.checked));
        if (QAccessibleValueInterface *value = control->valueInterface()) {
            description.set("value", value->currentValue().toDouble());
            description.set("min", value->minimumValue().toDouble());
            description.set("max", value->maximumValue().toDouble());
            description.set("step", value->minimumStepSize().toDouble());
            // QAccessible has no orientation; a slider's object has one.
            const QVariant orientation =
                control->object() ? control->object()->property("orientation") : QVariant();
            description.set("vertical",
                            orientation.isValid() && orientation.toInt() == Qt::Vertical);
        }
        // In CSS pixels from the top left corner of the program's screen.
        QRect rect = control->rect();
        if (QWindow *window = control->window(); window && window->screen())
            rect.translate(-window->screen()->geometry().topLeft());
        val box = val::object();
        box.set("x", rect.x());
        box.set("y", rect.y());
        box.set("width", rect.width());
        box.set("height", rect.height());
        description.set("rect", box);
        return description;
    }

    QAccessible::UpdateHandler m_next = nullptr;
    QList<QAccessible::Id> m_controls;
    QList<QPointer<QObject>> m_windows;
    bool m_resendPosted = false;
};

// --- what the page asks of the program ------------------------------------

QAccessibleInterface *controlOf(QAccessible::Id id)
{
    return s_bridge ? s_bridge->control(id) : nullptr;
}

void focusControl(QAccessible::Id id)
{
    if (QAccessibleInterface *control = controlOf(id))
        Bridge::giveFocus(control);
}

// A key on the control's element, as if it had been pressed on the
// control: it goes, as every key does, where the program's keyboard focus
// is, which the control takes first. Tab moves the focus on from wherever
// it is. A control that takes no keyboard focus leaves the key to the
// element (returns false), which acts on a click instead.
bool pressKey(QAccessible::Id id, const std::string &name, bool shift, bool pressed,
              bool autoRepeat)
{
    QAccessibleInterface *control = controlOf(id);
    const auto key = std::find_if(std::begin(PageKeys), std::end(PageKeys),
                                  [&name](const PageKey &key) { return name == key.name; });
    if (!control || key == std::end(PageKeys))
        return false;
    QWindow *window = control->window();
    if (!window)
        return false;
    const bool tab = key->key == Qt::Key_Tab;
    if (pressed && !tab && !Bridge::giveFocus(control))
        return false;
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, pressed ? QEvent::KeyPress : QEvent::KeyRelease,
        tab && shift ? Qt::Key_Backtab : key->key, shift ? Qt::ShiftModifier : Qt::NoModifier,
        QString::fromLatin1(key->text), autoRepeat);
    return true;
}

// A click on the control's element: the control's default action, its
// first (press, toggle).
void activateControl(QAccessible::Id id)
{
    QAccessibleInterface *control = controlOf(id);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    if (!actions)
        return;
    const QStringList names = actions->actionNames();
    if (!names.isEmpty() && names.first() != QAccessibleActionInterface::setFocusAction())
        actions->doAction(names.first());
}

// A screen reader's increment (steps > 0) or decrement: that many of the
// control's smallest steps, as the arrow keys make them.
void stepControl(QAccessible::Id id, int steps)
{
    QAccessibleInterface *control = controlOf(id);
    QAccessibleValueInterface *value = control ? control->valueInterface() : nullptr;
    if (!value || steps == 0)
        return;
    const double step = std::max(1.0, value->minimumStepSize().toDouble());
    const double wanted =
        std::clamp(value->currentValue().toDouble() + steps * step,
                   value->minimumValue().toDouble(), value->maximumValue().toDouble());
    value->setCurrentValue(wanted);
}

} // namespace

void PageAccessibility::install()
{
    if (s_bridge || page().isUndefined())
        return;
    s_bridge = new Bridge(qApp);
    s_bridge->start();
}

EMSCRIPTEN_BINDINGS(vantrel_page_accessibility)
{
    emscripten::function("accessibleFocus", &focusControl);
    emscripten::function("accessibleKey", &pressKey);
    emscripten::function("accessibleActivate", &activateControl);
    emscripten::function("accessibleStep", &stepControl);
}
