#pragma once

#include "main.h"
#include "setup.h"
#include "support/application.h"

#include <QTest>

// An error box that no test asked for fails the running test at once, with
// the error's text, instead of waiting offscreen for a click that never
// comes until ctest's time-out. Tests that provoke errors on purpose set
// expectErrorBoxes() while they run.
inline bool &expectErrorBoxes()
{
    static bool expected = false;
    return expected;
}

inline void failOnUnexpectedErrorBoxes()
{
    ErrorReporter::setTestHook([](const QString &text) {
        if (expectErrorBoxes())
            return true;
        QTest::qFail(qPrintable(QStringLiteral("Unexpected error box: ") + text), __FILE__,
                     __LINE__);
        return false;
    });
}

// Like QTEST_MAIN, but with the program's own application object, so the
// tests run with its style, fonts and error handling. The window a test
// created last is deleted once all tests have run.
#define VANTREL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argv[0]);                                                          \
        setUpApplication(application);                                                             \
        failOnUnexpectedErrorBoxes();                                                              \
        int result = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        delete Form1;                                                                              \
        Form1 = nullptr;                                                                           \
        return result;                                                                             \
    }
