/*
 * Tests the document prints: DDT, immediate invoice, proforma and deferred invoice, including
 * credit and debit notes. A routine number picks the kind, and preparaStampa or the PreparaStampa*
 * functions build a PreparazioneStampa. It holds a layout name, a modal flag, a header table with
 * one row per page and one child table of line rows per page, an export file name and the heading
 * settings. The database is loaded once from Fixture and the program context is loaded with 2005
 * as the reference year, while each case gets a fresh program folder for its logo. The helpers
 * read one heading setting, or every printed article code.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/CartellaProgrammaProvvisoria.h"
#include "support/FileSpeciali.h"
#include "support/TestRegistry.h"

#include "DocumentiDaStampare.h"
#include "StampaSenzaFinestra.h"

#include "core/data/ContestoProgramma.h"
#include "platform/Errore.h"
#include "printing/data/StampeDocumenti.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <memory>
#include <tuple>

using namespace testsupport;
using namespace modStampe;
using namespace testprinting;

namespace {

// A real GIF of one pixel.
const QByteArray UnPixelGif =
    QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");

// The changes a print makes to one control of the heading (nothing when it leaves it alone).
std::optional<ImpostazioneControllo> controllo(const PreparazioneStampa &stampa, const char *nome)
{
    std::optional<ImpostazioneControllo> trovato;
    for (const ImpostazioneControllo &c : stampa.controlli)
        if (c.controllo == QLatin1String(nome)) {
            // A second setting with the same name, or one outside section H, turns into a marker
            // whose section is "<doppio o fuori dalla testata>" and whose other fields are empty.
            // Any check on visibility or text then fails instead of quietly using one of them.
            if (trovato || c.sezione != QLatin1String("H"))
                return ImpostazioneControllo{QStringLiteral("<doppio o fuori dalla testata>"), c.controllo, {}, {}, {}, {}};
            trovato = c;
        }
    return trovato;
}

// The company text controls that a readable logo hides and its absence shows. The logo test checks
// each one's visibility against the logo.
const char *const TestoAzienda[] = {"Text11", "Text19", "Text13", "Text14", "Text15",
                                    "Text16", "Text20", "Label10", "Label45", "Label46"};

// Walks every page's child table in order and skips rows with an empty code, so the padding rows
// that fill a page out are not counted.
QStringList codiciStampati(const report::DatiReport &dati)
{
    QStringList codici;
    for (const report::TabellaReport &pagina : dati.figli)
        for (int r = 0; r < pagina.righe(); ++r)
            if (!pagina.valore(r, QStringLiteral("CodiceArticolo")).isEmpty())
                codici << pagina.valore(r, QStringLiteral("CodiceArticolo"));
    return codici;
}

} // namespace

class tst_StampeDocumenti : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    std::unique_ptr<CartellaProgrammaProvvisoria> m_programma;

    // Path of the firm's logo inside this case's program folder.
    QString percorsoLogo() const { return m_programma->logo(QStringLiteral("logo.gif")); }

private slots:
    // The prints only read: one database serves every case.
    void initTestCase()
    {
        m_database = std::make_unique<DatabaseDiProva>(Fixture);
        m_database->apriComeConnessioneProgramma();
        // The year is set after loading. It shows up in the not-found messages ("nell'anno 2005")
        // and in the file names ("Fattura 1-2005").
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }
    void cleanupTestCase() { m_database.reset(); }

    void init()
    {
        m_programma = std::make_unique<CartellaProgrammaProvvisoria>();
    }
    void cleanup()
    {
        m_programma.reset();
    }

    void layoutEColonne_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("modale");
        QTest::addColumn<int>("righePerPagina");
        QTest::addColumn<bool>("conStato");
        QTest::addColumn<QString>("colonnaDelTipo"); // a column of the header table only
        // Only the immediate invoice opens modally and pads pages to 33 rows. The other kinds use
        // 39 rows and carry a Stato column.
        QTest::newRow("bolla") << int(DDT) << 1 << 1 << "arptDDTvb" << false << 39 << true << "CausaleTrasporto";
        QTest::newRow("fattura") << int(Immediata) << 1 << 1 << "arptFatturaImmediatavb" << true << 33 << false
                                 << "TipoDocumento";
        QTest::newRow("proforma") << int(Proforma) << 1 << 1 << "arptFatturaProformavb" << false << 39 << true
                                  << "CausaleTrasporto";
        QTest::newRow("nota di credito") << int(Differita) << 3 << 1 << "arptFatturaDifferitavb" << false << 39 << true
                                         << "RiferimentoBolla";
    }
    void layoutEColonne()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(int, registro);
        QFETCH(QString, layout);
        QFETCH(bool, modale);
        QFETCH(int, righePerPagina);
        QFETCH(bool, conStato);
        QFETCH(QString, colonnaDelTipo);
        const auto stampa = preparaStampa(routine, numero, registro);
        QVERIFY(stampa);
        QCOMPARE(stampa->layout, layout);
        QCOMPARE(stampa->modale, modale);
        // One child table per header row, because each header row is one printed page.
        QCOMPARE(int(stampa->dati.figli.size()), stampa->dati.principale.righe());
        // Even the first page is padded out to the layout's fixed number of rows.
        QCOMPARE(stampa->dati.figli.at(0).righe(), righePerPagina);
        QCOMPARE(stampa->dati.figli.at(0).colonne(),
                 QStringList({"IDdb", "CodiceArticolo", "Descrizione", "UnitaMisura", "Quantita", "PrezzoUnitario",
                              "Sconto1", "Sconto2", "Sconto3", "TotaleRiga", "CodiceIva"}));
        const report::TabellaReport &pagina = stampa->dati.principale;
        for (const char *colonna :
             {"IDdb", "NumeroDoc", "NumeroReg", "RagioneSociale", "azProv", "lblCittaProvincia", "SEGUE", "txtTotaleLire",
              "NumeroDocumento", "DataDocumento", "TotaleDocumento", "aliquotaiva3", "ImportoIva5", "DataF", "Cliente",
              "ClienteSecondaRiga", "Clienti.Indirizzo", "Clienti.Citta", "Clienti.Cap", "Clienti.Provincia", "Banca",
              "PartitaIva", "CodiceFiscale", "AliquotaIva", "Destinazione", "DestinazioneMerceClienti.Indirizzo",
              "DestinazioneMerceClienti.Citta", "DestinazioneMerceClienti.Provincia", "DestinazioneMerceClienti.Cap"})
            QVERIFY2(pagina.haColonna(QLatin1String(colonna)), colonna);
        // Each kind adds a header column of its own, named by the row.
        QVERIFY(pagina.haColonna(colonnaDelTipo));
        QCOMPARE(pagina.haColonna(QStringLiteral("Stato")), conStato);
        // NumeroDoc is the document's number and is repeated on every page.
        QCOMPARE(pagina.valore(0, QStringLiteral("NumeroDoc")), QString::number(numero));
        QCOMPARE(pagina.valore(0, QStringLiteral("RagioneSociale")), QStringLiteral("La Mia Ditta S.r.l."));
    }

    void righeCitta_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("indirizzoDestinazione");
        QTest::addColumn<QString>("cittaDestinazione");
        // The DDT appends the country to the customer's city line and the invoices do not. A
        // destination without a name still fills its address and city lines.
        QTest::newRow("bolla: paese, destinazione senza nome") << int(DDT) << 1 << 1 << "46100 MANTOVA (MN) - ITALIA"
                                                               << "VIA LUNGA 7" << "26900 LODI";
        // With no destination, the address line is empty and the city line reads "I D E M".
        QTest::newRow("fattura: senza paese, senza destinazione") << int(Immediata) << 1 << 1 << "46100 MANTOVA (MN)"
                                                                  << "" << "I D E M";
        QTest::newRow("fattura con destinazione") << int(Immediata) << 2 << 2 << "46100 MANTOVA (MN)" << "VIA PO 5"
                                                  << "20100 MILANO (MI)";
        QTest::newRow("proforma: cliente senza provincia") << int(Proforma) << 1 << 1 << "26100 CREMONA" << ""
                                                           << "I D E M";
        QTest::newRow("nota di credito") << int(Differita) << 3 << 1 << "26100 CREMONA" << "" << "I D E M";
        QTest::newRow("bolla senza destinazione") << int(DDT) << 3 << 1 << "26100 CREMONA" << "" << "I D E M";
    }
    void righeCitta()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(int, registro);
        QFETCH(QString, cliente);
        QFETCH(QString, indirizzoDestinazione);
        QFETCH(QString, cittaDestinazione);
        const auto stampa = preparaStampa(routine, numero, registro);
        QVERIFY(stampa);
        const report::TabellaReport &pagine = stampa->dati.principale;
        // Every page repeats the same address lines, not only the first.
        for (int p = 0; p < pagine.righe(); ++p) {
            QCOMPARE(pagine.valore(p, QStringLiteral("lblCittaProvincia")), cliente);
            QCOMPARE(pagine.valore(p, QStringLiteral("lblDestinazioneMerceIndirizzo")), indirizzoDestinazione);
            QCOMPARE(pagine.valore(p, QStringLiteral("lblDestinazioneMerceCitta")), cittaDestinazione);
        }
    }

    void registroTitoloENomeFile_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("testoRegistro"); // empty: the label is left alone
        QTest::addColumn<QString>("titoloStampato"); // empty: the layout's heading stays
        QTest::addColumn<QString>("nomeFile"); // what an export proposes, after the printed heading
        // Invoices set the Registro label to the register's number and name. Only register 2 adds
        // " reg. 2" to the proposed file name.
        QTest::newRow("fattura registro 1") << int(Immediata) << 1 << 1 << "" << "(1) - Fatture" << ""
                                            << "Fattura 1-2005";
        QTest::newRow("fattura registro 2") << int(Immediata) << 2 << 2 << "" << "(2) - Sezionale" << ""
                                            << "Fattura 2-2005 reg. 2";
        // A given title replaces lblTitolo, and the file name uses the same words in sentence
        // case.
        QTest::newRow("nota di credito") << int(Differita) << 3 << 1 << "NOTA DI CREDITO" << "(1) - Fatture"
                                         << "NOTA DI CREDITO" << "Nota di credito 3-2005";
        QTest::newRow("nota di debito") << int(Differita) << 3 << 1 << "NOTA DI DEBITO" << "(1) - Fatture"
                                        << "NOTA DI DEBITO" << "Nota di debito 3-2005";
        QTest::newRow("differita") << int(Differita) << 2 << 2 << "" << "(2) - Sezionale" << ""
                                   << "Fattura 2-2005 reg. 2";
        // The DDT and the proforma leave Registro and lblTitolo alone and differ only in the file
        // name.
        QTest::newRow("bolla") << int(DDT) << 1 << 1 << "" << "" << "" << "DDT 1-2005";
        QTest::newRow("proforma") << int(Proforma) << 1 << 1 << "" << "" << "" << "Preventivo di spesa 1-2005";
    }
    void registroTitoloENomeFile()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(int, registro);
        QFETCH(QString, titolo);
        QFETCH(QString, testoRegistro);
        QFETCH(QString, titoloStampato);
        const auto stampa = preparaStampa(routine, numero, registro, titolo);
        QVERIFY(stampa);
        const auto etichetta = controllo(*stampa, "Registro");
        QCOMPARE(etichetta.has_value(), !testoRegistro.isEmpty());
        if (etichetta)
            QCOMPARE(etichetta->testo, std::optional<QString>(testoRegistro));
        const auto intestazione = controllo(*stampa, "lblTitolo");
        QCOMPARE(intestazione.has_value(), !titoloStampato.isEmpty());
        if (intestazione)
            QCOMPARE(intestazione->testo, std::optional<QString>(titoloStampato));
        // Compared against the row's nomeFile column.
        QTEST(stampa->nomeFile, "nomeFile");
    }

    void registroInesistente()
    {
        try {
            // Register 3 is not in the register table, so this throws Errore number 9 rather than
            // returning nothing.
            PreparaStampaFatturaImmediata(1, 3);
            QFAIL("a register outside the table must fail");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 9);
        }
    }

    void logo_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("conLogo");
        QTest::newRow("fattura con logo") << int(Immediata) << 1 << true;
        QTest::newRow("fattura senza logo") << int(Immediata) << 1 << false;
        QTest::newRow("proforma con logo") << int(Proforma) << 1 << true;
        QTest::newRow("proforma senza logo") << int(Proforma) << 1 << false;
        QTest::newRow("nota di credito con logo") << int(Differita) << 3 << true;
        QTest::newRow("nota di credito senza logo") << int(Differita) << 3 << false;
    }
    void logo()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(bool, conLogo);
        if (conLogo)
            QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), UnPixelGif));
        const auto stampa = preparaStampa(routine, numero, 1);
        QVERIFY(stampa);
        const auto immagine = controllo(*stampa, "Image1");
        QVERIFY(immagine);
        // Image1 is always set, and shown only when the logo file exists.
        QCOMPARE(immagine->visibile, std::optional<bool>(conLogo));
        QCOMPARE(immagine->immagine.has_value(), conLogo);
        if (conLogo)
            QCOMPARE(*immagine->immagine, QImage::fromData(UnPixelGif));
        const auto cornice = controllo(*stampa, "imgLogo");
        // Only a present logo sets imgLogo; otherwise the control is not touched.
        if (conLogo)
            QCOMPARE(cornice->visibile, std::optional<bool>(true));
        else
            QVERIFY(!cornice); // keeps what the layout gives it
        // Each company text is shown exactly when there is no logo.
        for (const char *nome : TestoAzienda) {
            const auto testo = controllo(*stampa, nome);
            QVERIFY2(testo, nome);
            QCOMPARE(testo->visibile, std::optional<bool>(!conLogo));
        }
        // The province is not part of the company block.
        QVERIFY(!controllo(*stampa, "Text68"));
    }

    void bollaSempreConIlTestoDellaDitta()
    {
        QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), UnPixelGif));
        const auto stampa = PreparaStampaDDT(1, 1);
        QVERIFY(stampa);
        // With a readable logo present, the DDT changes no heading control at all.
        QVERIFY(stampa->controlli.empty());
    }

    // A logo that cannot be read never stops a print: one message names it, and the document
    // prints with the company text in its place.
    void logoIlleggibile_data() { righeFileSpeciali(); }
    void logoIlleggibile()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        // The special file is made at the logo path, so the logo folder is made first, as nothing
        // else in this case writes there.
        QVERIFY(QDir(m_programma->path()).mkpath(QStringLiteral("logo")));
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), percorsoLogo()));
        // The three document kinds that use a logo read the same file. Each print gets its own
        // DialoghiScriptati, so the single message is counted per print. The message's title is
        // the preview's window title for that kind.
        for (const auto &[routine, numero, titolo] :
             {std::tuple{int(Immediata), 1, "Quorvel - Anteprima Fattura"},
              std::tuple{int(Proforma), 1, "Quorvel - Anteprima Preventivo di Spesa"},
              std::tuple{int(Differita), 3, "Quorvel - Anteprima Fattura"}}) {
            DialoghiScriptati dialoghi;
            const auto stampa = preparaStampa(routine, numero, 1);
            QVERIFY(stampa);
            QCOMPARE(dialoghi.messaggi.size(), 1);
            const ui::Messaggio &detto = dialoghi.messaggi[0];
            QVERIFY2(detto.testo.contains(percorsoLogo() + QLatin1Char(' ') + motivo), qPrintable(detto.testo));
            QVERIFY2(detto.testo.endsWith(QStringLiteral("\nLa stampa prosegue senza questo logo.")), qPrintable(detto.testo));
            QCOMPARE(detto.titolo, QString::fromUtf8(titolo));
            QCOMPARE(detto.icona, ui::Icona::Esclamazione);
            const auto immagine = controllo(*stampa, "Image1");
            // An unreadable logo is handled like a missing one: the picture is hidden and left
            // empty, and every company text is shown.
            QCOMPARE(immagine->visibile, std::optional<bool>(false));
            QVERIFY(!immagine->immagine);
            for (const char *nome : TestoAzienda)
                QCOMPARE(controllo(*stampa, nome)->visibile, std::optional<bool>(true));
        }
    }

    // Nothing to print: the user is told, and no data is handed to a preview.
    void nienteDaStampare_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("bolla inesistente")
            << int(DDT) << 7 << 1
            << "Il documento numero 7 del registro 1 non esiste nell'anno 2005: non c'è nulla da stampare."
            << "Quorvel - Anteprima DDT";
        // DDT 2 exists but holds only invoice lines, so it gets its own message instead of the
        // not-found one.
        QTest::newRow("bolla solo con righe da fattura")
            << int(DDT) << 2 << 1 << "Il D.D.T. numero 2 del registro 1 non ha righe da stampare."
            << "Quorvel - Anteprima DDT";
        QTest::newRow("fattura di un altro anno")
            << int(Immediata) << 9 << 1
            << "Il documento numero 9 del registro 1 non esiste nell'anno 2005: non c'è nulla da stampare."
            << "Quorvel - Anteprima Fattura";
        // Document 3 exists in register 1, so looking it up in register 2 must not find it.
        QTest::newRow("fattura di un altro registro")
            << int(Differita) << 3 << 2
            << "Il documento numero 3 del registro 2 non esiste nell'anno 2005: non c'è nulla da stampare."
            << "Quorvel - Anteprima Fattura";
        QTest::newRow("proforma inesistente")
            << int(Proforma) << 2 << 1
            << "Il documento numero 2 del registro 1 non esiste nell'anno 2005: non c'è nulla da stampare."
            << "Quorvel - Anteprima Preventivo di Spesa";
    }
    void nienteDaStampare()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(int, registro);
        QFETCH(QString, testo);
        QFETCH(QString, titolo);
        // A readable logo is present, so the nothing-to-print notice is the only message.
        QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), UnPixelGif));
        DialoghiScriptati dialoghi;
        // Nothing is returned, so no preview gets any data.
        QVERIFY(!preparaStampa(routine, numero, registro));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi.at(0).testo, testo);
        QCOMPARE(dialoghi.messaggi.at(0).titolo, titolo);
        QCOMPARE(dialoghi.messaggi.at(0).icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi.at(0).pulsanti, ui::Pulsanti::Ok);
    }

    void righeDellaBolla()
    {
        const auto bolla = PreparaStampaDDT(1, 1);
        QVERIFY(bolla);
        // "***D" and "***" are printed as codes like any other. Row 2 is a text line.
        QCOMPARE(codiciStampati(bolla->dati), QStringList({"VITE10", "***D", "***"}));
        const report::TabellaReport &righe = bolla->dati.figli.at(0);
        QCOMPARE(righe.valore(0, QStringLiteral("Quantita")), QStringLiteral("3"));
        QCOMPARE(righe.valore(2, QStringLiteral("Descrizione")), QStringLiteral("Merce fragile"));
        // The text line prints a single space as its unit and leaves its quantity empty.
        QCOMPARE(righe.valore(2, QStringLiteral("UnitaMisura")), QStringLiteral(" "));
        QCOMPARE(righe.valore(2, QStringLiteral("Quantita")), QString());

        const auto lunga = PreparaStampaDDT(3, 1);
        QVERIFY(lunga);
        QCOMPARE(lunga->dati.principale.righe(), 2);
        // SEGUE is printed on every page but the last.
        QCOMPARE(lunga->dati.principale.valore(0, QStringLiteral("SEGUE")), QStringLiteral("SEGUE"));
        QCOMPARE(lunga->dati.principale.valore(1, QStringLiteral("SEGUE")), QString());
        QCOMPARE(lunga->dati.figli.at(1).valore(0, QStringLiteral("CodiceArticolo")), QStringLiteral("R40"));
        QCOMPARE(codiciStampati(lunga->dati).size(), 40);
    }

    // Amounts, quantities and dates as the file keeps them, printed in the Italian form.
    void valoriDelDocumento_data()
    {
        QTest::addColumn<QString>("colonna");
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<int>("riga"); // -1: the page heading
        QTest::addColumn<QString>("valore");
        QTest::newRow("data") << "DataF" << "fattura" << -1 << "15/01/2005";
        QTest::newRow("data del documento") << "DataDocumento" << "fattura" << -1 << "15/01/2005";
        QTest::newRow("totale") << "TotaleDocumento" << "fattura" << -1 << "100,00";
        // The total converted at 1936,27 lire per euro and rounded to whole lire: 100,00 gives
        // 193.627.
        QTest::newRow("lire") << "txtTotaleLire" << "fattura" << -1 << "193.627";
        // At 22% included in the total: 100 / 1,22 = 81,967, which rounds to 81,97, and 100,00 -
        // 81,97 = 18,03 of tax.
        QTest::newRow("imponibile") << "TotaleIvaEsclusa" << "fattura" << -1 << "81,97";
        QTest::newRow("gruppo iva") << "ImportoIva1" << "fattura" << -1 << "18,03";
        QTest::newRow("aliquota") << "AliquotaIva1" << "fattura" << -1 << "22";
        // An unused VAT group prints empty, not 0,00.
        QTest::newRow("gruppo vuoto") << "ImponibileIva2" << "fattura" << -1 << "";
        QTest::newRow("pagamento") << "ModalitaPagamento" << "fattura" << -1 << "RIMESSA DIRETTA";
        // The quantity drops trailing zeros, while the price keeps two decimals.
        QTest::newRow("quantita") << "Quantita" << "fattura" << 0 << "2,5";
        QTest::newRow("prezzo") << "PrezzoUnitario" << "fattura" << 0 << "12,00";
        QTest::newRow("sconto") << "Sconto1" << "fattura" << 0 << "10";
        QTest::newRow("sconto a zero") << "Sconto2" << "fattura" << 0 << "";
        // 2,5 × 12,00 less 10% = 27,00. A zero discount prints empty.
        QTest::newRow("totale riga") << "TotaleRiga" << "fattura" << 0 << "27,00";
        QTest::newRow("seconda riga") << "CodiceArticolo" << "fattura" << 1 << "DADO";
        // Invoice 2 of register 2 is exempt: 10,01 × 1936,27 = 19.382,06, which rounds to 19.382
        // lire.
        QTest::newRow("lire di 10,01") << "txtTotaleLire" << "esente" << -1 << "19.382";
        QTest::newRow("esente: imponibile") << "ImponibileIva1" << "esente" << -1 << "10,01";
        // An exempt group prints its taxable amount but leaves the rate and the tax empty. The
        // total tax still prints as 0,00.
        QTest::newRow("esente: aliquota vuota") << "AliquotaIva1" << "esente" << -1 << "";
        QTest::newRow("esente: imposta vuota") << "ImportoIva1" << "esente" << -1 << "";
        QTest::newRow("totale iva a zero") << "ImportoTotaleIva" << "esente" << -1 << "0,00";
    }
    void valoriDelDocumento()
    {
        QFETCH(QString, colonna);
        QFETCH(QString, pagina);
        QFETCH(int, riga);
        QFETCH(QString, valore);
        // Invoice 1 of register 1 for the ordinary case, invoice 2 of register 2 for the exempt
        // one.
        const auto stampa = pagina == QLatin1String("fattura") ? PreparaStampaFatturaImmediata(1, 1)
                                                                 : PreparaStampaFatturaImmediata(2, 2);
        QVERIFY(stampa);
        if (riga < 0)
            QCOMPARE(stampa->dati.principale.valore(0, colonna), valore);
        else
            QCOMPARE(stampa->dati.figli.at(0).valore(riga, colonna), valore);
    }

    // An invoice without lines still prints its heading, over blank rows.
    void fatturaSenzaRighe()
    {
        // Invoice 4 has no lines. It still gets one page with its customer and a 0,00 total, over
        // 33 empty rows.
        const auto stampa = PreparaStampaFatturaImmediata(4, 1);
        QVERIFY(stampa);
        QCOMPARE(stampa->dati.principale.righe(), 1);
        QCOMPARE(stampa->dati.principale.valore(0, QStringLiteral("Cliente")), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(stampa->dati.principale.valore(0, QStringLiteral("TotaleDocumento")), QStringLiteral("0,00"));
        QVERIFY(codiciStampati(stampa->dati).isEmpty());
        QCOMPARE(stampa->dati.figli.at(0).righe(), 33);
    }
};

QV_REGISTER_TEST(tst_StampeDocumenti);
#include "tst_StampeDocumenti.moc"
