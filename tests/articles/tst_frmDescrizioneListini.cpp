/*
 * Tests the price-list name window against a fresh test database. Each test makes the database the
 * program's connection, opens the window, and edits the boxes found by name. It then presses
 * Command1_0 to save or Command1_1 to cancel, and reads the DescrizioneListini table back as one
 * string to compare whole. init resets the settings and cleanup closes the connection, so no test
 * sees another's database. Box index i is zero-based while IDListino starts at 1, so box 2 shows
 * "Listino 3" and box 9 shows "Listino 10".
 */
#include "support/DatabaseDiProva.h"
#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "articles/frmDescrizioneListini.h"
#include "core/data/modMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testsupport;

class tst_frmDescrizioneListini : public QObject
{
    Q_OBJECT

    static QString nomi(const DatabaseDiProva &database)
    {
        // group_concat over the rows sorted by IDListino gives "id=name" pairs joined by '|'. A
        // NULL name would turn its whole pair NULL and group_concat would drop it, so "10=" at the
        // end proves an empty string was stored.
        return database.valore(QStringLiteral(
            "SELECT group_concat(IDListino || '=' || Descrizione, '|') FROM (SELECT * FROM DescrizioneListini ORDER BY IDListino)"));
    }
    static QLineEdit *casella(QWidget &finestra, int i)
    {
        // Boxes are named Text1_0 to Text1_9, one per list, list number i+1.
        return finestra.findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(i));
    }

private slots:
    void init() { azzeraImpostazioni(); }
    // Closes the connection the window used, so the next test can open its own database as the
    // program's.
    void cleanup() { modMain::ChiudiConnessione(); }

    void rinominaESvuotaUnListino()
    {
        DatabaseDiProva database;
        // Opened before the window is built, since the boxes are filled from this connection.
        database.apriComeConnessioneProgramma();
        frmDescrizioneListini finestra;
        finestra.show();
        QCOMPARE(casella(finestra, 2)->text(), QStringLiteral("Listino 3"));
        QCOMPARE(casella(finestra, 9)->text(), QStringLiteral("Listino 10"));

        scrivi(casella(finestra, 2), QStringLiteral("Ingrosso d'Autunno"));
        // An emptied box is still written: list 10 gets an empty name, not a skipped update.
        scrivi(casella(finestra, 9), QString());
        // Command1_0 writes all ten names and closes the window as accepted, as the last two
        // checks show.
        premi(&finestra, QStringLiteral("Command1_0"));

        QCOMPARE(nomi(database), QStringLiteral("1=Listino 1|2=Listino 2|3=Ingrosso d'Autunno|4=Listino 4|5=Listino 5|"
                                                "6=Listino 6|7=Listino 7|8=Listino 8|9=Listino 9|10="));
        QVERIFY(!finestra.isVisible());
        QCOMPARE(finestra.result(), int(QDialog::Accepted));
    }

    void nomeDiCinquantaCaratteri()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        frmDescrizioneListini finestra;
        finestra.show();
        const QString cinquanta = QString(50, QLatin1Char('x'));
        // 52 characters are typed; the box keeps only the first 50, and exactly those 50 are
        // stored.
        scrivi(casella(finestra, 0), cinquanta + QStringLiteral("yz"));
        QCOMPARE(casella(finestra, 0)->text(), cinquanta);
        premi(&finestra, QStringLiteral("Command1_0"));
        QCOMPARE(database.valore(QStringLiteral("SELECT Descrizione FROM DescrizioneListini WHERE IDListino = 1")), cinquanta);
    }

    void annullaNonScriveNulla()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        const QString prima = nomi(database);
        frmDescrizioneListini finestra;
        finestra.show();
        // Typed, then cancelled with Command1_1: the table must match the copy taken before the
        // window opened, and the result is Rejected.
        digita(casella(finestra, 4), QStringLiteral("Dettaglio"));
        premi(&finestra, QStringLiteral("Command1_1"));
        QCOMPARE(nomi(database), prima);
        QCOMPARE(finestra.result(), int(QDialog::Rejected));
    }

    // A list missing from the table leaves its box empty and shut; every other name stays with
    // its own list number instead of sliding into the gap.
    void listinoMancanteNonSpostaINomi()
    {
        // List 4 is removed before the window reads the table, so box 3 has no row behind it.
        DatabaseDiProva database(QStringLiteral("DELETE FROM DescrizioneListini WHERE IDListino = 4;"));
        database.apriComeConnessioneProgramma();
        frmDescrizioneListini finestra;
        finestra.show();
        QCOMPARE(casella(finestra, 3)->text(), QString());
        QVERIFY(!casella(finestra, 3)->isEnabled());
        QCOMPARE(casella(finestra, 4)->text(), QStringLiteral("Listino 5"));

        scrivi(casella(finestra, 4), QStringLiteral("Quinto"));
        premi(&finestra, QStringLiteral("Command1_0"));
        // No "4=" appears: saving updates the lists that exist and never inserts the missing one.
        QCOMPARE(nomi(database), QStringLiteral("1=Listino 1|2=Listino 2|3=Listino 3|5=Quinto|6=Listino 6|7=Listino 7|"
                                                "8=Listino 8|9=Listino 9|10=Listino 10"));
    }

    // The ten names are written together: a refusal of one leaves all of them as they were.
    void salvataggioInUnaTransazione()
    {
        // Only the update of list 7 is refused, yet the change to list 1, written first, must be
        // undone as well.
        DatabaseDiProva database(QStringLiteral(
            "CREATE TRIGGER rifiuta BEFORE UPDATE ON DescrizioneListini WHEN NEW.IDListino = 7 "
            "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;"));
        database.apriComeConnessioneProgramma();
        // Records the message boxes shown while it lives instead of showing them, so the error
        // text can be checked.
        DialoghiScriptati dialoghi;
        const QString prima = nomi(database);
        frmDescrizioneListini finestra;
        finestra.show();
        scrivi(casella(finestra, 0), QStringLiteral("Primo"));
        premi(&finestra, QStringLiteral("Command1_0"));
        QCOMPARE(nomi(database), prima);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("rifiutato")));
        // shown by the handler itself, not by the application's net past Qt's frames
        QVERIFY2(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("\nModulo: frmDescrizioneListini\nRoutine: Command1_Click")),
                 qPrintable(dialoghi.messaggi[0].testo));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        // After the failed save the window stays open, so the names typed are not lost.
        QVERIFY(finestra.isVisible());
    }
};

QV_REGISTER_TEST(tst_frmDescrizioneListini);
#include "tst_frmDescrizioneListini.moc"
