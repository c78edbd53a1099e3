/*
 * Records each anchored control's distance from the form's right and bottom edges once, then moves
 * the controls on every resize of the form. The form must therefore have its design size, and the
 * controls their places, when this is constructed.
 */
#include "support/anchors.h"

#include <QEvent>
#include <QWidget>

Anchors::Anchors(QWidget *form) : QObject(form), m_form(form)
{
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString anchors = control->property("anchors").toString();
        if (anchors.isEmpty())
            continue;
        const QStringList edges = anchors.split(u'|');
        Rule rule;
        rule.control = control;
        // An edge anchored on one side only follows that side.
        rule.right = edges.contains(u"right") && !edges.contains(u"left");
        rule.bottom = edges.contains(u"bottom") && !edges.contains(u"top");
        // On a form 400 wide, a control at x 300 records 100; at a width of 640 it moves to 540.
        rule.leftToRight = form->width() - control->x();
        rule.topToBottom = form->height() - control->y();
        m_rules.append(rule);
    }
    form->installEventFilter(this);
}

void Anchors::apply()
{
    for (const Rule &rule : std::as_const(m_rules)) {
        // A control deleted since then has left a null pointer in its rule.
        if (!rule.control)
            continue;
        const int x = rule.right ? m_form->width() - rule.leftToRight : rule.control->x();
        const int y = rule.bottom ? m_form->height() - rule.topToBottom : rule.control->y();
        rule.control->move(x, y);
    }
}

bool Anchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Resize)
        apply();
    // The resize is only observed, so the form still receives it.
    return QObject::eventFilter(watched, event);
}
