#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "platform/db/Transazione.h"

#include <QPushButton>
#include <QTest>

using namespace testsupport;

class tst_QuorvelApplication : public QObject
{
    Q_OBJECT

private slots:
    void erroreNelGestoreMostratoEProgrammaProsegue()
    {
        DatabaseDiProva database;
        auto connessione = database.apriSeparata();
        DialoghiScriptati dialoghi;
        QPushButton pulsante;
        int clic = 0;
        connect(&pulsante, &QPushButton::clicked, [&] {
            ++clic;
            db::Transazione transazione(*connessione);
            connessione->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005)"));
            connessione->esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005)")); // 3022
            transazione.conferma();
        });
        pulsante.show();
        QTest::mouseClick(&pulsante, Qt::LeftButton);
        QTest::mouseClick(&pulsante, Qt::LeftButton); // still usable

        QCOMPARE(clic, 2);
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
