#include "support/application.h"

#include "support/accessibletrackbar.h"
#include "support/fonts.h"
#include "support/formdefinition.h"
#include "support/mixerstyle.h"

#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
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

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

Application::Application(const char *programName)
    : QApplication(prepareToolkit(programName), s_argv)
{
    setStyle(new MixerStyle);
    QAccessible::installFactory(&AccessibleTrackBar::create);
    installFontSubstitutes();
}

Application::~Application() = default;

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

void Application::setTitle(const QString &title)
{
    m_title = title;
    setApplicationName(title);
    if (m_mainForm)
        m_mainForm->setWindowTitle(title);
}

void Application::adoptForm(QWidget *form)
{
    if (!m_mainForm) {
        m_mainForm = form;
        // On this desktop the main window is itself the task-bar entry, so it
        // carries the program's title rather than its own caption.
        form->setWindowTitle(m_title);
        form->setWindowIcon(windowIcon());
    }
    guardHandler([form] { runCreateHandler(form); });
}

int Application::run()
{
    showMainForm();
    return exec();
}

void Application::showMainForm()
{
    if (m_mainForm) {
        if (platformName().startsWith(u"wayland")) {
            // Wayland tells a client nothing of the work area: a maximised
            // window sized from the screen sometimes keeps the full height
            // below a panel, with the read-outs off screen. Full screen is
            // sized by the compositor alone, and a demonstration wants the
            // whole screen anyway.
            m_mainForm->showFullScreen();
            return;
        }
        // Without a window manager showMaximized() alone is ignored, and a
        // frameless window gets no keyboard focus until it is activated.
        if (const QScreen *screen = m_mainForm->screen())
            m_mainForm->setGeometry(screen->availableGeometry());
        m_mainForm->showMaximized();
        m_mainForm->activateWindow();
    }
}

void Application::processMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString Application::errorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void Application::handleException(std::exception_ptr error)
{
    const QString text = errorText(messageOf(error));
    // A fault that recurs on every paint must not bring an endless series of
    // boxes: one already waiting or just shown is not shown again until the
    // user does something new.
    if (m_pending.contains(text) || text == m_lastShown)
        return;
    m_pending.append(text);
    if (m_pending.size() == 1 && !m_boxOpen) {
        // Not from inside the handler: a modal loop opened from within a
        // paint would paint recursively.
        QTimer::singleShot(0, this, &Application::showPendingErrors);
    }
}

void Application::showPendingErrors()
{
    while (!m_pending.isEmpty()) {
        const QString text = m_pending.first();
        m_boxOpen = true;
        QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok, m_mainForm);
        box.exec();
        m_boxOpen = false;
        m_pending.removeFirst();
        m_lastShown = text;
        // Without a window manager nobody hands the activation back, and the
        // keyboard would stay dead until the user clicks the window.
        if (m_mainForm && m_mainForm->isVisible())
            m_mainForm->activateWindow();
        // The failed paint may have left the screen stale.
        const QWidgetList windows = topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible())
                window->update();
        }
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (isDeliberateInput(event))
        m_lastShown.clear();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
    }
    return false;
}
