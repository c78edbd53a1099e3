#include "testmain.h"

#include "formfixture.h"
#include "support/checks.h"

#include <QMessageBox>
#include <QTimer>

#include <climits>
#include <functional>

using namespace Qt::StringLiterals;

// Errors raised while handling an event are shown in a box captioned with the
// program's title, and the program carries on.
class TestErrors : public QObject
{
    Q_OBJECT

public:
    enum Fault { Overflow, RangeCheck, InvalidCast, HiddenControl, DisabledControl, EventFilter };
    Q_ENUM(Fault)

private Q_SLOTS:
    void init();
    void cleanup() { expectErrorBoxes() = false; }

    void faultIsShownAndTheProgramGoesOn_data();
    void faultIsShownAndTheProgramGoesOn();
    void failingPaintShowsOneBox();
    void windowFocusErrorIsIgnored();
};

namespace {

// Closes every error box as it appears, remembering what it showed; runs
// `whileOpen` first, as a user might change things before pressing OK.
class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(std::function<void()> whileOpen = {}) : m_whileOpen(std::move(whileOpen))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatcher::check);
        m_timer.start(5);
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

private:
    void check()
    {
        // Clicked once it is the active window, as a person would: closed
        // before its activation arrives, the box would take the activation
        // with it as it went.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow())
            return;
        texts.append(box->text());
        titles.append(box->windowTitle());
        icons.append(box->icon());
        if (m_whileOpen)
            m_whileOpen();
        box->accept();
    }

    QTimer m_timer;
    std::function<void()> m_whileOpen;
};

class ThrowingFilter : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw RangeCheckError();
        return false;
    }
};

} // namespace

void TestErrors::init()
{
    expectErrorBoxes() = true;
    showNewForm();
    paintsUntilIdle(Form1);
}

void TestErrors::faultIsShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("overflow in the change handler") << Overflow << "Integer overflow.";
    QTest::newRow("range check in painting") << RangeCheck << "Range check error.";
    QTest::newRow("invalid cast of the sender") << InvalidCast << "Invalid class typecast.";
    QTest::newRow("focusing a hidden slider")
        << HiddenControl << "Cannot focus a disabled or invisible window.";
    QTest::newRow("focusing a disabled slider")
        << DisabledControl << "Cannot focus a disabled or invisible window.";
    QTest::newRow("outside any handler") << EventFilter << "Range check error.";
}

void TestErrors::faultIsShownAndTheProgramGoesOn()
{
    QFETCH(Fault, fault);
    QFETCH(QString, text);
    ThrowingFilter filter;
    std::function<void()> undo;
    switch (fault) {
    case Overflow:
        // Ticks over the whole int range would take a minute to draw.
        Form1->RBar->setTickPosition(QSlider::NoTicks);
        Form1->RBar->setMinimum(INT_MIN);
        undo = [] {
            Form1->RBar->setMinimum(0);
            Form1->RBar->setTickPosition(QSlider::TicksBothSides);
        };
        Form1->RBar->setValue(INT_MIN);
        break;
    case RangeCheck:
        Form1->SlitBar->setMaximum(1000);
        undo = [] { Form1->SlitBar->setMaximum(50); };
        Form1->update();
        break;
    case InvalidCast:
        QTest::keyClick(Form1->RBar, Qt::Key_Home);
        guardHandler([] { Form1->RBarChange(Form1->SlitBox); });
        break;
    case HiddenControl:
        Form1->GBar->hide();
        undo = [] { Form1->GBar->show(); };
        Form1->update();
        break;
    case DisabledControl:
        Form1->BBar->setEnabled(false);
        undo = [] { Form1->BBar->setEnabled(true); };
        Form1->update();
        break;
    case EventFilter:
        Form1->installEventFilter(&filter);
        QCoreApplication::postEvent(Form1, new QEvent(QEvent::User));
        break;
    }
    BoxWatcher watcher(undo);
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.texts.isEmpty(), 3000);
    paintsUntilIdle(Form1);
    QCOMPARE(watcher.texts, QStringList{text});
    QCOMPARE(watcher.titles.first(), u"Vantrel");
    QCOMPARE(watcher.icons.first(), QMessageBox::Critical);

    // Once the box is closed the screen shows the current positions again,
    // and the controls work as before.
    const int red = 255 - Form1->RBar->value();
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(red, 0, 0) & 0xFFFFFF);
    QTest::keyClick(Form1->GBar, Qt::Key_PageUp);
    QCOMPARE(Form1->GLabel->text(), u"20");
    paintsUntilIdle(Form1);
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(red, 20, 0) & 0xFFFFFF);
    QCOMPARE(QApplication::focusWidget(), Form1->SlitBox);
    QCOMPARE(watcher.texts.size(), 1);
}

void TestErrors::failingPaintShowsOneBox()
{
    BoxWatcher watcher;
    Form1->RBar->hide();
    for (int i = 0; i < 5; ++i) {
        Form1->update();
        paintsUntilIdle(Form1, 100);
    }
    QCOMPARE(watcher.texts, QStringList{u"Cannot focus a disabled or invisible window."_s});
    // A new deliberate action that fails again is reported again.
    QTest::keyClick(Form1->GBar, Qt::Key_Up);
    paintsUntilIdle(Form1, 100);
    QCOMPARE(watcher.texts.size(), 2);
    Form1->RBar->show();
}

void TestErrors::windowFocusErrorIsIgnored()
{
    BoxWatcher watcher;
    QObject notAWindow;
    CreateSender = &notAWindow;
    Form1->GBar->setValue(0);
    paintsUntilIdle(Form1);
    CreateSender = Form1;
    QVERIFY(watcher.texts.isEmpty());
    QCOMPARE(rgbAt(screenImage(Form1), 960, 540), qRgb(0, 255, 0) & 0xFFFFFF);
}

VANTREL_TEST_MAIN(TestErrors)
#include "tst_errors.moc"
