#include "TestRegistry.h"
#include "DialoghiScriptati.h"
#include "TestEnvironment.h"

#include "platform/ui/QuorvelApplication.h"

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
    ui::QuorvelApplication app(argc, argv); // the program's own, so event-handler errors behave as in use
    testsupport::DialoghiVietati dialoghiVietati;
    ui::impostaDialoghi(&dialoghiVietati);
    int failures = 0;
    for (const auto &factory : testsupport::registeredTests()) {
        auto test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
