#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <exception>

// The program's application object: it owns the event loop, gives the running
// program its title, creates and shows the main window and shows any error
// that escapes an event handler in a modal box, after which the loop goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    // Only the program name reaches the toolkit: the command line is neither
    // read by the program nor interpreted by Qt.
    explicit Application(const char *programName);
    ~Application() override;

    static Application *instance();

    void setTitle(const QString &title);

    // Constructs a window from its class, stores it in the program's
    // reference before its creation handler runs, and makes the first window
    // created this way the main window.
    template <typename Form> void createForm(Form *&reference)
    {
        reference = new Form;
        adoptForm(reference);
    }

    // Shows the main window over the whole screen and runs the event loop
    // until the main window closes.
    int run();
    void showMainForm();

    // Dispatches what is waiting except user input, then returns; it never
    // waits. Leaving input queued keeps handlers from nesting inside
    // themselves once per pending mouse move.
    static void processMessages();

    // Queues an error for display; called wherever an exception is caught.
    void handleException(std::exception_ptr error);

    // The text shown for an error: a full stop is added when the message's
    // last character sorts after ".".
    static QString errorText(const QString &message);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void adoptForm(QWidget *form);
    void showPendingErrors();

    QString m_title;
    QPointer<QWidget> m_mainForm;
    QStringList m_pending;
    QString m_lastShown;
    bool m_boxOpen = false;
};

// Runs one event handler, routing an escaping exception to the application.
template <typename Handler> void guardHandler(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        if (Application *app = Application::instance())
            app->handleException(std::current_exception());
        else
            throw;
    }
}
