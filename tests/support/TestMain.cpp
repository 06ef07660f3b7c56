#include "TestRegistry.h"
#include "DialoghiScriptati.h"
#include "TestEnvironment.h"

#include "platform/ui/QuorvelApplication.h"

#include <QTest>
#include <cstdio>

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
    // Every handler catches its own errors: one that reaches the application's net fails the run.
    QStringList sfuggiti;
    ui::QuorvelApplication::impostaOsservatore([&sfuggiti](const QString &errore) {
        sfuggiti << QStringLiteral("%1: %2").arg(QString::fromLatin1(QTest::currentTestFunction()), errore);
    });
    int failures = 0;
    for (const auto &factory : testsupport::registeredTests()) {
        auto test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
        if (!sfuggiti.isEmpty()) {
            std::fprintf(stderr, "FAIL!  : %s: %d error(s) escaped their event handler to the application's net:\n",
                         test->metaObject()->className(), int(sfuggiti.size()));
            for (const QString &errore : std::as_const(sfuggiti))
                std::fprintf(stderr, "   %s\n", qUtf8Printable(errore));
            sfuggiti.clear();
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
