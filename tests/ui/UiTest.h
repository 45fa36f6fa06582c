#pragma once
// Qt Test classes register themselves here; the one test program runs the
// class named on its command line, or all of them.
#include <QObject>
#include <functional>

namespace uitest {

int Register(const char* name, std::function<QObject*()> make);

}  // namespace uitest

#define QV_UI_TEST(Class) \
    static const int Class##Registered = uitest::Register(#Class, [] { return static_cast<QObject*>(new Class); });
