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

    // Dispatches what is waiting except user input and the windows' repaints,
    // then returns; it never waits. Leaving input queued keeps handlers from
    // nesting inside themselves once per pending mouse move; the repaints run
    // once the handler has returned, so that a window paints once for all it
    // changed, not once for a caption and again for the colours.
    static void processMessages();

    // While one exists, windows' repaints wait; they run once the last one
    // has gone.
    class RepaintHold
    {
    public:
        explicit RepaintHold(Application *app);
        ~RepaintHold();
        RepaintHold(const RepaintHold &) = delete;
        RepaintHold &operator=(const RepaintHold &) = delete;

    private:
        Application *m_app;
    };

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void adoptForm(QWidget *form);

    QString m_title;
    QPointer<QWidget> m_mainForm;
    ErrorReporter m_errors;
    int m_holdingRepaints = 0;
    QList<QPointer<QWidget>> m_heldRepaints;
};
