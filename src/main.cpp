#include "main.h"

#include "support/application.h"
#include "support/canvas.h"
#include "support/checked.h"
#include "support/colors.h"
#include "support/focus.h"
#include "support/formdefinition.h"
#include "support/trackbar.h"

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

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    loadFormDefinition(this);
    bindEvent(this, RBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, GBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, BBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, SlitBar, &TTrackBar::changed, &TForm1::RBarChange);
    bindEvent(this, SlitBox, &QCheckBox::clicked, &TForm1::SlitBoxClick);
    bindEvent(this, ExitBtn, &QToolButton::clicked, &TForm1::ExitBtnClick);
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
    Form1->update();
}

void TForm1::SlitBoxClick(QObject *)
{
    update();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    guardHandler([&] {
        const TColor filled = color(this);
        Paint(painter);
        // A new window colour asks for one more paint. Running it at once,
        // over the new colour, keeps the old colour from reaching the screen
        // for a frame; the repaint Qt has been asked for finds nothing new.
        if (const TColor now = color(this); now != filled) {
            painter.fillRect(event->rect(), toQColor(now));
            Paint(painter);
        }
    });
}

void TForm1::Paint(QPainter &painter)
{
    const auto RValue = rangeChecked<quint8>(checkedSub(ColourMax, RBar->value()));
    const auto GValue = rangeChecked<quint8>(checkedSub(ColourMax, GBar->value()));
    const auto BValue = rangeChecked<quint8>(checkedSub(ColourMax, BBar->value()));
    const auto SlitWidth = rangeChecked<quint8>(checkedSub(SlitBar->maximum(), SlitBar->value()));

    // While the window is active this leaves the keyboard focus on "Slit".
    for (QWidget *control : std::initializer_list<QWidget *>{RBar, GBar, BBar, SlitBar, SlitBox})
        setFocusChecked(control);
    try {
        setWindowFocusChecked(checkedCast<QWidget>(CreateSender));
    } catch (const RunTimeError &) {
    }

    const TColor mix = rgbColor(RValue, GValue, BValue);
    const bool slit = SlitBox->isChecked();
    // Qt has filled this paint's area with the window colour already. Once
    // that is black, the slit view's black rectangle would only draw the
    // same pixels again, at the cost of a second fill of the whole screen.
    const bool filledBlack = painter.device() == this && color(this) == clBlack;
    setColor(this, slit ? clBlack : mix);

    const bool dark = slit || RValue + GValue + BValue < BrightSum;
    const TColor textColor = dark ? clWhite : clBlack;
    for (QWidget *control :
         std::initializer_list<QWidget *>{RLabel, GLabel, BLabel, SlitLabel, SlitBox, ExitBtn})
        setFontColor(control, textColor);

    if (slit) {
        Canvas canvas(painter);
        const int w = width();
        const int h = height();
        canvas.brushColor = clBlack;
        canvas.penColor = clBlack;
        if (!filledBlack)
            canvas.rectangle(0, 0, w, h);
        canvas.brushColor = mix;
        canvas.penColor = canvas.brushColor;
        // Integer halves: an odd width loses a pixel, widths 0 and 1 draw nothing.
        canvas.rectangle(w / 2 - SlitWidth / 2, 0, w / 2 + SlitWidth / 2, h);
    }
}
