#pragma once

#include "support/errorreporter.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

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
    // until the main window closes.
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
