#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a form's controls at fixed distances from the edges named in their
// "anchors" property ("right|bottom", "top|right"; left and top by default),
// whatever size the form takes. Distances are taken when the anchors are
// installed, from the controls' left and top edges, so a control that resizes
// itself to its contents keeps its place.
class Anchors : public QObject
{
    Q_OBJECT

public:
    explicit Anchors(QWidget *form);

    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Rule
    {
        QPointer<QWidget> control;
        bool right = false;
        bool bottom = false;
        int leftToRight = 0;
        int topToBottom = 0;
    };

    QWidget *m_form = nullptr;
    QList<Rule> m_rules;
};
