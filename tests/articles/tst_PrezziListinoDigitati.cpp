/*
 * Drives the article-edit card through every row of the shared typed-amount table for one price
 * box. DADO-8 is loaded with a first-list price stored as 10000, which the read-back query divides
 * by 10000.0 to give 1.0. Typing, saving and checking each row is left to provaImportoDigitato. It
 * receives everything it needs through ImportoInProva: the box, the save action, the stored-value
 * reader and the expected refusal and success messages.
 */
#include "support/ComandiFinestra.h"
#include "support/ControlliSchedaArticolo.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/ImportiDigitati.h"
#include "support/TestRegistry.h"

#include "articles/frmVariazioneArticolo.h"

#include <QComboBox>
#include <QTest>

using namespace testsupport;

// The article DADO-8 in its card, its first list's price (1,00) typed into after each gesture of the
// table, then the card saved.
class tst_PrezzoListinoDigitato : public QObject
{
    Q_OBJECT

private slots:
    // Closes windows still open after a row, so the next row starts without a leftover card or
    // dialog.
    void cleanup() { chiudiFinestreAperte(); }

    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
            "(2, 'DADO-8', 'Dado', 'Nr', 1);"
            "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (2, 1, 10000);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        // Index 0 of the search-field combo is chosen before typing, so DADO-8 is looked up by the
        // field in that position; Return in the key box then loads it.
        scheda.findChild<QComboBox *>(QStringLiteral("cboCampoDiRicerca"))->setCurrentIndex(0);
        scrivi(&scheda, QStringLiteral("txtChiaveRicerca"), QStringLiteral("DADO-8"));
        premi(Qt::Key_Return, tastieraSu(casella(&scheda, QStringLiteral("txtChiaveRicerca"))));
        vaiA(scheda, 1);
        ImportoInProva prova;
        prova.casella = [&scheda] { return casella(&scheda, prezzo(0)); };
        prova.registra = [&scheda] { premi(&scheda, QStringLiteral("cmdAzioni_0")); };
        prova.memorizzato = [&database] {
            // Read back as a real so it compares with the typed amount; the stored 10000 becomes
            // 1.0.
            return database.valore(QStringLiteral("SELECT Prezzo / 10000.0 FROM ListiniPrezzi WHERE IDArticolo = 2 AND IDListino = 1"))
                .toDouble();
        };
        prova.rifiuto = QStringLiteral("Impossibile inserire il testo nel campo \"Prezzo del listino 1\"");
        prova.riuscita = {QStringLiteral("Variazione articolo effettuata!")};
        provaImportoDigitato(prova, dialoghi);
    }
};

QV_REGISTER_TEST(tst_PrezzoListinoDigitato);
#include "tst_PrezziListinoDigitati.moc"
