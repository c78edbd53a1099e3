#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>

class QMessageBox;

// Shows an error that escapes an event handler in a modal box captioned with
// the program's title, after the handler has returned; the event loop then
// goes on. The application object owns the one reporter.
class ErrorReporter : public QObject
{
    Q_OBJECT

public:
    ErrorReporter();
    ~ErrorReporter() override;

    // The reporter of the running program, or nullptr before it exists.
    static ErrorReporter *instance();

    void setTitle(const QString &title) { m_title = title; }
    // The window the box is shown over, and activated again afterwards.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

    // Queues an error for display; called wherever an exception is caught.
    void report(std::exception_ptr error);

    // A key press or click by the user: an error shown before may be shown
    // again if it recurs.
    void userActed() { m_lastShown.clear(); }

    // The text shown for an error: a full stop is added when the message's
    // last character sorts after ".".
    static QString errorText(const QString &message);

    // For tests only: sees the text of every error before its box is
    // queued; false keeps the box from showing. Unset in the program.
    using TestHook = std::function<bool(const QString &text)>;
    static void setTestHook(TestHook hook);

private:
    void showFirst();
    void boxClosed();

    QString m_title;
    QPointer<QWidget> m_mainWindow;
    QStringList m_pending;
    QString m_lastShown;
    QPointer<QMessageBox> m_box;
};

// Runs one event handler, routing an escaping exception to the reporter.
template <typename Handler> void guardHandler(Handler &&handler)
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
