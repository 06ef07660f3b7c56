/*
 * Runs the program's own print preparations through the shared, named layout objects and checks
 * what each page draws. applica takes the object report::layout returns for a layout name, applies
 * the preparation to it with ApplicaStampa and hands it back, so a second print of the same layout
 * reuses that object. init rebuilds the database and settings for each case, and cleanup closes
 * every open preview before dropping the database. The menu case runs menu routines the way a user
 * would, then finds their previews among the application's top-level widgets.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "DocumentiDaStampare.h"
#include "app/MenuPrincipale.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/report/data/PagineAnteprima.h"
#include "printing/data/ElencoClienti.h"
#include "printing/data/StampeDocumenti.h"
#include "printing/modStampe.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testsupport;
using namespace modStampe;

namespace {

// The texts one control shows on a page, as the engine draws them.
QStringList testiDellaStampa(const report::Report &stampa, int pagina, const QString &controllo)
{
    // Keeps the engine's drawing order. A control that draws a blank text gives {""} rather than
    // an empty list, and the cases below rely on that to tell a blank field from an absent one.
    QStringList trovati;
    for (const report::TestoDisegnato &t : stampa.testiPagina(pagina))
        if (t.controllo == controllo)
            trovati << t.testo;
    return trovati;
}

// A refused preparation throws, so the case stops before anything is read from an empty optional.
// The reference returned names the single object kept for that layout name, and the title case
// checks exactly that.
report::Report &applica(const std::optional<PreparazioneStampa> &preparata)
{
    if (!preparata)
        throw std::runtime_error("nothing to print");
    report::Report &stampa = report::layout(preparata->layout);
    ApplicaStampa(stampa, *preparata);
    return stampa;
}

} // namespace

// The prints drawn through the program's own layouts: what lands on which page.
class tst_AnteprimeStampa : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

private slots:
    void init()
    {
        // Settings and database are rebuilt for every case so nothing carries over. Customer -1
        // and the two 'F' rows are the entries the customer list must leave out.
        azzeraImpostazioni();
        m_database = std::make_unique<DatabaseDiProva>(
            testprinting::Fixture +
            QStringLiteral("INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (-1, 'NESSUN CLIENTE', NULL),"
                           " (3, 'BIANCHI FORNITURE', 'F'), (4, 'NERI SPA', 'F');"));
        // The context loads from the program connection, so it can only load after that connection
        // is open. The reference year 2005 is the one the expected file names end with.
        m_database->apriComeConnessioneProgramma();
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }
    void cleanup()
    {
        // Previews are closed while their data is still open, before the database goes.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<report::FinestraAnteprima *>(w))
                w->close();
        m_database.reset();
    }

    // Forty lines of a delivery note make two pages: page codes, "SEGUE" and the transport data
    // only where they belong.
    void bollaSuDuePagine()
    {
        // With 39 code rows per page, forty lines break as R1..R39 on page 1 and R40 plus 38 blank
        // filler rows on page 2. That is why page 2 counts 39 entries starting at R40.
        report::Report &stampa = applica(PreparaStampaDDT(3, 1));
        QCOMPARE(stampa.contaPagine(), 2);
        QCOMPARE(stampa.nomeFile(), QStringLiteral("DDT 3-2005"));
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Label12")), QStringList{QStringLiteral("1 di 2")});
        QCOMPARE(testiDellaStampa(stampa, 2, QStringLiteral("Label12")), QStringList{QStringLiteral("2 di 2")});
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Text22")), QStringList{QStringLiteral("SEGUE")});
        // On the last page the continuation mark is drawn blank rather than left out.
        QCOMPARE(testiDellaStampa(stampa, 2, QStringLiteral("Text22")), QStringList{QString()});
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Label5")),
                 QStringList{QStringLiteral("DOCUMENTO DI TRASPORTO")});
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Text27")), QStringList{QString()});
        // The transport reason shows on the last page only; page 1 draws it blank.
        QCOMPARE(testiDellaStampa(stampa, 2, QStringLiteral("Text27")), QStringList{QStringLiteral("VENDITA")});
        const QStringList codici = testiDellaStampa(stampa, 2, QStringLiteral("Text7"));
        QCOMPARE(codici.size(), 39);
        QCOMPARE(codici.first(), QStringLiteral("R40"));
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Text7")).first(), QStringLiteral("R1"));
    }

    // The heading a credit note prints must not stay for the next deferred invoice: every print
    // starts from the layout as its file has it.
    void titoloDellaStampaPrecedenteNonResta()
    {
        // The title passed here belongs only to this print; the file name follows it.
        report::Report &nota = applica(PreparaStampaFatturaDifferita(3, 1, QStringLiteral("NOTA DI CREDITO")));
        QCOMPARE(testiDellaStampa(nota, 1, QStringLiteral("lblTitolo")),
                 QStringList{QStringLiteral("NOTA DI CREDITO")});
        QCOMPARE(nota.nomeFile(), QStringLiteral("Nota di credito 3-2005"));
        // No title is passed, so the heading must come back from the layout file even though the
        // same object still holds the credit note's settings.
        report::Report &fattura = applica(PreparaStampaFatturaDifferita(1, 1, QString()));
        QCOMPARE(&fattura, &nota);
        QCOMPARE(testiDellaStampa(fattura, 1, QStringLiteral("lblTitolo")), QStringList{QStringLiteral("FATTURA")});
        QCOMPARE(fattura.nomeFile(), QStringLiteral("Fattura 1-2005"));
        // The deferred invoice prints the lire line, which the immediate invoice leaves out.
        QCOMPARE(testiDellaStampa(fattura, 1, QStringLiteral("Text39")), QStringList{QStringLiteral("193.627")});
    }

    void fatturaImmediata()
    {
        report::Report &stampa = applica(PreparaStampaFatturaImmediata(1, 1));
        QCOMPARE(stampa.contaPagine(), 1);
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Label12")), QStringList{QStringLiteral("1 di 1")});
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Text38")), QStringList{QStringLiteral("100,00")});
        QCOMPARE(testiDellaStampa(stampa, 1, QStringLiteral("Text8")).mid(0, 2),
                 (QStringList{QStringLiteral("Vite zincata 10"), QStringLiteral("Dado M8")}));
        QVERIFY(!testiDellaStampa(stampa, 1, QStringLiteral("Registro")).value(0).isEmpty());
        // No lire total on the immediate invoice.
        QVERIFY(testiDellaStampa(stampa, 1, QStringLiteral("Text39")).isEmpty());
        // A size over 1000 bytes only shows the export wrote a real file, not what the file holds.
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("fattura.pdf"));
        stampa.esportaPdf(pdf);
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // The customer list leaves out suppliers and the placeholder customer; the supplier list
    // opens a further preview each time, under its own caption.
    void elenchiClientiEFornitori()
    {
        // The data is checked before any drawing. Only the two ordinary customers from the fixture
        // remain, without the placeholder or the suppliers.
        const PreparazioneStampa clienti = PreparaElencoClienti(ElencoAnagrafiche::Clienti);
        QStringList nomi;
        for (int r = 0; r < clienti.dati.principale.righe(); ++r)
            nomi << clienti.dati.principale.valore(r, QStringLiteral("Cliente"));
        QCOMPARE(nomi, (QStringList{"ROSSI MARIO", "VERDI LUCA"}));

        const auto voci = MenuPrincipale::Voci();
        // Looks the entry up by name among MenuPrincipale::Voci and runs its routine with a null
        // argument.
        const auto esegui = [&](const QString &nome) {
            for (const MenuPrincipale::Voce &voce : voci)
                if (voce.nome == nome)
                    return voce.routine(nullptr);
            QFAIL("menu entry missing");
        };
        esegui(QStringLiteral("mnuStampaElencoClienti"));
        // This is the object the menu routine drew into, so its preview window is the one the
        // routine opened.
        report::Report &elenco = report::layout(QStringLiteral("arptElencoClientivb"));
        QVERIFY(elenco.finestraAnteprima() && elenco.finestraAnteprima()->isVisible());
        QCOMPARE(elenco.finestraAnteprima()->windowTitle(), QStringLiteral("Quorvel - Anteprima Elenco Clienti"));
        QCOMPARE(testiDellaStampa(elenco, 1, QStringLiteral("Label1")), QStringList{QStringLiteral("Elenco Clienti")});
        QCOMPARE(testiDellaStampa(elenco, 1, QStringLiteral("Label10")), QStringList{QStringLiteral("Pag. 1 di 1")});

        // Run twice, the supplier entry must leave two separate visible previews rather than reuse
        // one.
        esegui(QStringLiteral("mnuStampaElencoFornitori"));
        esegui(QStringLiteral("mnuStampaElencoFornitori"));
        QList<report::FinestraAnteprima *> fornitori;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *anteprima = qobject_cast<report::FinestraAnteprima *>(w);
                anteprima && anteprima->isVisible() &&
                anteprima->windowTitle() == QLatin1String("Quorvel - Anteprima Elenco Fornitori"))
                fornitori << anteprima;
        QCOMPARE(fornitori.size(), 2);
        QCOMPARE(fornitori.first()->pagine()->documento().nomeFile(), QStringLiteral("Elenco fornitori"));
        // The customer list keeps its own caption and heading.
        QCOMPARE(elenco.finestraAnteprima()->windowTitle(), QStringLiteral("Quorvel - Anteprima Elenco Clienti"));
        // The supplier prints must not have changed the customer list's object.
        QCOMPARE(testiDellaStampa(elenco, 1, QStringLiteral("Label1")), QStringList{QStringLiteral("Elenco Clienti")});

        // Closed, the supplier lists' previews are freed, not left hidden until the program ends.
        for (report::FinestraAnteprima *anteprima : fornitori)
            testsupport::chiudiDalGestore(anteprima);
        // A zero wait lets the close handling run. Posting the DeferredDelete events then actually
        // deletes the windows, so the scan below sees only what survived.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *anteprima = qobject_cast<report::FinestraAnteprima *>(w))
                QVERIFY(anteprima->windowTitle() != QLatin1String("Quorvel - Anteprima Elenco Fornitori"));
        // No extra instance counted by istanzeInPiu may be left once those previews are gone.
        QCOMPARE(report::istanzeInPiu(), 0);
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QV_REGISTER_TEST(tst_AnteprimeStampa);
#include "tst_AnteprimeStampa.moc"
