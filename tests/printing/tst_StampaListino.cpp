/*
 * Tests the price-list print. PreparaStampaListino takes a list id, a sort order, a filter field
 * and text, a title and a heading geometry. It returns a PreparazioneStampa: layout name, modal
 * flag, a flat data table and the settings for each heading control it changes. StampaListino
 * opens that result in the shared layout's preview. One database loaded from FixtureListino serves
 * the whole class, while each case gets a fresh program folder, so logos written by one case never
 * reach the next. DialoghiScriptati collects the messages a print raises so cases can compare
 * them.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/CartellaProgrammaProvvisoria.h"
#include "support/FileSpeciali.h"
#include "support/TestRegistry.h"

#include "StampaSenzaFinestra.h"

#include "platform/Errore.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/report/data/PagineAnteprima.h"
#include "printing/data/StampaListino.h"
#include "printing/modStampe.h"

#include <algorithm>
#include <QColor>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace testsupport;
using namespace modStampe;

namespace {

// List 1 holds four articles, with a quote, a percent sign and an underscore in their texts;
// CHIODO is only in list 2; list 3 holds nothing.
const QString FixtureListino = QStringLiteral(
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
    "(1, 'VITE10', 'Vite zincata 10', 'Pz', 1), (2, 'DADO', 'Dado d''acciaio', 'Kg', 3),"
    "(3, 'PROMO', 'Vite 50% sconto', 'Pz', 1), (4, 'VITE_X', 'Vite speciale', 'Pz', 5),"
    "(5, 'CHIODO', 'Chiodo 40', 'Pz', 1);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES "
    "(1, 1, 120000), (2, 1, 4500), (3, 1, 12345678), (4, 1, 0), (5, 2, 1000);");

// Written as the logo in titoloInVistaColLogo, where only the presence of a file matters to the
// placement, not its colour.
const QByteArray Gif = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");

// Where the test's layout puts the title band and its label.
const GeometriaIntestazioneListino Layout{QRect(3000, 100, 8000, 600), QRect(3200, 200, 2000, 400)};

// Codes in the order of the rows, so one comparison checks both which articles the filter kept and
// how they were sorted.
QStringList codici(const PreparazioneStampa &stampa)
{
    QStringList risultato;
    for (int r = 0; r < stampa.dati.principale.righe(); ++r)
        risultato << stampa.dati.principale.valore(r, QStringLiteral("CodiceMagazzino"));
    return risultato;
}

// Only settings of section H count. An empty name matches the setting of the section itself, which
// intestazione uses for the section's height. nullopt means the print leaves that control as the
// layout has it.
std::optional<ImpostazioneControllo> controllo(const PreparazioneStampa &stampa, const QString &nome)
{
    for (const ImpostazioneControllo &c : stampa.controlli)
        if (c.sezione == QLatin1String("H") && c.controllo == nome)
            return c;
    return std::nullopt;
}

} // namespace

class tst_StampaListino : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    std::unique_ptr<CartellaProgrammaProvvisoria> m_programma;

private slots:
    // The prints only read: one database serves every case.
    void initTestCase()
    {
        // Opened as the program's connection so the print code reads these rows without being
        // handed a database.
        m_database = std::make_unique<DatabaseDiProva>(FixtureListino);
        m_database->apriComeConnessioneProgramma();
    }
    void cleanupTestCase() { m_database.reset(); }

    void init()
    {
        // Logos live in this folder, so a case that writes none sees no logo at all.
        m_programma = std::make_unique<CartellaProgrammaProvvisoria>();
    }
    void cleanup()
    {
        m_programma.reset();
    }

    void filtroEOrdine_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("ordine");
        QTest::addColumn<QStringList>("attesi");
        const QStringList tutti{"DADO", "PROMO", "VITE10", "VITE_X"};
        QTest::newRow("nessun filtro, per codice") << "" << "" << 0 << tutti;
        QTest::newRow("campo senza testo") << "DescrizionePrincipale" << "" << 0 << tutti;
        // A text without a field filters nothing, just as a field without a text does.
        QTest::newRow("testo senza campo") << "" << "VITE" << 0 << tutti;
        QTest::newRow("descrizione contiene VITE") << "DescrizionePrincipale" << "VITE" << 0
                                                   << QStringList{"PROMO", "VITE10", "VITE_X"};
        // Order 1 sorts by description: "Vite 50% sconto" < "Vite speciale" < "Vite zincata 10"
        // gives PROMO, VITE_X, VITE10. The lower-case "vite" still matches the capitalised
        // descriptions.
        QTest::newRow("per descrizione") << "DescrizionePrincipale" << "vite" << 1
                                         << QStringList{"PROMO", "VITE_X", "VITE10"};
        // With no filter, "Dado d'acciaio" sorts ahead of every "Vite", so DADO leads.
        QTest::newRow("tutti per descrizione") << "" << "" << 1 << QStringList{"DADO", "PROMO", "VITE_X", "VITE10"};
        // "TE1" sits inside "VITE10", so the text is matched anywhere in the field, not only at
        // its start.
        QTest::newRow("codice nel mezzo") << "CodiceMagazzino" << "TE1" << 0 << QStringList{"VITE10"};
        QTest::newRow("apostrofo") << "DescrizionePrincipale" << "d'acc" << 0 << QStringList{"DADO"};
        // Only PROMO's description holds a percent sign. If "%" acted as a wildcard, all four
        // articles would come back.
        QTest::newRow("percento letterale") << "DescrizionePrincipale" << "%" << 0 << QStringList{"PROMO"};
        // Likewise "_" must match only the literal underscore in VITE_X, not any single character.
        QTest::newRow("trattino basso letterale") << "CodiceMagazzino" << "_" << 0 << QStringList{"VITE_X"};
        // The field name is accepted whatever its case.
        QTest::newRow("campo scritto in minuscolo") << "codicemagazzino" << "dado" << 0 << QStringList{"DADO"};
    }
    void filtroEOrdine()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(int, ordine);
        QFETCH(QStringList, attesi);
        // List 1 and no title. The order, field and text come from the row.
        const auto stampa = PreparaStampaListino(1, ordine, campo, testo, QString(), Layout);
        QVERIFY(stampa);
        QCOMPARE(codici(*stampa), attesi);
    }

    // The print routine returns with its preview open, and the preview keeps showing the list
    // after the layout's data is let go or replaced.
    void anteprimaNonModaleConLaSuaCopia()
    {
        // The layout is shared, so after the print the same object exposes the preview that
        // StampaListino opened.
        report::Report &listino = report::layout(QStringLiteral("arptListinovb"));
        modStampe::StampaListino(1, 0, QString(), QString(), QStringLiteral("Prezzi 2005"));
        report::FinestraAnteprima *finestra = listino.finestraAnteprima();
        QVERIFY(finestra);
        QVERIFY(finestra->isVisible() && !finestra->isModal());
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Quorvel - Anteprima Listino"));
        // Emptying the layout's data must not touch the preview: it still shows four rows, so it
        // works on its own copy of the document.
        listino.impostaDati({});
        const report::DocumentoReport &mostrato = finestra->pagine()->documento();
        QCOMPARE(mostrato.dati().principale.righe(), 4);
        const auto testi = mostrato.testiPagina(1);
        QVERIFY(std::any_of(testi.begin(), testi.end(), [](const report::TestoDisegnato &t) {
            return t.controllo == QLatin1String("lblTitolo") && t.testo == QLatin1String("Prezzi 2005");
        }));
        QVERIFY(std::any_of(testi.begin(), testi.end(), [](const report::TestoDisegnato &t) {
            return t.controllo == QLatin1String("Text1") && t.testo == QLatin1String("VITE_X");
        }));
        // Closed so that an open preview does not carry over into later cases.
        finestra->close();
    }

    void valoriStampati()
    {
        const auto stampa = PreparaStampaListino(1, 0, QString(), QString(), QString(), Layout);
        QVERIFY(stampa);
        QCOMPARE(stampa->layout, QStringLiteral("arptListinovb"));
        // The list never opens its preview modally.
        QVERIFY(!stampa->modale);
        // Every article is one row of the main table, with no child tables.
        QVERIFY(stampa->dati.figli.empty());
        const report::TabellaReport &righe = stampa->dati.principale;
        // Order 0 sorts by code, so row 0 is DADO. Prices are stored as integers and printed with
        // two decimals and a decimal comma: 4500 becomes 0,45.
        QCOMPARE(righe.riga(0), QStringList({"DADO", "Dado d'acciaio", "Kg", "5", "0,45", "1", "Listino 1"}));
        // 12345678 becomes 1.234,57: it is rounded to two places, with a dot between thousands.
        QCOMPARE(righe.valore(1, QStringLiteral("Prezzo")), QStringLiteral("1.234,57"));
        // Row 3 is VITE_X. Its stored price of 0 prints as 0,00, not as an empty cell.
        QCOMPARE(righe.valore(3, QStringLiteral("Prezzo")), QStringLiteral("0,00"));
        QCOMPARE(righe.valore(3, QStringLiteral("AliquotaIva")), QStringLiteral("0"));
    }

    void nessunArticolo_data()
    {
        QTest::addColumn<int>("listino");
        QTest::addColumn<QString>("testo");
        // List 1 has articles, but no code contains ZZZ.
        QTest::newRow("filtro senza risultati") << 1 << "ZZZ";
        // List 3 has no prices at all, so even an empty filter finds nothing.
        QTest::newRow("listino vuoto") << 3 << "";
    }
    void nessunArticolo()
    {
        QFETCH(int, listino);
        QFETCH(QString, testo);
        DialoghiScriptati dialoghi;
        // The print returns nothing and raises exactly one information message with only an OK
        // button.
        QVERIFY(!PreparaStampaListino(listino, 0, QStringLiteral("CodiceMagazzino"), testo, QStringLiteral("Titolo"), Layout));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi.at(0).testo, QStringLiteral("Non esistono articoli a listino corrispondenti al criterio di ricerca."));
        QCOMPARE(dialoghi.messaggi.at(0).titolo, QStringLiteral("Stampa listino"));
        QCOMPARE(dialoghi.messaggi.at(0).icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi.at(0).pulsanti, ui::Pulsanti::Ok);
    }

    void campoFuoriElenco()
    {
        try {
            // A field string holding extra SQL is rejected as an unknown field name with error
            // 3265, never put into the query.
            PreparaStampaListino(1, 0, QStringLiteral("CodiceMagazzino LIKE '%' OR 1=1 --"), QStringLiteral("x"), QString(), Layout);
            QFAIL("a field outside the list must fail");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 3265);
        }
        try {
            // Immagine is a column of Articoli but not one the filter accepts, and it fails the
            // same way.
            PreparaStampaListino(1, 0, QStringLiteral("Immagine"), QStringLiteral("x"), QString(), Layout);
            QFAIL("an article column outside the list must fail");
        } catch (const Errore &errore) {
            QCOMPARE(errore.numero(), 3265);
        }
    }

    // The heading by the logo files present: which picture, whether the band moves, the
    // section's height, and the name line.
    void intestazione_data()
    {
        QTest::addColumn<bool>("logoDitta");
        QTest::addColumn<bool>("logoListino");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("immagine"); // empty: none shown
        QTest::addColumn<bool>("bandaSpostata");
        QTest::addColumn<int>("altezzaSezione"); // 0: the layout's
        QTest::addColumn<QRect>("cornice");      // the picture's frame
        // The picture's frame when it sits beside the band: from 50 down to 2317 (50 + 2267).
        const QRect accanto(50, 50, 4530, 2267);
        // Below the band (100 + 600) with room, down to where the frame ends.
        const QRect sottoLaBanda(50, 800, 4530, 1517);
        QTest::newRow("nessun logo") << false << false << "" << "" << false << 0 << accanto;
        // The firm's logo leaves the band where it is. The picture goes below it and the section
        // grows to 3217.
        QTest::newRow("logo della ditta") << true << false << "Prezzi 2005" << "logo.gif" << false << 3217 << sottoLaBanda;
        // The list's own logo sits beside the band, so Shape1 and Label1 are moved to start at x
        // 5030.
        QTest::newRow("logo del listino") << false << true << "" << "lstlogo.gif" << true << 3217 << accanto;
        // When both files exist, the list's logo is used and the firm's file is not read.
        QTest::newRow("entrambi: quello del listino")
            << true << true << "Prezzi 2005" << "lstlogo.gif" << true << 3217 << accanto;
    }
    void intestazione()
    {
        QFETCH(bool, logoDitta);
        QFETCH(bool, logoListino);
        QFETCH(QString, titolo);
        QFETCH(QString, immagine);
        QFETCH(bool, bandaSpostata);
        QFETCH(int, altezzaSezione);
        QFETCH(QRect, cornice);
        if (logoDitta)
            QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), gifUnPixel("0000ff")));
        if (logoListino)
            QVERIFY(m_programma->scriviLogo(QStringLiteral("lstlogo.gif"), gifUnPixel("ff0000")));
        const auto stampa = PreparaStampaListino(1, 0, QString(), QString(), titolo, Layout);
        QVERIFY(stampa);

        const auto etichetta = controllo(*stampa, QStringLiteral("lblTitolo"));
        // lblTitolo is set only when a title is given.
        QCOMPARE(etichetta.has_value(), !titolo.isEmpty());
        if (etichetta)
            QCOMPARE(etichetta->testo, std::optional<QString>(titolo));
        // txtDescrizione is always set to "Listino 1..." followed by the title, which is just
        // "Listino 1..." without one.
        QCOMPARE(controllo(*stampa, QStringLiteral("txtDescrizione"))->testo,
                 std::optional<QString>(QStringLiteral("Listino 1...") + titolo));

        const auto foto = controllo(*stampa, QStringLiteral("Image1"));
        QVERIFY(foto);
        QCOMPARE(foto->geometria, std::optional<QRect>(cornice));
        // Image1 is always set, but made visible only when a picture was loaded.
        QCOMPARE(foto->visibile, std::optional<bool>(!immagine.isEmpty()));
        // Each file its own colour: the picture tells which one was read.
        QCOMPARE(foto->immagine.has_value(), !immagine.isEmpty());
        if (foto->immagine)
            QCOMPARE(foto->immagine->pixelColor(0, 0), immagine == QLatin1String("lstlogo.gif") ? QColor(Qt::red) : QColor(Qt::blue));

        const auto banda = controllo(*stampa, QStringLiteral("Shape1"));
        const auto titoloBanda = controllo(*stampa, QStringLiteral("Label1"));
        // The band and its label are changed only when the list's own logo pushes them aside.
        QCOMPARE(banda.has_value(), bandaSpostata);
        QCOMPARE(titoloBanda.has_value(), bandaSpostata);
        if (bandaSpostata) {
            // The band keeps its top and height (100, 600) and ends at x 8000. Its label keeps its
            // own y, width and height (200, 2000, 400).
            QCOMPARE(banda->geometria, std::optional<QRect>(QRect(5030, 100, 2970, 600)));
            QCOMPARE(titoloBanda->geometria, std::optional<QRect>(QRect(5030, 200, 2000, 400)));
        }
        // The section's height is set only when a logo is shown.
        const auto sezione = controllo(*stampa, QString());
        QCOMPARE(sezione.has_value(), altezzaSezione != 0);
        if (sezione)
            QCOMPARE(sezione->geometria->height(), altezzaSezione);
    }

    // On the real layout, whichever logo is there, the picture never lies over the band's title.
    void titoloInVistaColLogo_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::newRow("logo.gif") << "logo.gif";
        QTest::newRow("lstlogo.gif") << "lstlogo.gif";
    }
    void titoloInVistaColLogo()
    {
        QFETCH(QString, logo);
        QVERIFY(m_programma->scriviLogo(logo, Gif));
        // The program's real layout, not the test's Layout geometry, so this checks the positions
        // a user would get.
        report::DocumentoReport listino = testprinting::layoutDelProgramma(QStringLiteral("arptListinovb"));
        // PreparaListino applies the heading settings directly to this document, so the rectangles
        // below are the final ones.
        QVERIFY(PreparaListino(listino, 1, 0, QString(), QString(), QStringLiteral("Prezzi 2005")));
        const auto rettangolo = [&](const QString &nome) {
            const report::Controllo &c = listino.controllo(QStringLiteral("H"), nome);
            return QRect(c.x, c.y, c.larghezza, c.altezza);
        };
        QVERIFY(listino.controllo(QStringLiteral("H"), QStringLiteral("Image1")).visibile);
        QVERIFY(listino.controllo(QStringLiteral("H"), QStringLiteral("Label1")).visibile);
        const QRect foto = rettangolo(QStringLiteral("Image1"));
        // None of the three title texts may overlap the picture's rectangle.
        for (const char *nome : {"Label1", "lblTitolo", "txtDescrizione"})
            QVERIFY2(!foto.intersects(rettangolo(QLatin1String(nome))), nome);
    }

    // A list's own logo that cannot be read never stops the print: one message names it, and the
    // firm's logo serves in its place, below the band.
    void logoDelListinoIlleggibile_data() { righeFileSpeciali(); }
    void logoDelListinoIlleggibile()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), gifUnPixel("0000ff")));
        // The list's logo path holds a file that cannot serve as an image, while logo.gif is a
        // readable blue pixel.
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), m_programma->logo(QStringLiteral("lstlogo.gif"))));
        DialoghiScriptati dialoghi;
        const auto stampa = PreparaStampaListino(1, 0, QString(), QString(), QString(), Layout);
        QVERIFY(stampa);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const ui::Messaggio &detto = dialoghi.messaggi[0];
        // The message names the path, then a space, then the reason for this type.
        QVERIFY2(detto.testo.contains(m_programma->logo(QStringLiteral("lstlogo.gif")) + QLatin1Char(' ') + motivo),
                 qPrintable(detto.testo));
        QVERIFY2(detto.testo.endsWith(QStringLiteral("\nLa stampa prosegue senza questo logo.")), qPrintable(detto.testo));
        QCOMPARE(detto.titolo, QStringLiteral("Stampa listino"));
        QCOMPARE(detto.icona, ui::Icona::Esclamazione);
        const auto foto = controllo(*stampa, QStringLiteral("Image1"));
        // Blue is the firm's logo, placed below the band as in intestazione. No Shape1 setting
        // means the band stays put.
        QCOMPARE(foto->visibile, std::optional<bool>(true));
        QCOMPARE(foto->immagine->pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(foto->geometria, std::optional<QRect>(QRect(50, 800, 4530, 1517)));
        QVERIFY(!controllo(*stampa, QStringLiteral("Shape1")));
    }

    // Neither logo can be read: the list still opens in its preview, without a picture, after one
    // message that names both.
    void nessunLogoLeggibile()
    {
        const QString proprio = m_programma->logo(QStringLiteral("lstlogo.gif"));
        const QString ditta = m_programma->logo(QStringLiteral("logo.gif"));
        // These bytes are not an image, so the firm's logo fails too.
        QVERIFY(m_programma->scriviLogo(QStringLiteral("logo.gif"), "17 byte dal FIFO!"));
        // The list's logo becomes a link to /dev/zero: a device, not a regular file.
        QVERIFY(creaFileSpeciale(FileSpeciale::CollegamentoADevZero, proprio));
        DialoghiScriptati dialoghi;
        report::Report &listino = report::layout(QStringLiteral("arptListinovb"));
        modStampe::StampaListino(1, 0, QString(), QString(), QStringLiteral("Prezzi 2005"));
        report::FinestraAnteprima *finestra = listino.finestraAnteprima();
        QVERIFY(finestra && finestra->isVisible());
        // Closes the preview even when a later check fails and leaves the case early.
        const auto chiudi = qScopeGuard([finestra] { finestra->close(); });
        // A single message names both files, the list's logo first, and ends in the plural form.
        QCOMPARE(dialoghi.testi(),
                 QStringList{QStringLiteral("Il file %1 non è un file ordinario ma un dispositivo (il collegamento porta a "
                                            "/dev/zero): non può essere usato come immagine.\n"
                                            "Il file %2 non contiene un'immagine leggibile.\n"
                                            "La stampa prosegue senza questi loghi.")
                                 .arg(proprio, ditta)});
        const report::DocumentoReport &mostrato = finestra->pagine()->documento();
        const report::Controllo *foto = mostrato.layout().trovaSezione(QStringLiteral("H"))->trovaControllo(QStringLiteral("Image1"));
        QVERIFY(foto);
        // The picture is hidden and empty, yet all four rows still reach the preview.
        QVERIFY(!foto->visibile);
        QVERIFY(foto->immagine.isNull());
        QCOMPARE(mostrato.dati().principale.righe(), 4);
    }
};

QV_REGISTER_TEST(tst_StampaListino);
#include "tst_StampaListino.moc"
