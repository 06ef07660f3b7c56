#include "support/DatabaseDiProva.h"
#include "support/CartellaProgrammaProvvisoria.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "DocumentiDaStampare.h"
#include "StampaSenzaFinestra.h"
#include "core/data/ContestoProgramma.h"
#include "printing/data/StampeDocumenti.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testsupport;
using namespace testprinting;
using namespace modStampe;

namespace {

// Invoice 7/reg.1 and pro-forma 2 hold forty lines R1..R40 (two pages in every layout), no goods
// destination, 100,00 + 22,00 VAT.
const QString DueDocumentiLunghi = QStringLiteral(
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "TipoDocumento, DataDocumento, ModalitaPagamento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva, "
    "CodiceIva1, AliquotaIva1, ImponibileIva1, ImportoIva1) VALUES "
    "(7, 7, 2005, 1, 1, 0, 2, '2005-05-10', 'RIMESSA DIRETTA', 1220000, 1000000, 220000, 'A', 22, 1000000, 220000);"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "DataDocumento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva, CodiceIva1, AliquotaIva1, ImponibileIva1, "
    "ImportoIva1) VALUES (2, 2, 2005, 1, 1, 0, '2005-05-11', 1220000, 1000000, 220000, 'A', 22, 1000000, 220000);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
    "INSERT INTO Fatture_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, AliquotaIva) "
    "SELECT 100 + i, 7, 'R' || i, 'Riga ' || i, 'Pz', 1, 25000, 25000, 'A', 22 FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
    "INSERT INTO Proforma_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, AliquotaIva) "
    "SELECT 100 + i, 2, 'R' || i, 'Riga ' || i, 'Pz', 1, 25000, 25000, 'A', 22 FROM n;");

// Customer 5 fills every field of the card to its length; invoice 8/reg.1, pro-forma 3 and
// delivery note 4 are hers, each with a long line description, a price of 10.000.000,00 and a line
// total of 100.000.000,00: what is wider than its box on paper.
const QString TestiLunghi = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, ClienteSecondaRiga, Indirizzo, Citta, Provincia, Cap, Stato, Banca, "
    "PartitaIva, CodiceFiscale) VALUES (5, 'COMMERCIALE FORNITURE INDUSTRIALI MERIDIONALI SRLS', "
    "'REPARTO ACQUISTI E LOGISTICA DI STABILIMENTO NORD', 'VIA DEI MILLE E DUECENTOCINQUANTA TRAVERSA 12/B', "
    "'SAN GIOVANNI IN PERSICETO DI SOTTO', 'BO', '40017', 'SVIZZERA', "
    "'BANCA POPOLARE DELL''EMILIA ROMAGNA AG. 12 BOLOGNA', '01234567890', 'CMMFRN80A01A944X');"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "TipoDocumento, DataDocumento, ModalitaPagamento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva, "
    "CodiceIva1, AliquotaIva1, ImponibileIva1, ImportoIva1) VALUES "
    "(8, 8, 2005, 1, 5, 0, 2, '2005-06-10', 'RIBA 30/60/90 GIORNI FINE MESE DATA FATTURA', 1220000000000, "
    "1000000000000, 220000000000, 'A', 22, 1000000000000, 220000000000);"
    "INSERT INTO Fatture_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, CodiceIva, AliquotaIva) VALUES "
    "(200, 8, 'VITE10', 'Riferimento D.D.T. n.10 del 30/01/2025', 'Pz', 10, 100000000000, 0, 0, 0, "
    "1000000000000, 'A', 22);"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "DataDocumento, ModalitaPagamento, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva, CodiceIva1, AliquotaIva1, "
    "ImponibileIva1, ImportoIva1) VALUES (3, 3, 2005, 1, 5, 0, '2005-06-11', "
    "'RIBA 30/60/90 GIORNI FINE MESE DATA FATTURA', 1220000000000, 1000000000000, 220000000000, 'A', 22, "
    "1000000000000, 220000000000);"
    "INSERT INTO Proforma_Dettagli (IDRiga, IDFattura, CodiceArticolo, Descrizione, UnitaMisura, Quantita, "
    "PrezzoUnitario, TotaleRiga, CodiceIva, AliquotaIva) VALUES "
    "(200, 3, 'VITE10', 'Riferimento D.D.T. n.10 del 30/01/2025', 'Pz', 10, 100000000000, 1000000000000, 'A', 22);"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, IDDestinazione, "
    "DataDocumento, Tipo, CausaleTrasporto) VALUES (4, 4, 2005, 1, 5, 0, '2005-06-12', 'V', 'VENDITA');"
    "INSERT INTO Bolle_Dettagli (IDRiga, IDBolla, CodiceArticolo, Descrizione, UnitaMisura, Quantita) VALUES "
    "(200, 4, 'VITE10', 'Riferimento D.D.T. n.10 del 30/01/2025 per la consegna al magazzino centrale', 'Pz', "
    "1234567.5);");

// A 1x1 GIF of one colour.
QByteArray gif(const char *rgbEsadecimale)
{
    return QByteArray::fromHex(QByteArray("474946383961010001008000") + QByteArray("00") + rgbEsadecimale +
                               QByteArray("0000002c00000000010001000002024401003b"));
}

report::DocumentoReport stampa(int routine, qint32 numero, int registro)
{
    const auto preparata = preparaStampa(routine, numero, registro);
    if (!preparata)
        throw std::runtime_error("nothing to print");
    return stampaPreparata(*preparata);
}

QStringList righe(const char *prefisso, int da, int a)
{
    QStringList r;
    for (int i = da; i <= a; ++i)
        r << QLatin1String(prefisso) + QString::number(i);
    return r;
}

// The centre of a picture control of the heading "H", in twips from the paper's corner.
QPoint centroImmagine(const report::DocumentoReport &documento, const QString &nome)
{
    const report::Controllo *c = documento.layout().trovaSezione(QStringLiteral("H"))->trovaControllo(nome);
    const QMarginsF &m = documento.layout().margini;
    return QPoint(int(m.left()) + c->x + c->larghezza / 2, int(m.top()) + c->y + c->altezza / 2);
}

} // namespace

// The four document layouts drawn without a window: what each page shows, read from the engine's
// page model, and how page 1 looks against a reference picture.
class tst_DisegnoDocumenti : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    std::unique_ptr<CartellaProgrammaProvvisoria> m_programma;

private slots:
    // The prints only read: one database serves every case.
    void initTestCase()
    {
        m_database = std::make_unique<DatabaseDiProva>(Fixture + DueDocumentiLunghi + TestiLunghi);
        m_database->apriComeConnessioneProgramma();
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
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

    void pagine_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<int>("pagine");
        QTest::addColumn<QString>("codicePagina"); // %1 this page, %2 the pages
        QTest::addColumn<int>("righePerPagina");
        QTest::addColumn<QStringList>("codici"); // the article codes printed, over every page
        QTest::addColumn<QString>("totale");     // on the last page; empty: the layout has none
        QTest::addColumn<QString>("lire");       // on the last page; empty: not printed
        QTest::addColumn<QString>("cittaDestinazione");

        const QString di = QStringLiteral("%1 di %2");
        const QString idem = QStringLiteral("I D E M");
        QTest::newRow("D.D.T. di 40 righe") << int(DDT) << 3 << 1 << 2 << di << 39 << righe("R", 1, 40) << "" << ""
                                            << idem;
        QTest::newRow("fattura immediata di 40 righe")
            << int(Immediata) << 7 << 1 << 2 << di << 33 << righe("R", 1, 40) << "122,00" << "" << idem;
        QTest::newRow("fattura differita di 40 righe")
            << int(Differita) << 7 << 1 << 2 << di << 39 << righe("R", 1, 40) << "122,00" << "236.225" << idem;
        QTest::newRow("pro-forma di 40 righe") << int(Proforma) << 2 << 1 << 2 << QStringLiteral("%1 - %2") << 39
                                               << righe("R", 1, 40) << "122,00" << "236.225" << idem;
        QTest::newRow("fattura di una pagina con destinazione")
            << int(Immediata) << 2 << 2 << 1 << di << 33 << QStringList{"CHIODO"} << "10,01" << ""
            << "20100 MILANO (MI)";
        QTest::newRow("D.D.T. con destinazione senza nome")
            << int(DDT) << 1 << 1 << 1 << di << 39 << QStringList{"VITE10", "***D", "***"} << "" << ""
            << "26900 LODI";
    }

    // Page codes after "Pag.", the lines of each page (blank rows fill it), "SEGUE" on every page but
    // the last, totals and the lire line on the last page only and only where the layout has them.
    void pagine()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(int, registro);
        QFETCH(int, pagine);
        QFETCH(QString, codicePagina);
        QFETCH(int, righePerPagina);
        QFETCH(QStringList, codici);
        QFETCH(QString, totale);
        QFETCH(QString, lire);
        QFETCH(QString, cittaDestinazione);

        const report::DocumentoReport documento = stampa(routine, numero, registro);
        QCOMPARE(documento.contaPagine(), pagine);
        QStringList stampati;
        for (int p = 1; p <= pagine; ++p) {
            const bool ultima = p == pagine;
            QCOMPARE(testi(documento, p, QStringLiteral("Label8")), QStringList{QStringLiteral("Pag.")});
            QCOMPARE(testi(documento, p, QStringLiteral("Label12")), QStringList{codicePagina.arg(p).arg(pagine)});
            const QStringList linee = testi(documento, p, QStringLiteral("Text7"));
            QCOMPARE(linee.size(), righePerPagina);
            for (const QString &codice : linee)
                if (!codice.isEmpty())
                    stampati << codice;
            QCOMPARE(testi(documento, p, QStringLiteral("Text22")),
                     QStringList{ultima ? QString() : QStringLiteral("SEGUE")});
            QCOMPARE(testi(documento, p, QStringLiteral("Text24")), QStringList{cittaDestinazione});

            if (totale.isEmpty())
                QVERIFY(testi(documento, p, QStringLiteral("Text38")).isEmpty());
            else
                QCOMPARE(testi(documento, p, QStringLiteral("Text38")), QStringList{ultima ? totale : QString()});
            if (lire.isEmpty()) {
                QVERIFY(testi(documento, p, QStringLiteral("Text39")).isEmpty());
                if (!totale.isEmpty()) // the delivery note's Label24 is another caption
                    QVERIFY(testi(documento, p, QStringLiteral("Label24")).isEmpty());
            } else {
                QCOMPARE(testi(documento, p, QStringLiteral("Text39")), QStringList{ultima ? lire : QString()});
                QCOMPARE(testi(documento, p, QStringLiteral("Label24")), QStringList{QStringLiteral("(Totale Lire)")});
            }
        }
        QCOMPARE(stampati, codici);

        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("documento.pdf"));
        documento.esportaPdf(pdf);
        QCOMPARE(pagineDelPdf(pdf), pagine);
    }

    void logo_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("logoStampato");
        QTest::newRow("D.D.T.") << int(DDT) << 1 << false;
        QTest::newRow("fattura immediata") << int(Immediata) << 1 << true;
        QTest::newRow("fattura differita") << int(Differita) << 1 << true;
        QTest::newRow("pro-forma") << int(Proforma) << 1 << true;
    }

    // With logo.gif the invoice-type documents show the picture in place of the company block, and
    // still the province; the delivery note always shows the company text.
    void logo()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(bool, logoStampato);
        QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), gif("ff0000")));
        const report::DocumentoReport documento = stampa(routine, numero, 1);

        for (const char *nome : {"Text11", "Text19", "Text13", "Text14", "Text15", "Text16", "Text20"})
            QCOMPARE(testi(documento, 1, QLatin1String(nome)).isEmpty(), logoStampato);
        if (logoStampato)
            QCOMPARE(testi(documento, 1, QStringLiteral("Text68")), QStringList{QStringLiteral("MI")});
        else
            QCOMPARE(testi(documento, 1, QStringLiteral("Text11")), QStringList{QStringLiteral("La Mia Ditta S.r.l.")});

        constexpr int Dpi = 50;
        const QPoint centro = centroImmagine(documento, QStringLiteral("Image1"));
        const QColor colore = coloreInTwips(documento.immaginePagina(1, Dpi), Dpi, centro.x(), centro.y());
        QCOMPARE(colore == QColor(Qt::red), logoStampato);
    }

    // A document whose every text is as long as its field allows: nothing is cut without a word, the
    // texts shrink to fit, the amounts and the description come out whole.
    void testiLunghiInteri_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::newRow("D.D.T.") << int(DDT) << 4;
        QTest::newRow("fattura immediata") << int(Immediata) << 8;
        QTest::newRow("fattura differita") << int(Differita) << 8;
        QTest::newRow("pro-forma") << int(Proforma) << 3;
    }
    void testiLunghiInteri()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        const report::DocumentoReport documento = stampa(routine, numero, 1);
        const QStringList tagliati = testiTagliatiSullaCarta(documento, 1);
        QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QLatin1Char('\n'))));
        QStringList interi{QStringLiteral("Text17"), QStringLiteral("Text21"), QStringLiteral("Text10")};
        if (routine != DDT)
            interi << QStringLiteral("Text8") << QStringLiteral("Text31") << QStringLiteral("Text36")
                   << QStringLiteral("Text60") << QStringLiteral("Text61") << QStringLiteral("Text38");
        QStringList visti;
        for (const report::TestoDisegnato &t : documento.testiPagina(1)) {
            if (!interi.contains(t.controllo) || t.testo.isEmpty())
                continue;
            QVERIFY2(!t.tagliato, qPrintable(t.controllo + QStringLiteral(": ") + t.righe.join(QLatin1Char('|'))));
            QCOMPARE(t.righe, QStringList{t.testo});
            visti << t.controllo;
        }
        visti.removeDuplicates();
        QCOMPARE(visti.size(), interi.size());
    }

    void riferimento_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("layout");
        QTest::newRow("arptDDTvb") << int(DDT) << 1 << "arptDDTvb";
        QTest::newRow("arptFatturaImmediatavb") << int(Immediata) << 1 << "arptFatturaImmediatavb";
        QTest::newRow("arptFatturaDifferitavb") << int(Differita) << 1 << "arptFatturaDifferitavb";
        QTest::newRow("arptFatturaProformavb") << int(Proforma) << 1 << "arptFatturaProformavb";
        // The long texts shrunk into their boxes, as they look.
        QTest::newRow("arptFatturaImmediatavb-testiLunghi") << int(Immediata) << 8 << "arptFatturaImmediatavb";
        QTest::newRow("arptDDTvb-testiLunghi") << int(DDT) << 4 << "arptDDTvb";
    }

    // Page 1 of each layout as the user sees it, against its reference picture: a layout that breaks
    // (a section that moves, a control that goes, a font that changes) shows up here.
    void riferimento()
    {
        QFETCH(int, routine);
        QFETCH(int, numero);
        QFETCH(QString, layout);
        const report::DocumentoReport documento = stampa(routine, numero, 1);
        QCOMPARE(documento.nome(), layout);
        const QString differenza = confrontaConRiferimento(documento.immaginePagina(1, 50), QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(differenza.isEmpty(), qPrintable(differenza));
    }
};

QV_REGISTER_TEST(tst_DisegnoDocumenti);
#include "tst_DisegnoDocumenti.moc"
