// The program with a test probe: it behaves exactly as the shipped program
// and, in addition, reports on stdout what end-to-end tests and benchmarks
// check. Built for tests only; never installed.
//
// Lines: "paint ..." after each paint of the window, "flush" as the window is
// flushed to the screen, "change DEPTH" as each change handler starts, and
// "state ..." (same fields as "paint") whenever the process receives SIGUSR1,
// so a test can read the current state without waiting for a paint.
#include "flushcounter.h"
#include "main.h"
#include "setup.h"
#include "support/application.h"

#include <QEvent>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

int s_statePipe[2] = {-1, -1};

void requestState(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(s_statePipe[1], &byte, 1);
}

class Probe : public QObject
{
public:
    explicit Probe(TForm1 *form) : QObject(form), m_form(form)
    {
        form->installEventFilter(this);
        connect(form, &TForm1::changeStarted, this, [](int depth) {
            std::printf("change %d\n", depth);
            std::fflush(stdout);
        });
        if (pipe2(s_statePipe, O_CLOEXEC | O_NONBLOCK) == 0) {
            auto *notifier = new QSocketNotifier(s_statePipe[0], QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] {
                char bytes[64];
                while (read(s_statePipe[0], bytes, sizeof bytes) > 0) {
                }
                report("state", m_paints);
            });
            struct sigaction action = {};
            action.sa_handler = requestState;
            action.sa_flags = SA_RESTART;
            sigaction(SIGUSR1, &action, nullptr);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_form && event->type() == QEvent::Paint) {
            // Reported after the paint has run.
            QMetaObject::invokeMethod(
                this, [this] { report("paint", ++m_paints); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report(const char *kind, int paints)
    {
        const QWidget *focus = QApplication::focusWidget();
        std::printf(
            "%s n=%d r=%d g=%d b=%d s=%d slit=%d rl=%s gl=%s bl=%s sl=%s focus=%s "
            "w=%d h=%d\n",
            kind, paints, m_form->RBar->value(), m_form->GBar->value(), m_form->BBar->value(),
            m_form->SlitBar->value(), m_form->SlitBox->isChecked() ? 1 : 0,
            qPrintable(m_form->RLabel->text()), qPrintable(m_form->GLabel->text()),
            qPrintable(m_form->BLabel->text()), qPrintable(m_form->SlitLabel->text()),
            focus ? qPrintable(focus->objectName()) : "-", m_form->width(), m_form->height());
        std::fflush(stdout);
    }

    TForm1 *m_form;
    int m_paints = 0;
};

} // namespace

int main(int, char *argv[])
{
    Application application(argv[0]);
    setUpApplication(application);
    const FlushCounter flushes([] {
        std::printf("flush\n");
        std::fflush(stdout);
    });
    application.createForm(Form1);
    new Probe(Form1);
    return application.run();
}
