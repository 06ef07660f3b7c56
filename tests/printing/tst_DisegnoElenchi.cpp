/*
 * Checks the list layouts (price list, customer and supplier list, invoice summary, payment
 * schedule) by drawing them without a window and reading the engine's page model. One database
 * built from FixtureElenchi in initTestCase serves every case, since the prints only read from it.
 * Each test function gets a fresh temporary program folder, so a logo exists only when that case
 * writes one. Price-list and customer-list preparations come from the program's own functions. The
 * invoice-summary and schedule preparations are built here with the controls their windows would
 * set. Every document goes through stampaPreparata, and the checks read it back through testi and
 * testiDiTutteLePagine.
 */
#include "support/DatabaseDiProva.h"
#include "support/CartellaProgrammaProvvisoria.h"
#include "support/FileSpeciali.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "StampaSenzaFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "printing/data/ElencoClienti.h"
#include "printing/data/StampaListino.h"

#include <algorithm>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testsupport;
using namespace testprinting;
using namespace modStampe;

namespace {

// Price list 1 holds 150 articles ART001..ART150 whose descriptions run the other way round
// ("Descrizione 150" for ART001); 70 customers CLIENTE 01..70 and 3 suppliers.
const QString FixtureElenchi = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) "
    "SELECT i, printf('ART%03d', i), printf('Descrizione %03d', 151 - i), 'Pz', 1 FROM n;"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) SELECT IDArticolo, 1, IDArticolo * 10000 FROM Articoli;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) "
    "INSERT INTO Clienti (IDCliente, Cliente, Indirizzo, Citta, Cap, Tipo) "
    "SELECT i, printf('CLIENTE %02d', 71 - i), 'VIA ROMA ' || i, 'MANTOVA', '46100', NULL FROM n;"
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (-1, 'NESSUN CLIENTE', NULL),"
    " (101, 'FORNITORE B', 'F'), (102, 'FORNITORE A', 'F'), (103, 'FORNITORE C', 'F');");

// Set on each document with impostaDataStampa, so the date label reads "30/06/2005" whatever day
// the tests run on, and the reference pictures stay stable.
const QDate DataDiStampa(2005, 6, 30);

// The range is inclusive and each value fills the single %d in `modello`. For example, ("ART%03d",
// 120, 129) gives ART120..ART129, ten entries. If da is greater than a, the list is empty.
QStringList numerati(const char *modello, int da, int a)
{
    QStringList r;
    for (int i = da; i <= a; ++i)
        r << QString::asprintf(modello, i);
    return r;
}

// Every page reads "<prefisso>p di P" in `controllo`; every page but the last holds as many rows
// of `colonna` as the first.
void verificaPagine(const report::DocumentoReport &documento, const QString &controllo, const QString &prefisso,
                    const QString &colonna)
{
    const int pagine = documento.contaPagine();
    // "Full" is whatever page 1 holds. With a single page, that page is both the first and the
    // last, so only the page code is really checked.
    const int piena = int(testi(documento, 1, colonna).size());
    for (int p = 1; p <= pagine; ++p) {
        // For page 2 of 3 with prefix "Pag. ", the expected text is "Pag. 2 di 3".
        QCOMPARE(testi(documento, p, controllo), QStringList{prefisso + QStringLiteral("%1 di %2").arg(p).arg(pagine)});
        const int righe = int(testi(documento, p, colonna).size());
        if (p < pagine)
            QCOMPARE(righe, piena);
        else
            QVERIFY(righe >= 1 && righe <= piena);
    }
}

// A caption change for a label of the layout, as the calling window makes it.
ImpostazioneControllo didascalia(const char *sezione, const char *controllo, const QString &testo)
{
    // The section and control name pick the label. Only the caption is set; the other four fields
    // are left empty.
    ImpostazioneControllo c{QLatin1String(sezione), QLatin1String(controllo), {}, {}, {}, {}};
    c.testo = testo;
    return c;
}

// The invoice summary of `righe` invoices 1..righe, with the totals its window sets.
PreparazioneStampa stampaElencoFatture(int righe)
{
    // Every row differs only in its number, so the printed order can be checked as 1..righe.
    PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptElencoFatturevb");
    stampa.dati.principale = report::TabellaReport(
        {"NumeroDocumento", "DataF", "Cliente", "ModalitaPagamento", "TotaleDocumento"});
    for (int i = 1; i <= righe; ++i)
        stampa.dati.principale.aggiungiRiga({QString::number(i), QStringLiteral("15/01/2005"),
                                             QStringLiteral("ROSSI MARIO"), QStringLiteral("RIMESSA DIRETTA"),
                                             QStringLiteral("122,00")});
    // The totals are fixed strings as the window hands them over, not sums of these rows. Only the
    // document count follows `righe`.
    stampa.controlli = {didascalia("H", "lblTitolo", QStringLiteral("Elenco Fatture dal 01/01/2005 al 31/12/2005")),
                        didascalia("F", "lblNumeroDocumenti", QStringLiteral("Numero Documenti: %1").arg(righe)),
                        didascalia("F", "txtTotaleImp", QStringLiteral("100,00")),
                        didascalia("F", "txtTotaleIVA", QStringLiteral("22,00")),
                        didascalia("F", "txtTotale", QStringLiteral("122,00")),
                        didascalia("F", "lblTotaleLire", QStringLiteral("Totale in lire: 236.225"))};
    return stampa;
}

// The schedule of `righe` instalments of invoice 1..righe, with the filter lines its window sets.
PreparazioneStampa stampaScadenzario(int righe)
{
    // The eleven values in each row line up with the eleven columns. The first column the test
    // reads later is the document number, 1..righe.
    PreparazioneStampa stampa;
    stampa.layout = QStringLiteral("arptScadenzario");
    stampa.dati.principale = report::TabellaReport({"Cliente", "NumeroDocumento", "DataDocumento", "ModalitaPagamento",
                                                    "Descrizione", "Scadenza", "Avere", "Dare", "Saldo",
                                                    "Data_Pagamento", "Saldato"});
    for (int i = 1; i <= righe; ++i)
        stampa.dati.principale.aggiungiRiga({QStringLiteral("ROSSI MARIO"), QString::number(i),
                                             QStringLiteral("15/01/2005"), QStringLiteral("RI.BA. 30/60/90"),
                                             QStringLiteral("Rata 1 di 3"), QStringLiteral("28/02/2005"),
                                             QStringLiteral("40,67"), QString(), QStringLiteral("40,67"), QString(),
                                             QStringLiteral("No")});
    // Label37 carries the row count, which the schedule case later checks on every page.
    stampa.controlli = {didascalia("H", "Label14", QStringLiteral("dal 01/01/2005 al 31/12/2005")),
                        didascalia("H", "Label17", QStringLiteral("Tutti")),
                        didascalia("H", "Label19", QStringLiteral("(1) - Fatture")),
                        didascalia("H", "Label37", QString::number(righe)),
                        didascalia("H", "Label39", QStringLiteral("4.067,00"))};
    return stampa;
}

} // namespace

// The list layouts drawn without a window: pages, page codes, headings and rows as the engine
// breaks them, read from its page model.
class tst_DisegnoElenchi : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    // Created in init and dropped in cleanup, so logo.gif or lstlogo.gif written by one logo case
    // cannot reach the next.
    std::unique_ptr<CartellaProgrammaProvvisoria> m_programma;

    static report::DocumentoReport listino(int ordine, const QString &campo, const QString &testo,
                                           const QString &titolo = {})
    {
        // The heading geometry is read from the layout as its file has it, before the preparation,
        // which receives it as an argument.
        const GeometriaIntestazioneListino geometria =
            LeggiGeometriaIntestazioneListino(layoutDelProgramma(QStringLiteral("arptListinovb")).layout());
        // Always price list 1. When `testo` is empty, no filter is applied even if a field is
        // named; see the "campo senza testo" row.
        const auto stampa = PreparaStampaListino(1, ordine, campo, testo, titolo, geometria);
        // A refused preparation throws so the case stops instead of reading an empty optional.
        if (!stampa)
            throw std::runtime_error("nothing to print");
        report::DocumentoReport documento = stampaPreparata(*stampa);
        documento.impostaDataStampa(DataDiStampa);
        return documento;
    }

private slots:
    // The prints only read: one database serves every case.
    void initTestCase()
    {
        // No reference year is set here. None of these lists is checked for one.
        m_database = std::make_unique<DatabaseDiProva>(FixtureElenchi);
        m_database->apriComeConnessioneProgramma();
        contesto().caricaDati();
    }
    void cleanupTestCase() { m_database.reset(); }

    // No logo unless a case writes one.
    void init()
    {
        m_programma = std::make_unique<CartellaProgrammaProvvisoria>();
    }
    void cleanup()
    {
        m_programma.reset();
    }

    void listinoFiltroEOrdine_data()
    {
        QTest::addColumn<int>("ordine");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("codici");

        // Article i carries "Descrizione" numbered 151 - i, so ascending description order is
        // ART150 down to ART001: the code list reversed.
        QStringList perDescrizione = numerati("ART%03d", 1, 150);
        std::reverse(perDescrizione.begin(), perDescrizione.end());
        QTest::newRow("nessun filtro, per codice") << 0 << "" << "" << numerati("ART%03d", 1, 150);
        QTest::newRow("nessun filtro, per descrizione") << 1 << "" << "" << perDescrizione;
        QTest::newRow("campo senza testo") << 0 << "CodiceMagazzino" << "" << numerati("ART%03d", 1, 150);
        // Only the ten codes ART120..ART129 carry "ART12". ART012 and ART112 do not contain it.
        QTest::newRow("codice") << 0 << "CodiceMagazzino" << "ART12" << numerati("ART%03d", 120, 129);
        // "Descrizione 009", 090..099 and 109: articles 142, 61..52 and 42
        QStringList perDescrizioneFiltrati = numerati("ART%03d", 52, 61);
        std::reverse(perDescrizioneFiltrati.begin(), perDescrizioneFiltrati.end());
        perDescrizioneFiltrati.prepend(QStringLiteral("ART142"));
        perDescrizioneFiltrati.append(QStringLiteral("ART042"));
        QTest::newRow("descrizione, per descrizione")
            << 1 << "DescrizionePrincipale" << "09" << perDescrizioneFiltrati;
    }

    // The rows printed over every page, in order, and every page but the last full.
    void listinoFiltroEOrdine()
    {
        QFETCH(int, ordine);
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QStringList, codici);
        const report::DocumentoReport documento = listino(ordine, campo, testo);
        // The codes gathered over all pages must match exactly and in order, so a dropped,
        // repeated or misplaced row fails.
        QCOMPARE(testiDiTutteLePagine(documento, QStringLiteral("Text1")), codici);
        verificaPagine(documento, QStringLiteral("Label10"), QStringLiteral("Pag. "), QStringLiteral("Text1"));
        // The rows used are 10, 12 or 150. The equality therefore holds only if 10 and 12 rows fit
        // on one page and 150 need several.
        QCOMPARE(documento.contaPagine() > 1, codici.size() > 60);
    }

    // The heading repeats on every page: title band, print title, the list's name line, the date.
    void listinoIntestazione()
    {
        // 150 articles need at least three pages, which shows the heading repeating past the first
        // page break.
        const report::DocumentoReport documento = listino(0, QString(), QString(), QStringLiteral("Prezzi 2005"));
        QVERIFY(documento.contaPagine() >= 3);
        for (int p = 1; p <= documento.contaPagine(); ++p) {
            QCOMPARE(testi(documento, p, QStringLiteral("Label1")), QStringList{QStringLiteral("Listino")});
            QCOMPARE(testi(documento, p, QStringLiteral("lblTitolo")), QStringList{QStringLiteral("Prezzi 2005")});
            // The name line joins the list number and the print title with "...".
            QCOMPARE(testi(documento, p, QStringLiteral("txtDescrizione")),
                     QStringList{QStringLiteral("Listino 1...Prezzi 2005")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label6")), QStringList{QStringLiteral("Prezzo € ")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label9")), QStringList{QStringLiteral("30/06/2005")});
        }
        // The second price on page 1 belongs to article 2. Its stored price is 2 × 10000 = 20000,
        // and it prints as "2,00". value(1) gives an empty string if page 1 has fewer than two
        // prices, so that case fails too.
        QCOMPARE(testi(documento, 1, QStringLiteral("Text5")).value(1), QStringLiteral("2,00"));
    }

    void listinoLogo_data()
    {
        QTest::addColumn<bool>("logoDitta");
        QTest::addColumn<bool>("logoListino");
        QTest::addColumn<QColor>("colore"); // at the centre of the picture's frame
        QTest::addColumn<bool>("bandaSpostata");
        // White is the empty frame. Blue comes from logo.gif and red from lstlogo.gif. With both
        // files present, red must show and the band must still move.
        QTest::newRow("nessun logo") << false << false << QColor(Qt::white) << false;
        QTest::newRow("logo.gif") << true << false << QColor(Qt::blue) << false;
        QTest::newRow("lstlogo.gif") << false << true << QColor(Qt::red) << true;
        QTest::newRow("lstlogo.gif prima di logo.gif") << true << true << QColor(Qt::red) << true;
    }

    // The price list's own picture wins over the company's and pushes the title band to its right.
    void listinoLogo()
    {
        QFETCH(bool, logoDitta);
        QFETCH(bool, logoListino);
        QFETCH(QColor, colore);
        QFETCH(bool, bandaSpostata);
        // gifUnPixel writes a one-pixel picture of the given colour, so the whole frame shows that
        // single colour.
        if (logoDitta)
            QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), gifUnPixel("0000ff")));
        if (logoListino)
            QVERIFY(m_programma->scriviLogo(QStringLiteral("lstlogo.gif"), gifUnPixel("ff0000")));
        const report::DocumentoReport documento = listino(0, QString(), QString());

        constexpr int Dpi = 50;
        const int margine = int(documento.layout().margini.left());
        // the picture's frame: 50, 50, 4530 x 2267 inside the margins
        QCOMPARE(coloreInTwips(documento.immaginePagina(1, Dpi), Dpi, margine + 50 + 4530 / 2, margine + 50 + 2267 / 2),
                 colore);

        // The heading band's position is read from the unmodified layout file, not from the
        // prepared document.
        const report::DocumentoReport nelFile = layoutDelProgramma(QStringLiteral("arptListinovb"));
        const int xNelFile = nelFile.layout().trovaSezione("H")->trovaControllo("Label1")->x;
        for (const report::TestoDisegnato &t : documento.testiPagina(1))
            if (t.controllo == QLatin1String("Label1"))
                QCOMPARE(int(t.rettangolo.x()) - margine, bandaSpostata ? 4530 + 500 : xNelFile);
    }

    void elencoClienti_data()
    {
        QTest::addColumn<int>("elenco");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QStringList>("nomi");
        // The customers were inserted with names in reverse order of their ids (id i gets 71 - i),
        // so the expected CLIENTE 01..70 shows the list sorts by name.
        QTest::newRow("clienti") << int(ElencoAnagrafiche::Clienti) << "Elenco Clienti"
                                 << numerati("CLIENTE %02d", 1, 70);
        // Supplier ids 101, 102 and 103 hold B, A and C, so A, B, C again shows ordering by name.
        // The placeholder -1 and the customers are left out.
        QTest::newRow("fornitori") << int(ElencoAnagrafiche::Fornitori) << "Elenco Fornitori"
                                   << QStringList{"FORNITORE A", "FORNITORE B", "FORNITORE C"};
    }

    // One block per name, by name, over as many pages as they need; heading and page codes on each.
    void elencoClienti()
    {
        QFETCH(int, elenco);
        QFETCH(QString, titolo);
        QFETCH(QStringList, nomi);
        // The int from the data row is cast back to the enum the preparation expects.
        report::DocumentoReport documento = stampaPreparata(PreparaElencoClienti(ElencoAnagrafiche(elenco)));
        documento.impostaDataStampa(DataDiStampa);
        QCOMPARE(testiDiTutteLePagine(documento, QStringLiteral("Text1")), nomi);
        // 70 names must spread over several pages and 3 must fit on one, which puts the break
        // between those counts.
        QCOMPARE(documento.contaPagine() > 1, nomi.size() > 20);
        verificaPagine(documento, QStringLiteral("Label10"), QStringLiteral("Pag. "), QStringLiteral("Text1"));
        for (int p = 1; p <= documento.contaPagine(); ++p) {
            QCOMPARE(testi(documento, p, QStringLiteral("Label1")), QStringList{titolo});
            QCOMPARE(testi(documento, p, QStringLiteral("Label9")), QStringList{QStringLiteral("30/06/2005")});
        }
    }

    // The invoice summary: heading and the totals its window sets on every page, the invoices in order.
    void elencoFatture()
    {
        // With 130 rows the list runs to at least three pages, so the footer texts are checked
        // past more than one break.
        const report::DocumentoReport documento = stampaPreparata(stampaElencoFatture(130));
        QVERIFY(documento.contaPagine() >= 3);
        QCOMPARE(documento.orientamento(), QPageLayout::Portrait);
        QCOMPARE(testiDiTutteLePagine(documento, QStringLiteral("Text1")), numerati("%d", 1, 130));
        verificaPagine(documento, QStringLiteral("Label10"), QStringLiteral("Pag. "), QStringLiteral("Text1"));
        for (int p = 1; p <= documento.contaPagine(); ++p) {
            QCOMPARE(testi(documento, p, QStringLiteral("lblTitolo")),
                     QStringList{QStringLiteral("Elenco Fatture dal 01/01/2005 al 31/12/2005")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label6")), QStringList{QStringLiteral("Importo (iva inc.)")});
            QCOMPARE(testi(documento, p, QStringLiteral("lblNumeroDocumenti")),
                     QStringList{QStringLiteral("Numero Documenti: 130")});
            // The window's totals repeat on every page, not only on the last one.
            QCOMPARE(testi(documento, p, QStringLiteral("txtTotale")), QStringList{QStringLiteral("122,00")});
            QCOMPARE(testi(documento, p, QStringLiteral("lblTotaleLire")),
                     QStringList{QStringLiteral("Totale in lire: 236.225")});
        }
    }

    // Landscape; rows for exactly three pages read "Pagina 1 di 3" to "Pagina 3 di 3", the last with
    // one row; the filter lines its window sets head every page.
    void scadenzarioOrizzontale()
    {
        // A first, throwaway print of 200 rows measures how many rows page 1 holds. The count then
        // drives the real print, so the test does not depend on the layout's row height.
        const int perPagina = int(testi(stampaPreparata(stampaScadenzario(200)), 1, QStringLiteral("Text9")).size());
        QVERIFY(perPagina > 10);
        // With 2 × perPagina + 1 rows the print needs exactly three pages. For example, 25 per
        // page gives 51 rows: 25, 25 and 1.
        const report::DocumentoReport documento = stampaPreparata(stampaScadenzario(2 * perPagina + 1));
        QCOMPARE(documento.orientamento(), QPageLayout::Landscape);
        const QImage pagina = documento.immaginePagina(1, 30);
        // The picture of page 1 must be wider than tall, not just flagged as landscape.
        QVERIFY(pagina.width() > pagina.height());
        QCOMPARE(documento.contaPagine(), 3);
        QCOMPARE(testi(documento, 1, QStringLiteral("Label15")), QStringList{QStringLiteral("Pagina 1 di 3")});
        QCOMPARE(testi(documento, 3, QStringLiteral("Label15")), QStringList{QStringLiteral("Pagina 3 di 3")});
        // The single row on page 3 is the last document number.
        QCOMPARE(testi(documento, 3, QStringLiteral("Text9")), QStringList{QString::number(2 * perPagina + 1)});
        QCOMPARE(testiDiTutteLePagine(documento, QStringLiteral("Text9")), numerati("%d", 1, 2 * perPagina + 1));
        for (int p = 1; p <= 3; ++p) {
            QCOMPARE(testi(documento, p, QStringLiteral("Label1")), QStringList{QStringLiteral("Scadenzario")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label14")),
                     QStringList{QStringLiteral("dal 01/01/2005 al 31/12/2005")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label19")), QStringList{QStringLiteral("(1) - Fatture")});
            // Label37 shows the row count the window set, on every page.
            QCOMPARE(testi(documento, p, QStringLiteral("Label37")), QStringList{QString::number(2 * perPagina + 1)});
        }
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("scadenzario.pdf"));
        documento.esportaPdf(pdf);
        // The PDF must keep exactly the three pages the page model reports.
        QCOMPARE(pagineDelPdf(pdf), 3);
    }

    // Texts as long as their fields allow, on the lists: the customer list's bank, the price list's
    // title, the invoice list's amounts. Nothing cut without a word; these come out whole.
    void testiLunghiInteri()
    {
        const QString banca = QStringLiteral("BANCA POPOLARE DELL'EMILIA ROMAGNA AG. 12 BOLOGNA");
        // The customer list's own data is replaced by one hand-made row of long values. The
        // preparation's controls and layout are kept.
        PreparazioneStampa clienti = PreparaElencoClienti(ElencoAnagrafiche::Clienti);
        report::TabellaReport lunghi({"Cliente", "ClienteSecondaRiga", "Indirizzo", "Cap", "Citta", "Provincia", "Stato",
                                      "PartitaIva", "Banca", "Telefono", "Fax", "TelefonoCellulare", "PostaElettronica"});
        lunghi.aggiungiRiga({QStringLiteral("COMMERCIALE FORNITURE INDUSTRIALI MERIDIONALI SRLS"),
                             QStringLiteral("REPARTO ACQUISTI E LOGISTICA DI STABILIMENTO NORD"),
                             QStringLiteral("VIA DEI MILLE E DUECENTOCINQUANTA TRAVERSA 12/B"), QStringLiteral("40017"),
                             QStringLiteral("SAN GIOVANNI IN PERSICETO DI SOTTO"), QStringLiteral("BO"),
                             QStringLiteral("REPUBBLICA FEDERALE DI GERMANIA"), QStringLiteral("01234567890"), banca,
                             QStringLiteral("+39 051 12345678"), QStringLiteral("+39 051 12345679"),
                             QStringLiteral("+39 333 1234567"),
                             QStringLiteral("ufficio.acquisti@forniture-industriali-meridionali.it")});
        clienti.dati.principale = lunghi;
        const report::DocumentoReport elenco = stampaPreparata(clienti);
        QVERIFY2(testiTagliatiSullaCarta(elenco, 1).isEmpty(), qPrintable(testiTagliatiSullaCarta(elenco, 1).join('\n')));
        // The bank must come out as one whole line: shrunk to fit if needed, not wrapped or cut.
        for (const report::TestoDisegnato &t : elenco.testiPagina(1))
            if (t.controllo == QLatin1String("Text14"))
                QCOMPARE(t.righe, QStringList{banca});

        const QString titolo = QStringLiteral("Listino prezzi all'ingrosso per rivenditori autorizzati 2005");
        // A long title through the normal price-list preparation, with no filter.
        const report::DocumentoReport prezzi = listino(0, QString(), QString(), titolo);
        QVERIFY2(testiTagliatiSullaCarta(prezzi, 1).isEmpty(), qPrintable(testiTagliatiSullaCarta(prezzi, 1).join('\n')));
        for (const report::TestoDisegnato &t : prezzi.testiPagina(1))
            if (t.controllo == QLatin1String("lblTitolo"))
                QCOMPARE(t.righe, QStringList{titolo});

        // Starts from the one-row summary to keep its footer captions, then swaps in a row of
        // extreme values.
        PreparazioneStampa fatture = stampaElencoFatture(1);
        fatture.dati.principale = report::TabellaReport(
            {"NumeroDocumento", "DataF", "Cliente", "ModalitaPagamento", "TotaleDocumento"});
        fatture.dati.principale.aggiungiRiga({QStringLiteral("2147483647"), QStringLiteral("15/01/2005"),
                                              QStringLiteral("COMMERCIALE FORNITURE INDUSTRIALI MERIDIONALI SRLS"),
                                              QStringLiteral("RIBA 30/60/90 GIORNI FINE MESE DATA FATTURA"),
                                              QStringLiteral("9.223.372.036.854,77")});
        const report::DocumentoReport elencoFatture = stampaPreparata(fatture);
        QVERIFY2(testiTagliatiSullaCarta(elencoFatture, 1).isEmpty(),
                 qPrintable(testiTagliatiSullaCarta(elencoFatture, 1).join('\n')));
        // The number and the amount must each come out on one line equal to the text they carry.
        for (const report::TestoDisegnato &t : elencoFatture.testiPagina(1))
            if (t.controllo == QLatin1String("Text5") || t.controllo == QLatin1String("Text1"))
                QCOMPARE(t.righe, QStringList{t.testo});
    }

    void riferimento_data()
    {
        QTest::addColumn<QString>("layout");
        // The row tag is the layout name, which is also the name of the reference picture compared
        // below.
        for (const char *nome : {"arptListinovb", "arptElencoClientivb", "arptElencoFatturevb", "arptScadenzario"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }

    // Page 1 of each list against its reference picture.
    void riferimento()
    {
        QFETCH(QString, layout);
        std::optional<report::DocumentoReport> documento;
        // Each layout is built as the other cases build it. Any name not matched here falls to the
        // schedule.
        if (layout == QLatin1String("arptListinovb"))
            documento.emplace(listino(0, QString(), QString(), QStringLiteral("Prezzi 2005")));
        else if (layout == QLatin1String("arptElencoClientivb"))
            documento.emplace(stampaPreparata(PreparaElencoClienti(ElencoAnagrafiche::Clienti)));
        else if (layout == QLatin1String("arptElencoFatturevb"))
            documento.emplace(stampaPreparata(stampaElencoFatture(30)));
        else
            documento.emplace(stampaPreparata(stampaScadenzario(30)));
        // Fixing the date keeps the date label identical to the one in the reference picture.
        documento->impostaDataStampa(DataDiStampa);
        // Confirms that the branch above produced the layout the row names.
        QCOMPARE(documento->nome(), layout);
        // Drawn at 50 dpi. An empty result means the picture matched; otherwise the text says what
        // differs and where the picture was saved.
        const QString differenza = confrontaConRiferimento(documento->immaginePagina(1, 50), layout);
        QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QV_REGISTER_TEST(tst_DisegnoElenchi);
#include "tst_DisegnoElenchi.moc"
