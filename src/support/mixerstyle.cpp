#include "support/mixerstyle.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace {
constexpr int SliderThumbLength = 20;
constexpr int HintDelayMs = 500;
constexpr qsizetype MaxPlainSliderPalettes = 16;
constexpr int PixmapCacheKb = 1024;
} // namespace

MixerStyle::MixerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion caches each control's look per palette, and every new mix is a
    // new palette: a drag through the colours would fill the whole default
    // cache (10 MB) with looks that are never drawn again. What one palette
    // needs fits many times over in this.
    QPixmapCache::setCacheLimit(PixmapCacheKb);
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

QPalette MixerStyle::plainSliderPalette(const QPalette &palette) const
{
    // Fusion keeps the slider's groove and handle in the pixmap cache under
    // the palette's cache key. A palette changed afresh for every paint would
    // have a new key each time: every paint would draw them again and add
    // them to the cache. The same source palette gets the same copy instead.
    const qint64 key = palette.cacheKey();
    if (const auto found = m_plainSliderPalettes.constFind(key);
        found != m_plainSliderPalettes.cend())
        return *found;
    if (m_plainSliderPalettes.size() >= MaxPlainSliderPalettes)
        m_plainSliderPalettes.clear();
    QPalette plain = palette;
    plain.setColor(QPalette::Highlight, palette.color(QPalette::Mid));
    m_plainSliderPalettes.insert(key, plain);
    return plain;
}

int MixerStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
