#include "main.h"

#include "support/application.h"
#include "support/checks.h"
#include "support/controls.h"
#include "support/graphics.h"
#include "support/language.h"

#include <QPaintEvent>
#include <QPainter>

TForm1 *Form1 = nullptr;
QObject *CreateSender = nullptr;

namespace {

constexpr int ColourMax = 255;
// Darker mixes than this (summed over the three channels) get white texts.
constexpr int BrightSum = 300;

// Calls the window's handler with the control that raised the event as its
// sender. An error that escapes the handler goes to the error box.
template <typename Control, typename Signal>
void bindEvent(TForm1 *form, Control *control, Signal signal, void (TForm1::*handler)(QObject *))
{
    QObject::connect(control, signal, form, [form, control, handler] {
        guardHandler([&] { (form->*handler)(control); });
    });
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), m_frame(this, [this] { Paint(); })
{
    setupUi(this);
    loadFormDefinition(this);
    // A longer word in the user's language gets a smaller font, not more room.
    fitCaptions(this);
    bindEvent(this, RBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, GBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, BBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, SlitBar, &TTrackBar::changed, &TForm1::RBarChange);
    // Like a click, a change of the box's state by the program calls it too.
    bindEvent(this, SlitBox, &QCheckBox::toggled, &TForm1::SlitBoxClick);
    bindEvent(this, ExitBtn, &QToolButton::clicked, &TForm1::ExitBtnClick);
    // A screen reader hears "Red 200" after each change, however it was made.
    auto *announcement = new Announcement(this);
    for (TTrackBar *slider : {RBar, GBar, BBar, SlitBar})
        announcement->follow(slider);
}

void TForm1::FormCreate(QObject *Sender)
{
    setColor(Form1, rgbColor(0, 0, 0));
    // Qt paints every widget through an off-screen backing store, so the
    // window and its sliders are double-buffered already.
    CreateSender = Sender;
}

void TForm1::ExitBtnClick(QObject *)
{
    Form1->close();
}

void TForm1::RBarChange(QObject *Sender)
{
    struct Depth
    {
        int &depth;
        explicit Depth(int &d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_changeDepth);
    emit changeStarted(m_changeDepth);

    const QString name = checkedCast<TTrackBar>(Sender)->objectName();
    // The positions come from the window's own sliders, not from Sender.
    if (name == u"RBar")
        setCaption(RLabel, QString::number(checkedSub(ColourMax, RBar->value())));
    else if (name == u"GBar")
        setCaption(GLabel, QString::number(checkedSub(ColourMax, GBar->value())));
    else if (name == u"BBar")
        setCaption(BLabel, QString::number(checkedSub(ColourMax, BBar->value())));
    else if (name == u"SlitBar")
        setCaption(SlitLabel, QString::number(checkedSub(SlitBar->maximum(), SlitBar->value())));

    Application::processMessages();
    Form1->Invalidate();
}

void TForm1::SlitBoxClick(QObject *)
{
    Invalidate();
}

void TForm1::Invalidate()
{
    m_frame.invalidate();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    // A paint no change asked for (the first, an uncovered or resized window,
    // the Exit button's border) runs Paint here.
    m_frame.prepare();
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    m_frame.canvas().drawOn(painter, color(this), QRect(QPoint(0, 0), m_frame.deviceSize()));
}

void TForm1::Paint()
{
    const auto RValue = rangeChecked<quint8>(checkedSub(ColourMax, RBar->value()));
    const auto GValue = rangeChecked<quint8>(checkedSub(ColourMax, GBar->value()));
    const auto BValue = rangeChecked<quint8>(checkedSub(ColourMax, BBar->value()));
    const auto SlitWidth = rangeChecked<quint8>(checkedSub(SlitBar->maximum(), SlitBar->value()));

    // While the window is active this leaves the keyboard focus on "Slit".
    // Only where it ends counts: the steps on the way are not a user's moves.
    {
        const QuietFocusMoves quiet(this);
        for (QWidget *control :
             std::initializer_list<QWidget *>{RBar, GBar, BBar, SlitBar, SlitBox})
            setFocusChecked(control);
        try {
            setWindowFocusChecked(checkedCast<QWidget>(CreateSender));
        } catch (const RunTimeError &) {
        }
    }

    const TColor mix = rgbColor(RValue, GValue, BValue);
    const bool slit = SlitBox->isChecked();
    setColor(this, slit ? clBlack : mix);

    const bool dark = slit || RValue + GValue + BValue < BrightSum;
    const TColor textColor = dark ? clWhite : clBlack;
    for (QWidget *control :
         std::initializer_list<QWidget *>{RLabel, GLabel, BLabel, SlitLabel, SlitBox, ExitBtn})
        setFontColor(control, textColor);

    if (slit) {
        // A prism or a grating sees device pixels: the stripe is measured in
        // them, whatever the desktop's scale factor.
        Canvas &canvas = m_frame.canvas();
        const int w = m_frame.deviceSize().width();
        const int h = m_frame.deviceSize().height();
        canvas.brushColor = clBlack;
        canvas.penColor = clBlack;
        canvas.rectangle(0, 0, w, h);
        canvas.brushColor = mix;
        canvas.penColor = canvas.brushColor;
        // Integer halves: an odd width loses a pixel, widths 0 and 1 draw nothing.
        canvas.rectangle(w / 2 - SlitWidth / 2, 0, w / 2 + SlitWidth / 2, h);
    }
}
