#pragma once

#include <QPixmap>
#include <QString>

class QImage;
class QLabel;
class QWidget;

// Applies the settings a form definition (.ui) carries as dynamic properties,
// beyond what Qt's own loader does:
//   borderStyle  "none": a window without frame or title bar
//   fontHeight   character height in pixels, negative as in the definition
//   Color        the control's background colour ("clBtnFace", "$RRGGBB" as 0xBBGGRR)
//   fontColor    the colour of its caption
//   parentColor  true: opaque, filled with the parent's current colour;
//                false: transparent, drawn straight over the parent
//   autoSize     a label that sizes itself to its caption
//   glyph        a palette image whose bottom-left pixel colour is transparent
//   anchors      edges the control keeps its distance to (see Anchors)
// and then scales the layout for the screen's density. One more is read by
// the accessibility layer (see AccessibleReadout):
//   readoutOf    the slider whose value a label shows
void loadFormDefinition(QWidget *form);

// Sets a label's caption; an auto-sizing label then fits its new text,
// keeping its left and top edges.
void setCaption(QLabel *label, const QString &caption);

// A glyph with every pixel of its bottom-left pixel's colour made transparent.
QPixmap transparentGlyph(const QImage &image);
