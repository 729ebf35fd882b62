#pragma once
// Tests of what only a real X11 display shows (painting that a swallowed repaint leaves stale,
// activation between windows, keys with the text X11 gives them). Their suites end in "OnX11";
// ctest runs them a second time through tests/x11/run-on-x11, and they skip themselves on any
// other platform, so the offscreen run of the same executable passes over them. They wait with
// QTest::qWaitFor and test its answer, never with QTRY_*, which inside a GoogleTest test returns
// without failing it.

#include <gtest/gtest.h>
#include <QGuiApplication>

#define QUORVAN_NEEDS_X11()                                          \
    do {                                                             \
        if (QGuiApplication::platformName() != QLatin1String("xcb")) \
            GTEST_SKIP() << "needs the X11 platform";                \
    } while (false)
