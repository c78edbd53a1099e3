/*
 * Adjusts Qt's Fusion style through a proxy: a fixed slider thumb length, flat tool buttons drawn
 * as a border alone, sliders without the highlight colour and a set tool-tip delay. Each override
 * picks out its one case and hands the rest to QProxyStyle, so other widgets keep Fusion's look.
 */
#include "platform/style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace {
constexpr int SliderThumbLength = 20;
constexpr int HintDelayMs = 500;
} // namespace

PlatformStyle::PlatformStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int PlatformStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    if (metric == PM_SliderLength)
        return SliderThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void PlatformStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        // A flat button keeps the window's colour behind it; only its border
        // shows, raised under the mouse and sunken while pressed.
        const bool sunken = option->state & (State_Sunken | State_On);
        if (sunken || (option->state & State_MouseOver))
            qDrawShadePanel(painter, option->rect, option->palette, sunken, 1, nullptr);
        // Returns even when no border was due, since the base style would otherwise draw its own
        // panel over the window's colour.
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PlatformStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    // The cast gives null for an option of another type, and such a call falls through to the base
    // style unchanged.
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        control == CC_Slider && slider) {
        // The option is const and belongs to the caller, so the palette is changed in a copy that
        // lives for this one drawing.
        QStyleOptionSlider plain = *slider;
        plain.palette.setColor(QPalette::Highlight, slider->palette.color(QPalette::Mid));
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int PlatformStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
