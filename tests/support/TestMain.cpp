#include "TestRegistry.h"
#include "DialoghiScriptati.h"
#include "TestEnvironment.h"

#include "platform/ui/QuorvelApplication.h"

#include <QTest>
#include <cstdio>
#include <optional>

namespace testsupport {
std::vector<RegisteredTest> &registeredTests()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}
} // namespace testsupport

namespace {

void errore(const char *programma, const QString &testo)
{
    std::fprintf(stderr, "%s: %s\n", programma, qPrintable(testo));
}

QStringList nomiRegistrati()
{
    QStringList nomi;
    for (const auto &test : testsupport::registeredTests())
        nomi << QString::fromLatin1(test.nome);
    return nomi;
}

// The build lists the classes it found in the sources; a class it missed would never run under CTest.
int confrontaConLaBuild(const char *programma, QStringList attese)
{
    QStringList registrate = nomiRegistrati();
    attese.sort();
    registrate.sort();
    if (attese == registrate)
        return 0;
    for (const QString &nome : std::as_const(registrate))
        if (!attese.contains(nome))
            errore(programma, QStringLiteral("class %1 is registered but has no CTest entry: run cmake again").arg(nome));
    for (const QString &nome : std::as_const(attese))
        if (!registrate.contains(nome))
            errore(programma, QStringLiteral("the build expects class %1, which is not registered").arg(nome));
    return 1;
}

} // namespace

// Usage: tst_<folder> [--classe Class]... [QtTest options and test functions]
//        tst_<folder> --classi-registrate Class...   (checks the build's list, runs nothing)
int main(int argc, char **argv)
{
    QStringList scelte;
    std::optional<QStringList> attese;
    // Without QtTest's crash handler an escaped exception ends the run at once; with it, Qt 6.4
    // can print "Received signal 6" without end and fill the disk before CTest's timeout.
    static char senzaGestoreCrash[] = "-nocrashhandler";
    std::vector<char *> perQt{argv[0], senzaGestoreCrash};
    for (int i = 1; i < argc; ++i) {
        const QByteArray argomento(argv[i]);
        if (argomento == "--classe") {
            if (++i == argc) {
                errore(argv[0], QStringLiteral("--classe needs a class name"));
                return 2;
            }
            scelte << QString::fromLocal8Bit(argv[i]);
        } else if (argomento == "--classi-registrate") {
            attese = QStringList();
            while (++i < argc)
                *attese << QString::fromLocal8Bit(argv[i]);
        } else {
            perQt.push_back(argv[i]);
        }
    }

    const QStringList registrate = nomiRegistrati();
    if (registrate.isEmpty()) {
        errore(argv[0], QStringLiteral("no test class is registered (QV_REGISTER_TEST)"));
        return 1;
    }
    for (const QString &nome : registrate) {
        if (registrate.count(nome) > 1) {
            errore(argv[0], QStringLiteral("class %1 is registered twice").arg(nome));
            return 1;
        }
    }
    if (attese)
        return confrontaConLaBuild(argv[0], *attese);
    for (const QString &nome : std::as_const(scelte)) {
        if (!registrate.contains(nome)) {
            errore(argv[0], QStringLiteral("no test class %1 here; the registered ones are: %2").arg(nome, registrate.join(u' ')));
            return 2;
        }
    }

    testsupport::isolateUserFiles();
    int argcQt = int(perQt.size());
    perQt.push_back(nullptr);
    ui::QuorvelApplication app(argcQt, perQt.data()); // the program's own, so event-handler errors behave as in use
    testsupport::DialoghiVietati dialoghiVietati;
    ui::impostaDialoghi(&dialoghiVietati);
    // Every handler catches its own errors: one that reaches the application's net fails the run.
    QStringList sfuggiti;
    ui::QuorvelApplication::impostaOsservatore([&sfuggiti](const QString &errore) {
        sfuggiti << QStringLiteral("%1: %2").arg(QString::fromLatin1(QTest::currentTestFunction()), errore);
    });
    int failures = 0;
    for (const auto &registrato : testsupport::registeredTests()) {
        if (!scelte.isEmpty() && !scelte.contains(QString::fromLatin1(registrato.nome)))
            continue;
        auto test = registrato.crea();
        failures += QTest::qExec(test.get(), argcQt, perQt.data());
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
