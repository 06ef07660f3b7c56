#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "platform/db/Transazione.h"
#include "platform/ui/QuorvelApplication.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace testsupport;

class tst_QuorvelApplication : public QObject
{
    Q_OBJECT

private slots:
    // The error crosses Qt's frames on its way to the net: the address sanitizer reports here
    // what those frames held (QApplication::notify's copy of each mouse event and a guard of the
    // button), about 0.5 KB that no code of ours can reach to free. That is why every handler of
    // the program catches its own errors (GestoriProtetti.h), which leaves nothing behind.
    void erroreNelGestoreMostratoEProgrammaProsegue()
    {
        DatabaseDiProva database;
        auto connessione = database.apriSeparata();
        DialoghiScriptati dialoghi;
        QStringList intercettati; // this test is about the net itself: what it catches is expected
        const auto precedente = ui::QuorvelApplication::impostaOsservatore([&](const QString &e) { intercettati << e; });
        const auto ripristina = qScopeGuard([&] { ui::QuorvelApplication::impostaOsservatore(precedente); });
        QPushButton pulsante;
        pulsante.setObjectName(QStringLiteral("pulsante"));
        int clic = 0;
        connect(&pulsante, &QPushButton::clicked, [&] {
            ++clic;
            db::Transazione transazione(*connessione);
            connessione->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005)"));
            connessione->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005)")); // 3022
            transazione.conferma();
        });
        pulsante.show();
        testsupport::clic(&pulsante);
        testsupport::clic(&pulsante); // still usable

        QCOMPARE(clic, 2);
        QCOMPARE(intercettati.size(), 2);
        QVERIFY2(intercettati[0].startsWith(QStringLiteral("3022 - ")) && intercettati[0].endsWith(QStringLiteral("(QPushButton pulsante)")),
                 qPrintable(intercettati[0]));
        QCOMPARE(dialoghi.messaggi.size(), 2);
        QVERIFY2(dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n3022 - ")),
                 qPrintable(dialoghi.messaggi[0].testo));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Archivi")), QStringLiteral("0")); // rolled back
        QVERIFY(!connessione->inTransazione());
    }
};

QV_REGISTER_TEST(tst_QuorvelApplication);
#include "tst_QuorvelApplication.moc"
