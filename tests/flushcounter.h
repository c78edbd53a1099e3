#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// Counts the flushes of windows to the screen, for tests and the probe: Qt
// logs each one, with the window, under "qt.widgets.painting": at info level
// in Qt 6.4 (Debian 12), at debug level in Qt 6.8 (Debian 13). Test-only: it
// takes over the message handler while it exists and passes every other
// message on.
class FlushCounter
{
public:
    explicit FlushCounter(std::function<void()> onFlush = {}) : m_onFlush(std::move(onFlush))
    {
        s_counter = this;
        // Painting messages someone asked for (QT_LOGGING_RULES) still show.
        const QLoggingCategory painting("qt.widgets.painting", QtWarningMsg);
        m_forwardPainting =
            FlushLevel == QtInfoMsg ? painting.isInfoEnabled() : painting.isDebugEnabled();
        QLoggingCategory::setFilterRules(FlushLevel == QtInfoMsg
                                             ? QStringLiteral("qt.widgets.painting.info=true")
                                             : QStringLiteral("qt.widgets.painting.debug=true"));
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
    static constexpr QtMsgType FlushLevel =
        QT_VERSION < QT_VERSION_CHECK(6, 5, 0) ? QtInfoMsg : QtDebugMsg;

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool painting = qstrcmp(context.category, "qt.widgets.painting") == 0;
        if (s_counter && s_counter->m_previous && (!painting || s_counter->m_forwardPainting))
            s_counter->m_previous(type, context, message);
        if (!painting)
            return;
        // "Flushing QRegion(...) of TForm1(...)": one window flushed to the
        // screen. ("Flushing top level ..." only lists what is due.)
        if (s_counter && type == FlushLevel && message.startsWith(u"Flushing QRegion")) {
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
