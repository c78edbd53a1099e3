// The program with a test probe: it behaves exactly as the shipped program
// and, in addition, reports on stdout what end-to-end tests and benchmarks
// check. Built for tests only; never installed.
#include "main.h"
#include "platform/application.h"

#include <QEvent>
#include <QIcon>

#include <cstdio>

namespace {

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
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_form && event->type() == QEvent::Paint) {
            // Reported after the paint has run.
            QMetaObject::invokeMethod(
                this, [this] { report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const QWidget *focus = QApplication::focusWidget();
        std::printf("paint n=%d r=%d g=%d b=%d s=%d slit=%d rl=%s gl=%s bl=%s sl=%s focus=%s "
                    "w=%d h=%d\n",
                    ++m_paints, m_form->RBar->value(), m_form->GBar->value(), m_form->BBar->value(),
                    m_form->SlitBar->value(), m_form->SlitBox->isChecked() ? 1 : 0,
                    qPrintable(m_form->RLabel->text()), qPrintable(m_form->GLabel->text()),
                    qPrintable(m_form->BLabel->text()), qPrintable(m_form->SlitLabel->text()),
                    focus ? qPrintable(focus->objectName()) : "-", m_form->width(),
                    m_form->height());
        std::fflush(stdout);
    }

    TForm1 *m_form;
    int m_paints = 0;
};

} // namespace

int main(int, char *argv[])
{
    Application application(argv[0]);
    application.setWindowIcon(QIcon(QStringLiteral(":/res/vantrel.png")));
    application.setTitle(QStringLiteral("Vantrel"));
    application.createForm(Form1);
    new Probe(Form1);
    return application.run();
}
