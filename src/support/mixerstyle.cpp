#include "support/mixerstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

namespace {
constexpr int SliderThumbLength = 20;
constexpr int HintDelayMs = 500;
// Room for the sliders' grooves and handles in every state, many times over.
constexpr int PixmapCacheKb = 256;

// Whether the painter puts whole pixels on whole device pixels by a whole
// factor. Qt's cached control images carry that factor as their pixel ratio,
// so they then land one to one.
bool mapsWholePixels(const QTransform &transform)
{
    const auto whole = [](qreal value) { return value == qRound(value); };
    return transform.type() <= QTransform::TxScale && transform.m11() == transform.m22() &&
           whole(transform.m11()) && whole(transform.dx()) && whole(transform.dy());
}

} // namespace

MixerStyle::MixerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion caches each control's look under the palette's key. The sliders
    // are drawn in one palette (see drawComplexControl), so their few looks
    // stay in the cache; nothing else the window shows is cached by palette.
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
        // The slider sits on the window's colour (its own background), but
        // its groove, ticks and handle are drawn in the application's palette
        // whatever the mix: they stay visible on black, and their images are
        // drawn once. In the window's palette every mix drew them afresh, at
        // the cost of most of a change's paint, and left a name in Qt's pixmap
        // cache that Qt drops only on a timer, so a long session's memory grew.
        QStyleOptionSlider plain = *slider;
        plain.palette = sliderPalette(slider->palette.currentColorGroup());
        // Qt paints widgets with smooth pixmap scaling on. Where the images
        // land 1:1 on device pixels (any whole scale factor) it changes no
        // pixel, but it sends the tall groove through Qt's general image
        // path, which splits it into bands for other threads: ten times the
        // cost of a plain copy.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        if (smooth && mapsWholePixels(painter->deviceTransform()))
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QPalette MixerStyle::sliderPalette(QPalette::ColorGroup group) const
{
    // One copy, so that its cache key stays the same from paint to paint.
    const QPalette application = QApplication::palette();
    if (application.cacheKey() != m_sliderPaletteSource) {
        m_sliderPaletteSource = application.cacheKey();
        m_sliderPalette = application;
        // A plain groove: no highlight fill up to the thumb.
        for (const auto colorGroup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            m_sliderPalette.setColor(colorGroup, QPalette::Highlight,
                                     application.color(colorGroup, QPalette::Mid));
    }
    QPalette palette = m_sliderPalette;
    palette.setCurrentColorGroup(group);
    return palette;
}

int MixerStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
