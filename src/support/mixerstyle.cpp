#include "support/mixerstyle.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace {
constexpr int SliderThumbLength = 20;
constexpr int HintDelayMs = 500;
} // namespace

MixerStyle::MixerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion caches each control's look under the palette's key, and every
    // mix is a new palette: the cache would only ever fill with looks that
    // are never drawn again. Worse, Qt forgets the name of an evicted look
    // only on a timer, half a minute later, so a drag through the colours
    // piled up thousands of names (the memory grew by megabytes an hour).
    // Drawing the few small pieces afresh each time costs less than that;
    // with no room in the cache, Qt keeps no names either.
    QPixmapCache::setCacheLimit(0);
}

int MixerStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                            const QWidget *widget) const
{
    if (metric == PM_SliderLength)
        return SliderThumbLength;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void MixerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonTool && (option->state & State_AutoRaise)) {
        // A flat button keeps the window's colour behind it; only its border
        // shows, raised under the mouse and sunken while pressed.
        const bool sunken = option->state & (State_Sunken | State_On);
        if (sunken || (option->state & State_MouseOver))
            qDrawShadePanel(painter, option->rect, option->palette, sunken, 1, nullptr);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MixerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        control == CC_Slider && slider) {
        QStyleOptionSlider plain = *slider;
        plain.palette = plainSliderPalette(slider->palette);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QPalette MixerStyle::plainSliderPalette(const QPalette &palette)
{
    QPalette plain = palette;
    plain.setColor(QPalette::Highlight, palette.color(QPalette::Mid));
    return plain;
}

int MixerStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
