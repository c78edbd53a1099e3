#pragma once

#include <QApplication>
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

    void setTitle(const QString &title);
    // The window the box is shown over, and activated again afterwards.
    void setMainWindow(QWidget *window);

    // Queues an error for display; called wherever an exception is caught.
    void report(std::exception_ptr error);

    // A key press or click by the user: an error shown before may be shown
    // again if it recurs.
    void userActed();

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
void guardHandler(const std::function<void()> &handler);

// The program's application object: it owns the event loop, gives the running
// program its title, creates and shows the main window, and hands any error
// that escapes an event handler to its error reporter.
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
    // created this way the main window. The creation handler runs once the
    // controls are built and their handlers bound.
    template <typename Form> void createForm(Form *&reference)
    {
        reference = new Form;
        adoptForm(reference);
        Form *form = reference;
        guardHandler([form] { form->FormCreate(form); });
    }

    // Shows the main window over the whole screen and runs the event loop
    // until the main window closes. In the browser the page's loop runs the
    // program, and the program's end is told to the page.
    int run();
    void showMainForm();

    // Dispatches what is waiting except user input, then returns; it never
    // waits. Leaving input queued keeps handlers from nesting inside
    // themselves once per pending mouse move. Frames wait until the handler
    // has returned (RepaintHold), so that a window paints once for all it
    // changed, not once for a caption and again for the colours.
    static void processMessages();

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void adoptForm(QWidget *form);

    QString m_title;
    QPointer<QWidget> m_mainForm;
    ErrorReporter m_errors;
};
