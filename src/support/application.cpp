#include "support/application.h"

#include "support/accessiblereadout.h"
#include "support/accessibletrackbar.h"
#include "support/eventloop.h"
#include "support/fonts.h"
#include "support/frame.h"
#include "support/mixerstyle.h"
#include "support/screenfill.h"
#include "support/startupshow.h"
#include "support/wayland.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// QApplication keeps references to argc and argv for its whole life.
int s_argc = 1;
char *s_argv[2] = {nullptr, nullptr};

// The toolkit ends the process with abort() when it cannot start (no display,
// no platform plugin); report that as an ordinary failure instead of a crash.
void fatalMessagesExit(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(message));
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

} // namespace

Application::Application(const char *programName)
    : QApplication(prepareToolkit(programName), s_argv)
{
    setStyle(new MixerStyle);
    QAccessible::installFactory(&AccessibleTrackBar::create);
    QAccessible::installFactory(&AccessibleReadout::create);
    installFontSubstitutes();
    Wayland::stopActivationOnFocusMoves();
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
    return runEventLoop(*this);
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
