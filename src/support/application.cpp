#include "support/application.h"

#include "support/controls.h"
#include "support/form.h"
#include "support/graphics.h"
#include "support/language.h"
#include "support/placement.h"
#ifdef Q_OS_LINUX
#include "support/workarounds/workarounds.h"
#endif

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_WASM
#include "support/pageaccessibility.h"

#include <emscripten.h>
#endif

namespace {

// QApplication keeps references to argc and argv for its whole life.
int s_argc = 1;
char *s_argv[2] = {nullptr, nullptr};

ErrorReporter *s_reporter = nullptr;
ErrorReporter::TestHook s_testHook;

// Qt's own words when no platform plugin could start, which on Linux means
// that no display could be opened. Qt adds that reinstalling may help, which
// it would not.
bool isNoDisplayMessage(const QString &message)
{
#ifdef Q_OS_LINUX
    return message.contains(QLatin1String("no Qt platform plugin could be initialized"));
#else
    Q_UNUSED(message);
    return false;
#endif
}

// What is missing when no display could be opened, in the user's language.
QString noDisplayText()
{
    QStringList displays;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            displays.append(QLatin1String(variable) + u'=' + QString::fromLocal8Bit(value));
    }
    if (displays.isEmpty()) {
        return translatedText("Application",
                              QT_TRANSLATE_NOOP("Application",
                                                "Vantrel shows its window on a desktop, and there "
                                                "is none here: neither DISPLAY (X11) nor "
                                                "WAYLAND_DISPLAY (Wayland) is set. Start it from a "
                                                "desktop session."));
    }
    //: %1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both
    return translatedText("Application",
                          QT_TRANSLATE_NOOP("Application",
                                            "Vantrel could not open the desktop's display (%1). "
                                            "Start it from a desktop session, or check that the "
                                            "session is still running."))
        .arg(displays.join(QLatin1String(", ")));
}

// The toolkit ends the process with abort() when it cannot start (no display,
// no platform plugin); report that as an ordinary failure instead of a crash.
void fatalMessagesExit(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QString text =
        type == QtFatalMsg && isNoDisplayMessage(message) ? noDisplayText() : message;
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(text));
    if (type == QtFatalMsg)
        std::_Exit(1);
}

// Runs before QApplication is constructed: installs the message handler, so
// that a failing start-up is already covered, and hands Qt a command line of
// the program name only.
int &prepareToolkit(const char *programName)
{
    qInstallMessageHandler(fatalMessagesExit);
    static QByteArray name;
    name = programName && *programName ? QByteArray(programName) : QByteArray("vantrel");
    s_argv[0] = name.data();
    s_argc = 1;
    return s_argc;
}

bool isKeyOrMouseButton(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

bool isDeliberateInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return event->spontaneous();
    default:
        return false;
    }
}

// Whether whoever started the program asked for its window to start
// minimised. On Windows a shortcut set to run minimised passes
// SW_SHOWMINNOACTIVE in STARTUPINFO, "start /min" SW_SHOWMINIMIZED; the
// other minimising commands mean the same here. Neither X11, Wayland nor the
// browser hands a program a show command.
bool startedMinimised()
{
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if (!(info.dwFlags & STARTF_USESHOWWINDOW))
        return false;
    switch (info.wShowWindow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return true;
    default:
        return false;
    }
#else
    return false;
#endif
}

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // The program's own errors (support/checks.h) are translated.
        return QCoreApplication::translate("RunTimeError", e.what());
    } catch (...) {
        return QCoreApplication::translate("RunTimeError", "Unknown error");
    }
}

} // namespace

ErrorReporter::ErrorReporter()
{
    s_reporter = this;
}

ErrorReporter::~ErrorReporter()
{
    if (s_reporter == this)
        s_reporter = nullptr;
}

ErrorReporter *ErrorReporter::instance()
{
    return s_reporter;
}

void ErrorReporter::setTitle(const QString &title)
{
    m_title = title;
}

void ErrorReporter::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
}

void ErrorReporter::userActed()
{
    m_lastShown.clear();
}

void ErrorReporter::setTestHook(TestHook hook)
{
    s_testHook = std::move(hook);
}

QString ErrorReporter::errorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ErrorReporter::report(std::exception_ptr error)
{
    const QString text = errorText(messageOf(error));
    // A fault that recurs on every paint must not bring an endless series of
    // boxes: one already waiting or just shown is not shown again until the
    // user does something new.
    if (m_pending.contains(text) || text == m_lastShown)
        return;
    if (s_testHook && !s_testHook(text)) {
        m_lastShown = text;
        return;
    }
    m_pending.append(text);
    if (m_pending.size() == 1 && !m_box) {
        // Not from inside the handler: a box shown from within a paint would
        // paint recursively.
        QTimer::singleShot(0, this, &ErrorReporter::showFirst);
    }
}

void ErrorReporter::showFirst()
{
    if (m_pending.isEmpty() || m_box)
        return;
    // Modal, but without an event loop of its own, which the browser's
    // build cannot run: the program's loop goes on, and the next error
    // waiting is shown once this box is closed.
    m_box = new QMessageBox(QMessageBox::Critical, m_title, m_pending.first(), QMessageBox::Ok,
                            m_mainWindow);
    m_box->setAttribute(Qt::WA_DeleteOnClose);
    m_box->setWindowModality(Qt::ApplicationModal);
    connect(m_box, &QDialog::finished, this, &ErrorReporter::boxClosed);
    m_box->show();
}

void ErrorReporter::boxClosed()
{
    m_box = nullptr;
    m_lastShown = m_pending.takeFirst();
    // Without a window manager nobody hands the activation back, and the
    // keyboard would stay dead until the user clicks the window. Where it
    // has it back already, it asks for nothing.
    if (m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isActiveWindow())
        m_mainWindow->activateWindow();
    // The failed paint may have left the screen stale.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->update();
    }
    showFirst();
}

void guardHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        if (ErrorReporter *reporter = ErrorReporter::instance())
            reporter->report(std::current_exception());
        else
            throw;
    }
}

Application::Application(const char *programName)
    : QApplication(prepareToolkit(programName), s_argv)
{
    loadTranslations();
    setStyle(new MixerStyle);
    QAccessible::installFactory(&AccessibleTrackBar::create);
    QAccessible::installFactory(&AccessibleReadout::create);
    installFontSubstitutes();
#ifdef Q_OS_LINUX
    Workarounds::installForApplication();
#endif
}

Application::~Application() = default;

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

void Application::setTitle(const QString &title)
{
    m_title = title;
    m_errors.setTitle(title);
    setApplicationName(title);
    if (m_mainForm)
        m_mainForm->setWindowTitle(title);
}

void Application::adoptForm(QWidget *form)
{
    if (!m_mainForm) {
        m_mainForm = form;
        m_errors.setMainWindow(form);
        // On this desktop the main window is itself the task-bar entry, so it
        // carries the program's title rather than its own caption.
        form->setWindowTitle(m_title);
        form->setWindowIcon(windowIcon());
    }
}

int Application::run()
{
    showMainForm();
#ifdef Q_OS_WASM
    // The browser's event loop runs the program: exec() hands control back
    // to the page at once and never returns, and a quit ends no loop. So the
    // program ends where exec() would return on the desktop: when its last
    // window has closed, once the events already waiting have been
    // dispatched. The runtime then exits with code 0, and the page, told so,
    // says that the program has ended.
    connect(
        this, &QGuiApplication::lastWindowClosed, this, [] { emscripten_force_exit(0); },
        Qt::QueuedConnection);
    PageAccessibility::install();
#endif
    return exec();
}

void Application::showMainForm()
{
    if (!m_mainForm)
        return;
    // Started from a shortcut set to run minimised, only the task-bar entry
    // shows; restored, the window has its normal state and its design size,
    // where the window system puts it.
    if (startedMinimised())
        m_mainForm->showMinimized();
    else
        ScreenFill::show(m_mainForm);
}

void Application::processMessages()
{
    const RepaintHold hold;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (isDeliberateInput(event))
        m_errors.userActed();
    // A button repaints itself at once as it is pressed, before it acts;
    // held back until the key or click has been dealt with, that repaint and
    // whatever the press or release changes reach the screen together.
    const RepaintHold hold(isKeyOrMouseButton(event));
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        m_errors.report(std::current_exception());
    }
    return false;
}
