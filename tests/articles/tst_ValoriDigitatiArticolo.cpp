/*
 * Runs the shared typed-value table on the first list price of two cards: the edit card with
 * DADO-8 already priced, and the new-article card with DADO-9 typed in. Each test fills a
 * CasellaInProva with the price box, the action that makes the box read its text, the save action,
 * a reader of the stored price and the expected success message. It then hands that to
 * provaValoreDigitato together with the scripted dialogs.
 */
#include "support/ComandiFinestra.h"
#include "support/ControlliSchedaArticolo.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ValoriDigitati.h"

#include "articles/frmRegistraArticolo.h"
#include "articles/frmVariazioneArticolo.h"

#include <QComboBox>
#include <QTest>

using namespace testsupport;

namespace {

TipoCasella prezzoListino()
{
    // Only the kind Importo is set; the same description both builds the table rows and is passed
    // to each test.
    TipoCasella tipo;
    tipo.genere = TipoCasella::Importo;
    return tipo;
}

// The first list's price of article `codice`, stored.
std::function<QString()> prezzoMemorizzato(const DatabaseDiProva &database, const QString &codice)
{
    // Captures the database by reference, so it must outlive the returned function; both tests
    // keep the two in the same scope. With no price row, MAX gives NULL and IFNULL returns empty
    // text, as for DADO-9 before it is registered; a stored 21000 reads as 2.1.
    return [&database, codice] {
        return database.valore(QStringLiteral("SELECT IFNULL(MAX(Prezzo / 10000.0), '') FROM ListiniPrezzi p JOIN Articoli a "
                                              "ON a.IDArticolo = p.IDArticolo WHERE a.CodiceMagazzino = '%1' AND IDListino = 1")
                                   .arg(codice));
    };
}

} // namespace

// The article DADO-8 in its card, its first list's price (2,10) after each row of the table, then the
// card saved.
class tst_PrezzoListinoDigitato : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { chiudiFinestreAperte(); }

    void valoreDigitato_data() { righeValoriDigitati(prezzoListino()); }
    void valoreDigitato()
    {
        // Stored as 21000, which the reader's division by 10000.0 turns into 2.1, the 2,10 the
        // class comment names.
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
            "(2, 'DADO-8', 'Dado', 'Nr', 1);"
            "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (2, 1, 21000);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        frmVariazioneArticolo scheda;
        scheda.show();
        scheda.findChild<QComboBox *>(QStringLiteral("cboCampoDiRicerca"))->setCurrentIndex(0);
        scrivi(&scheda, QStringLiteral("txtChiaveRicerca"), QStringLiteral("DADO-8"));
        premi(Qt::Key_Return, tastieraSu(casella(&scheda, QStringLiteral("txtChiaveRicerca"))));
        vaiA(scheda, 1);
        CasellaInProva prova;
        prova.tipo = prezzoListino();
        prova.testo = [&scheda] { return casella(&scheda, prezzo(0)); };
        // Sends Return with no target widget, so it reaches whichever box holds the focus.
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [&scheda] { premi(&scheda, QStringLiteral("cmdAzioni_0")); };
        prova.memorizzato = prezzoMemorizzato(database, QStringLiteral("DADO-8"));
        prova.nome = QStringLiteral("Prezzo del listino 1");
        prova.riuscita = {QStringLiteral("Variazione articolo effettuata!")};
        provaValoreDigitato(prova, dialoghi);
    }
};

// A new article's first list's price, typed as 2,10 first, after each row of the table, then the card
// registered (No to another article).
class tst_PrezzoNuovoArticoloDigitato : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { chiudiFinestreAperte(); }

    void valoreDigitato_data() { righeValoriDigitati(prezzoListino()); }
    void valoreDigitato()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        frmRegistraArticolo scheda;
        scheda.show();
        // Code and description typed into campo(0) and campo(3) give the new article DADO-9, the
        // code the stored-price reader looks for.
        scrivi(&scheda, campo(0), QStringLiteral("DADO-9"));
        scrivi(&scheda, campo(3), QStringLiteral("Dado nuovo"));
        vaiA(scheda, 1);
        scrivi(&scheda, prezzo(0), QStringLiteral("2,10"));
        // The user leaves the price for the box to be tried, which reads it.
        tastieraSu(casella(&scheda, prezzo(1)));
        CasellaInProva prova;
        prova.tipo = prezzoListino();
        prova.testo = [&scheda] { return casella(&scheda, prezzo(0)); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [&scheda, &dialoghi] {
            // The No is queued before the save and answers the question that follows a successful
            // registration, so no second article is started.
            dialoghi.rispondi(ui::Risposta::No);
            premi(&scheda, QStringLiteral("cmdArticolo_0"));
        };
        prova.memorizzato = prezzoMemorizzato(database, QStringLiteral("DADO-9"));
        prova.nome = QStringLiteral("Prezzo del listino 1");
        prova.riuscita = {QStringLiteral("Registrazione nuovo articolo effettuata! Vuoi inserire i dati di un'altro articolo?")};
        provaValoreDigitato(prova, dialoghi);
    }
};

QV_REGISTER_TEST(tst_PrezzoListinoDigitato);
QV_REGISTER_TEST(tst_PrezzoNuovoArticoloDigitato);
#include "tst_ValoriDigitatiArticolo.moc"
