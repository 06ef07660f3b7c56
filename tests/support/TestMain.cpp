#include "TestRegistry.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

namespace testsupport {
std::vector<TestFactory> &registeredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}
} // namespace testsupport

int main(int argc, char **argv)
{
    testsupport::isolateUserFiles();
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto &factory : testsupport::registeredTests()) {
        auto test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
