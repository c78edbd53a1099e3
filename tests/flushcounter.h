#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// Counts the flushes of windows to the screen, for tests and the probe: Qt
// logs each one, with the window, under "qt.widgets.painting". Test-only: it
// takes over the message handler while it exists and passes every other
// message on.
class FlushCounter
{
public:
    explicit FlushCounter(std::function<void()> onFlush = {}) : m_onFlush(std::move(onFlush))
    {
        s_counter = this;
        // Painting messages someone asked for (QT_LOGGING_RULES) still show.
        m_forwardPainting = QLoggingCategory("qt.widgets.painting", QtWarningMsg).isInfoEnabled();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.widgets.painting.info=true"));
        m_previous = qInstallMessageHandler(&FlushCounter::handle);
    }

    ~FlushCounter()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_counter = nullptr;
    }

    FlushCounter(const FlushCounter &) = delete;
    FlushCounter &operator=(const FlushCounter &) = delete;

    int count = 0;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool painting = qstrcmp(context.category, "qt.widgets.painting") == 0;
        if (s_counter && s_counter->m_previous && (!painting || s_counter->m_forwardPainting))
            s_counter->m_previous(type, context, message);
        if (!painting)
            return;
        // "Flushing QRegion(...) of TForm1(...)": one window flushed to the
        // screen. ("Flushing top level ..." only lists what is due.)
        if (s_counter && message.startsWith(u"Flushing QRegion")) {
            ++s_counter->count;
            if (s_counter->m_onFlush)
                s_counter->m_onFlush();
        }
    }

    static inline FlushCounter *s_counter = nullptr;
    QtMessageHandler m_previous = nullptr;
    bool m_forwardPainting = false;
    std::function<void()> m_onFlush;
};
