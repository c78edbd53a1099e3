#pragma once

#include <QPalette>
#include <QProxyStyle>

// The look of the mixer's controls: Fusion, with a 20-pixel slider thumb, flat
// buttons that show only a raised or sunken border under the mouse, a plain
// groove that does not fill up to the thumb in the highlight colour, and a
// hint that appears after 500 ms.
class MixerStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MixerStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    // The application's palette with its highlight taken from the mid colour.
    QPalette sliderPalette(QPalette::ColorGroup group) const;

    mutable QPalette m_sliderPalette;
    mutable qint64 m_sliderPaletteSource = 0;
};
