#pragma once

#include "support/application.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, so the
// tests run with its style, fonts and error handling.
#define VANTREL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argv[0]);                                                          \
        application.setTitle(QStringLiteral("Vantrel"));                                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
