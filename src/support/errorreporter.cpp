#include "support/errorreporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

ErrorReporter *s_instance = nullptr;
ErrorReporter::TestHook s_testHook;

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

ErrorReporter::ErrorReporter()
{
    s_instance = this;
}

ErrorReporter::~ErrorReporter()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ErrorReporter *ErrorReporter::instance()
{
    return s_instance;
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
