#pragma once

#include "main.h"
#include "setup.h"
#include "support/application.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, so the
// tests run with its style, fonts and error handling. The window a test
// created last is deleted once all tests have run.
#define VANTREL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argv[0]);                                                          \
        setUpApplication(application);                                                             \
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
