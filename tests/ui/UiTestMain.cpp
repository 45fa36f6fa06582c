/*
 * Collects the test classes by name while static objects are initialised, then runs the chosen
 * ones through Qt Test under a single QApplication. The exit code is 0 when no test failed and 1
 * otherwise, also when the name matches no class.
 */
#include <QApplication>
#include <QtTest>
#include <map>
#include <memory>
#include <string>

#include "UiTest.h"
#include "ui/app/Application.h"

namespace uitest {

static std::map<std::string, std::function<QObject*()>>& Tests() {
    // Built on first use, so registrations from other source files find the map ready whatever
    // order their static initialisers run in.
    static std::map<std::string, std::function<QObject*()>> tests;
    return tests;
}

int Register(const char* name, std::function<QObject*()> make) {
    Tests()[name] = std::move(make);
    return 0;
}

}  // namespace uitest

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    // The first argument, when given, names the test class; the rest go to Qt Test.
    const std::string only = argc > 1 && argv[1][0] != '-' ? argv[1] : "";
    QStringList qtArgs{QString::fromLocal8Bit(argv[0])};
    // Leaves out the class name: "prog TickerTest -v2" gives Qt Test "prog -v2".
    for (int i = only.empty() ? 1 : 2; i < argc; ++i) qtArgs << QString::fromLocal8Bit(argv[i]);
    int failures = 0;
    bool found = false;
    for (auto& [name, make] : uitest::Tests()) {
        if (!only.empty() && name != only) continue;
        found = true;
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), qtArgs);
    }
    if (!found) {
        qWarning("no test class named %s", only.c_str());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
