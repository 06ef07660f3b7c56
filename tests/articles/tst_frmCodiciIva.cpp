/*
 * Drives the VAT-codes window the way a user would. Each test opens its own fixture database
 * through apri, which also puts a new table object in contesto() before any window is built. The
 * test then shows the window, presses its buttons or keys, and handles the modal entry dialog in a
 * ProssimaModale callback that runs when that dialog appears. Results are read three ways: righe
 * lists the tree view's rows, tabella reads the database, and DialoghiScriptati records message
 * boxes instead of showing them. One test swaps in the real dialog service to check that only
 * input given after the question is on screen answers it.
 */
#include "support/ComandiFinestra.h"
#include "support/FinestraPrincipale.h"
#include "support/ProssimaModale.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "articles/frmCodiciIva.h"
#include "core/data/modMain.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/TempoDegliEventi.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {
// Code "F" is used by an article.
const QString Fixture = QStringLiteral(
    "INSERT INTO TabellaCodiciIva (IDCodiceIva, CodiceIva, AliquotaIva, Descrizione) VALUES (6, 'F', 21, 'Vecchia');"
    "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES ('ART1', 'Vite', 6);");

// Appends nine more codes, one for each letter in lettere, to the fixture's six rows, making
// fifteen; the database assigns their IDs, and limiteDiQuindiciCodici can delete Q again to get
// fourteen.
QString quindiciCodici()
{
    QString sql = Fixture;
    const QString lettere = QStringLiteral("GHILMNOPQ");
    for (QChar lettera : lettere)
        sql += QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('%1', 1, 'x');")
                   .arg(lettera);
    return sql;
}

// What the dialog shows, and the user's typing and choice in it.
struct Inserimento {
    // The three boxes' texts as they were when the dialog appeared, and whether code and rate
    // could be edited: a new code leaves both editable, while editing an existing row locks them.
    QString codice, aliquota, descrizione;
    bool codiceAbilitato = true, aliquotaAbilitata = true;
};

// Looks the boxes up by object name and is called at the start of each callback, before any
// typing, so it records what the dialog opened with.
Inserimento leggi(QWidget *dialogo)
{
    return {casella(dialogo, QStringLiteral("txtCodice"))->text(), casella(dialogo, QStringLiteral("txtAliquota"))->text(),
            casella(dialogo, QStringLiteral("txtDescrizione"))->text(), casella(dialogo, QStringLiteral("txtCodice"))->isEnabled(),
            casella(dialogo, QStringLiteral("txtAliquota"))->isEnabled()};
}

} // namespace

// There is no init slot: each test calls apri itself, so a test can pick its own fixture or a
// table with no rows.
class tst_frmCodiciIva : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

    // The table object is created after the database opens, so its copy is read from this fixture;
    // calling apri again replaces both.
    void apri(const QString &fixture = Fixture)
    {
        m_database = std::make_unique<DatabaseDiProva>(fixture);
        m_database->apriComeConnessioneProgramma();
        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
    }
    // Each row is written as key, code, rate and description, for example "c6 F 21 Vecchia".
    // Descriptions can contain spaces, so callers split off only the first three fields and take
    // the rest whole.
    static QStringList righe(frmCodiciIva &finestra)
    {
        const QAbstractItemModel *modello = finestra.findChild<QTreeView *>(QStringLiteral("lvwCodiciIva"))->model();
        QStringList testi;
        for (int r = 0; r < modello->rowCount(); ++r)
            testi << QStringLiteral("%1 %2 %3 %4")
                         .arg(modello->index(r, 0).data(Qt::UserRole).toString(), modello->index(r, 0).data().toString(),
                              modello->index(r, 1).data().toString(), modello->index(r, 2).data().toString());
        return testi;
    }
    QString tabella() const
    {
        return m_database->valore(QStringLiteral("SELECT group_concat(CodiceIva || AliquotaIva || ':' || Descrizione, ' ') "
                                                 "FROM (SELECT * FROM TabellaCodiciIva ORDER BY IDCodiceIva)"));
    }
    // Selects a row by clicking it, since the edit and delete buttons act on the selected row.
    static void seleziona(frmCodiciIva &finestra, int riga)
    {
        clicSullaRiga(finestra.findChild<QTreeView *>(QStringLiteral("lvwCodiciIva")), riga);
    }

private slots:
    void cleanup()
    {
        // The table object is dropped before the database it was read from.
        contesto().tabellaIva.reset();
        m_database.reset();
    }

    void elencoAllApertura()
    {
        apri();
        frmCodiciIva finestra;
        finestra.show();
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Codici IVA"));
        // Rows 0 to 4 are the five stock codes in ID order and F follows; the first row is current
        // as soon as the window shows.
        QCOMPARE(righe(finestra), QStringList({"c1 A 22 IVA ordinaria 22%", "c2 B 10 IVA ridotta 10%", "c3 C 5 IVA ridotta 5%",
                                               "c4 D 4 IVA minima 4%", "c5 E 0 Esente IVA", "c6 F 21 Vecchia"}));
        auto *lista = finestra.findChild<QTreeView *>(QStringLiteral("lvwCodiciIva"));
        QCOMPARE(lista->currentIndex().row(), 0);
    }

    // The new-code dialog: what is typed, what the table and the list then hold.
    void nuovoCodice_data()
    {
        // Each row gives what is typed into the three boxes, the row expected at the end of
        // tabella(), and the prefix of the single message.
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QString>("aggiunto");   // "" when the table stays as it was
        QTest::addColumn<QString>("messaggio"); // start of the one message shown, "" for none
        // Typing jk and 07 gives K7: the code box keeps capitals and refuses J, and the rate is
        // saved as the number 7.
        QTest::newRow("typed lower case, J refused, rate with a zero")
            << "jk" << "07" << "Nuova all'uso" << "K7:Nuova all'uso" << "";
        // f collides with the fixture's F, so nothing is added.
        QTest::newRow("duplicate code")
            << "f" << "5" << "Doppia" << "" << "Attenzione! Il codice indicato e gia' presente in archivio.";
        QTest::newRow("empty description") << "k" << "5" << "" << "" << "Si e' verificato il seguente errore: \n3315";
    }
    void nuovoCodice()
    {
        QFETCH(QString, codice);
        QFETCH(QString, aliquota);
        QFETCH(QString, descrizione);
        QFETCH(QString, aggiunto);
        QFETCH(QString, messaggio);
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        const QString prima = tabella();
        Inserimento mostrato;
        // The callback runs when the next modal dialog opens, which happens inside the button
        // press below, so it has to be set up before that press; Command1_0 confirms the dialog.
        ProssimaModale fatto([&](QWidget *dialogo) {
            mostrato = leggi(dialogo);
            scrivi(dialogo, QStringLiteral("txtCodice"), codice);
            scrivi(dialogo, QStringLiteral("txtAliquota"), aliquota);
            scrivi(dialogo, QStringLiteral("txtDescrizione"), descrizione);
            premi(dialogo, QStringLiteral("Command1_0"));
        });
        premi(&finestra, QStringLiteral("cmdNuova_0"));
        // eseguita proves that the dialog really opened; without it, the rows where nothing is
        // added would pass on a table nobody touched.
        QVERIFY(fatto.eseguita());
        // A new-code dialog opens with all three boxes empty and both code and rate editable.
        QCOMPARE(mostrato.codice + mostrato.aliquota + mostrato.descrizione, QString());
        QVERIFY(mostrato.codiceAbilitato && mostrato.aliquotaAbilitata);
        QCOMPARE(tabella(), aggiunto.isEmpty() ? prima : prima + QLatin1Char(' ') + aggiunto);
        // The list reloads after a successful add, so 6 rows become 7, and stays at 6 otherwise.
        QCOMPARE(righe(finestra).size(), aggiunto.isEmpty() ? 6 : 7);
        if (messaggio.isEmpty()) {
            QVERIFY(dialoghi.messaggi.isEmpty());
        } else {
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QVERIFY2(dialoghi.messaggi[0].testo.startsWith(messaggio), qPrintable(dialoghi.messaggi[0].testo));
        }
    }

    // A code is a letter: a blank is no code, as a missing rate is no rate.
    void codiceOAliquotaMancanti_data()
    {
        // In both rows the description is filled in, so the refusal comes only from the missing
        // code or rate.
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("aliquota");
        QTest::newRow("no rate") << "K" << "";
        QTest::newRow("a blank for a code") << " " << "5";
    }
    void codiceOAliquotaMancanti()
    {
        QFETCH(QString, codice);
        QFETCH(QString, aliquota);
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        bool restaAperto = false;
        QString fuoco;
        ProssimaModale fatto([&](QWidget *dialogo) {
            scrivi(dialogo, QStringLiteral("txtCodice"), codice);
            scrivi(dialogo, QStringLiteral("txtAliquota"), aliquota);
            scrivi(dialogo, QStringLiteral("txtDescrizione"), QStringLiteral("Senza aliquota"));
            premi(Qt::Key_Return, tastieraSu(casella(dialogo, QStringLiteral("txtDescrizione")))); // "&Registra" is the default
            // Read while the dialog is still open: after a refusal it must stay on screen with
            // focus back in the code box.
            restaAperto = dialogo->isVisible();
            fuoco = dialogo->focusWidget() ? dialogo->focusWidget()->objectName() : QString();
            // Escape then closes the dialog so the test can go on; nothing is saved, as the row
            // and table counts below show.
            premi(Qt::Key_Escape, tastieraSu(dialogo));
        });
        premi(&finestra, QStringLiteral("cmdNuova_0"));
        QVERIFY(fatto.eseguita());
        QVERIFY(restaAperto);
        // Focus goes to the code box in both rows, even when only the rate is missing.
        QCOMPARE(fuoco, QStringLiteral("txtCodice"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Indicare codice e aliquota!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Codici IVA"));
        QCOMPARE(righe(finestra).size(), 6);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM TabellaCodiciIva")), QStringLiteral("6"));
    }

    void limiteDiQuindiciCodici_data()
    {
        QTest::addColumn<bool>("quindici");
        QTest::newRow("14 codes: the dialog opens") << false;
        QTest::newRow("15 codes: refused") << true;
    }
    void limiteDiQuindiciCodici()
    {
        QFETCH(bool, quindici);
        QString fixture = quindiciCodici();
        // Deleting Q brings the fixture down from fifteen codes to fourteen.
        if (!quindici)
            fixture += QStringLiteral("DELETE FROM TabellaCodiciIva WHERE CodiceIva = 'Q';");
        apri(fixture);
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        // Command1_1 cancels the dialog if it opens, so the fourteen-code row adds nothing.
        ProssimaModale dialogoAperto([](QWidget *dialogo) { premi(dialogo, QStringLiteral("Command1_1")); });
        premi(&finestra, QStringLiteral("cmdNuova_0"));
        if (quindici) {
            // With fifteen codes the dialog never opens, and a single informational message states
            // the limit.
            QVERIFY(!dialogoAperto.eseguita());
            QCOMPARE(dialoghi.messaggi.size(), 1);
            QCOMPARE(dialoghi.messaggi[0].testo,
                     QStringLiteral("Impossibile aggiungere un nuovo codice IVA. E' possibile inserire fino ad un massimo "
                                    "di 15 codici IVA differenti."));
            QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Tabella codici IVA"));
            QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        } else {
            QVERIFY(dialogoAperto.eseguita());
            QVERIFY(dialoghi.messaggi.isEmpty());
        }
    }

    void modificaDescrizione_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("nuova");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("mostrata"); // description in the list afterwards
        QTest::addColumn<QString>("messaggio");
        // Row 4 is the exempt code E and row 5 is the fixture's F; the cancelled row must leave
        // the description as it was.
        QTest::newRow("exempt code renamed") << 4 << "Esente art. 10" << true << "Esente art. 10" << "";
        QTest::newRow("cancelled") << 4 << "Esente art. 10" << false << "Esente IVA" << "";
        QTest::newRow("emptied")
            << 5 << "" << true << "Vecchia"
            << "Attenzione! Errore nella modifica. Non sono stati indicati i dati richiesti!";
    }
    void modificaDescrizione()
    {
        QFETCH(int, riga);
        QFETCH(QString, nuova);
        QFETCH(bool, conferma);
        QFETCH(QString, mostrata);
        QFETCH(QString, messaggio);
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        const QStringList prima = righe(finestra);
        seleziona(finestra, riga);
        Inserimento mostrato;
        ProssimaModale fatto([&](QWidget *dialogo) {
            mostrato = leggi(dialogo);
            scrivi(dialogo, QStringLiteral("txtDescrizione"), nuova);
            premi(dialogo, conferma ? QStringLiteral("Command1_0") : QStringLiteral("Command1_1"));
        });
        // cmdNuova_1 edits the selected row, while cmdNuova_0 adds a code and cmdNuova_2 deletes
        // one.
        premi(&finestra, QStringLiteral("cmdNuova_1"));
        QVERIFY(fatto.eseguita());
        // attese holds the key, code and rate followed by the description's words; section from
        // field 3 joins the whole description back together.
        const QStringList attese = prima[riga].split(QLatin1Char(' '));
        QCOMPARE(mostrato.codice, attese[1]);
        QCOMPARE(mostrato.aliquota, attese[2]);
        // Editing an existing code locks code and rate, so only the description can change.
        QVERIFY(!mostrato.codiceAbilitato && !mostrato.aliquotaAbilitata);
        QCOMPARE(mostrato.descrizione, prima[riga].section(QLatin1Char(' '), 3));

        QStringList dopo = prima;
        // Only this row's description may change, for example to "c5 E 0 Esente art. 10"; every
        // other row has to stay the same.
        dopo[riga] = attese.mid(0, 3).join(QLatin1Char(' ')) + QLatin1Char(' ') + mostrata;
        QCOMPARE(righe(finestra), dopo);
        // riga + 1 is the row's ID, because the stock codes have IDs 1 to 5 in list order and F
        // has 6.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT Descrizione FROM TabellaCodiciIva WHERE IDCodiceIva = %1")
                                        .arg(riga + 1)),
                 mostrata);
        QCOMPARE(dialoghi.messaggi.size(), messaggio.isEmpty() ? 0 : 1);
        if (!messaggio.isEmpty())
            QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
    }

    // A row reached with the arrows and confirmed with Enter opens, as a double click on it does:
    // the dialog shows that row's code.
    void aperturaConInvioODoppioClic_data()
    {
        QTest::addColumn<int>("tasto"); // 0: a double click on the row
        QTest::addColumn<int>("modificatori");
        // Both Enter keys and a double click have to open the same dialog for the current row.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("double click") << 0 << 0;
    }
    void aperturaConInvioODoppioClic()
    {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        auto *elenco = finestra.findChild<QTreeView *>(QStringLiteral("lvwCodiciIva"));
        QWindow *tastiera = tastieraSu(elenco);
        // Two Down presses from the first row make row 2 current, and the double-click case
        // targets the same row directly.
        premi(Qt::Key_Down, tastiera);
        premi(Qt::Key_Down, tastiera);
        QString mostrato;
        ProssimaModale dialogo([&](QWidget *d) {
            mostrato = leggi(d).codice;
            premi(d, QStringLiteral("Command1_1"));
        });
        if (tasto != 0) {
            // Keypad Enter is sent with KeypadModifier, as keypad events carry it.
            premi(QKeyCombination(Qt::KeyboardModifiers(modificatori), Qt::Key(tasto)), tastiera);
        } else {
            doppioClic(elenco->viewport(), elenco->visualRect(elenco->model()->index(2, 0)).center());
        }
        QVERIFY(dialogo.eseguita());
        // The dialog must show the code of row 2, the second field of that row.
        QCOMPARE(mostrato, righe(finestra)[2].section(QLatin1Char(' '), 1, 1));
        QVERIFY(finestra.isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    // The entry dialog's code (capitals) and rate (digits) take Delete and the other editing keys
    // as a box without filter does.
    void tastiDiModificaNeiCampiFiltrati()
    {
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        QStringList provate;
        QStringList differenze;
        ProssimaModale dialogo([&](QWidget *d) {
            // differenzeNeiCampiFiltrati fills provate with the boxes it tried and returns the
            // differences it found; both are checked after the dialog closes.
            differenze = differenzeNeiCampiFiltrati(d, provate);
            premi(d, QStringLiteral("Command1_1"));
        });
        premi(&finestra, QStringLiteral("cmdNuova_0"));
        QVERIFY(dialogo.eseguita());
        QCOMPARE(differenze.join(QLatin1Char('\n')), QString());
        // txtAliquota and txtCodice are expected to be the boxes tried, in that order, with no
        // differences.
        QCOMPARE(provate.join(QLatin1Char(' ')), QStringLiteral("txtAliquota txtCodice"));
    }

    // A cancelled dialog, or one closed from the window manager, leaves nothing behind for the next.
    void annullaNonRestaInSospeso()
    {
        apri();
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        // The first dialog edits the current row, ID 1, types a description and is then closed
        // from the window manager instead of with a button.
        ProssimaModale chiuso([](QWidget *dialogo) {
            scrivi(dialogo, QStringLiteral("txtDescrizione"), QStringLiteral("Mai salvata"));
            chiudiDalGestore(dialogo);
        });
        premi(&finestra, QStringLiteral("cmdNuova_1"));
        QVERIFY(chiuso.eseguita());
        // Closing it that way saves nothing, so ID 1 keeps its description.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT Descrizione FROM TabellaCodiciIva WHERE IDCodiceIva = 1")),
                 QStringLiteral("IVA ordinaria 22%"));
        // Once the dialog has closed, Annulla is expected to return false.
        QVERIFY(!finestra.Annulla());

        // A following add has to work normally: K is saved with rate 8 and no message appears.
        ProssimaModale nuovo([](QWidget *dialogo) {
            scrivi(dialogo, QStringLiteral("txtCodice"), QStringLiteral("K"));
            scrivi(dialogo, QStringLiteral("txtAliquota"), QStringLiteral("8"));
            scrivi(dialogo, QStringLiteral("txtDescrizione"), QStringLiteral("Nuova"));
            premi(dialogo, QStringLiteral("Command1_0"));
        });
        premi(&finestra, QStringLiteral("cmdNuova_0"));
        QVERIFY(nuovo.eseguita());
        QCOMPARE(m_database->valore(QStringLiteral("SELECT AliquotaIva FROM TabellaCodiciIva WHERE CodiceIva = 'K'")),
                 QStringLiteral("8"));
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void elimina_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<bool>("eliminata");
        QTest::addColumn<QString>("messaggio");
        // Row 3 is D, which nothing uses; row 5 is F, used by the fixture's article; row 4 is E.
        QTest::newRow("unused code") << 3 << true << true << "";
        QTest::newRow("answer no") << 3 << false << false << "";
        QTest::newRow("code in use")
            << 5 << true << false
            << "Impossibile eliminare il codice IVA indicato in quanto e' utilizzato in alcuni documenti e/o articoli.";
        QTest::newRow("exempt code")
            << 4 << true << false
            << "Impossibile eliminare il codice IVA E in quanto e' utilizzato nei documenti dei clienti esenti IVA.";
    }
    void elimina()
    {
        QFETCH(int, riga);
        QFETCH(bool, risposta);
        QFETCH(bool, eliminata);
        QFETCH(QString, messaggio);
        apri();
        DialoghiScriptati dialoghi;
        // In every row the confirmation is asked first and gets this scripted answer, so message 0
        // is the question and message 1 is any refusal.
        dialoghi.rispondi(risposta ? ui::Risposta::Si : ui::Risposta::No);
        frmCodiciIva finestra;
        finestra.show();
        QStringList attese = righe(finestra);
        seleziona(finestra, riga);
        premi(&finestra, QStringLiteral("cmdNuova_2"));
        QCOMPARE(dialoghi.messaggi.value(0).testo, QStringLiteral("Eliminare il codice IVA selezionato?"));
        QCOMPARE(dialoghi.messaggi.value(0).pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(dialoghi.messaggi.value(0).icona, ui::Icona::Domanda);
        QCOMPARE(dialoghi.messaggi.value(0).titolo, QStringLiteral("Tabella codici IVA"));
        if (eliminata)
            attese.removeAt(riga);
        QCOMPARE(righe(finestra), attese);
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM TabellaCodiciIva")),
                 QString::number(attese.size()));
        // value(1) gives an empty text when there is no second message, which matches the empty
        // expectation of the first two rows.
        QCOMPARE(dialoghi.messaggi.value(1).testo, messaggio);
    }

    // The real question "Eliminare il codice IVA selezionato?", brought by Alt+E in the window as the
    // main window's area holds it, is answered only by what the user gave once it was on screen: a
    // key typed before it showed (read once it has the keyboard, as the window system hands over a
    // key it was holding), or held down since then, leaves it open, and "No" then keeps the code.
    void domandaSoloDopoEssereVista_data()
    {
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<bool>("restaAperta");
        QTest::newRow("Alt+E and Return typed before the question showed") << "Return typed before" << true;
        QTest::newRow("Alt+E and Space typed before the question showed") << "Space typed before" << true;
        QTest::newRow("Return held down since before the question showed") << "Return held" << true;
        QTest::newRow("Return held down since before, its repeats split into a release and a press")
            << "Return held, split repeats" << true;
        QTest::newRow("Return once the question is on screen") << "Return" << false;
    }
    void domandaSoloDopoEssereVista()
    {
        QFETCH(QString, gesto);
        QFETCH(bool, restaAperta);
        apri();
        ui::QtDialogService reale;
        ui::DialogService *precedenti = &ui::dialoghi();
        ui::impostaDialoghi(&reale);
        // The real dialog service stands in for the scripted one only in this test; the guard puts
        // the previous one back even when a check returns early.
        const auto rimetti = qScopeGuard([precedenti] { ui::impostaDialoghi(precedenti); });
        FinestraPrincipale principale;
        ui::precedenzaTastiAccesso(principale.area);
        // The area takes ownership once the window is added as a subwindow, so it is created with
        // new and not deleted here.
        auto *finestra = new frmCodiciIva;
        principale.area->addSubWindow(finestra)->show();
        // Waits until the main window has the keyboard, so the keys sent below reach it.
        QVERIFY(attendiTastiera(principale.finestra));
        seleziona(*finestra, 3); // D, used by nothing
        // Timestamps are set relative to the current event time: adesso - 1 falls before the
        // question shows, and adesso - 11 puts Alt+E 10 ms earlier still.
        const quint32 adesso = ui::tempoDegliEventi();
        bool aperta = false;
        ProssimaModale domanda([&](QWidget *box) {
            // Keys are sent only after the box has the keyboard, so the ones stamped earlier check
            // that input from before the question is ignored.
            QVERIFY(attendiTastiera(box));
            if (gesto == QLatin1String("Return typed before"))
                premiBattutoAlle(Qt::Key_Return, adesso - 1);
            else if (gesto == QLatin1String("Space typed before"))
                premiBattutoAlle(Qt::Key_Space, adesso - 1);
            else if (gesto.startsWith(QLatin1String("Return held")))
                tenutoDalle(Qt::Key_Return, adesso - 1, 3, gesto.endsWith(QLatin1String("split repeats")));
            else
                premi(Qt::Key_Return);
            // Lets the box handle the key before its visibility is read.
            QCoreApplication::processEvents();
            aperta = box->isVisible();
            // Clicking No closes a box that is still open and keeps D.
            if (aperta)
                clic(static_cast<QMessageBox *>(box)->button(QMessageBox::No));
        });
        // Alt+E typed 10 ms before the key that follows it.
        premiBattutoAlle(QKeyCombination(Qt::AltModifier, Qt::Key_E), adesso - 11);
        // QTRY_VERIFY keeps processing events until Alt+E has brought up the question and the
        // callback has run.
        QTRY_VERIFY(domanda.eseguita());
        // Only a Return pressed once the question is on screen deletes D; in the other rows the
        // click on No keeps it.
        QCOMPARE(m_database->valore(QStringLiteral("SELECT COUNT(*) FROM TabellaCodiciIva WHERE CodiceIva = 'D'")),
                 restaAperta ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(aperta, restaAperta);
    }

    void elencoVuotoNonFallisce()
    {
        // With no codes there is no row to edit or delete, so the edit and delete buttons must
        // open no dialog and show no message.
        apri(QStringLiteral("DELETE FROM TabellaCodiciIva;"));
        DialoghiScriptati dialoghi;
        frmCodiciIva finestra;
        finestra.show();
        ProssimaModale dialogo([](QWidget *d) { premi(d, QStringLiteral("Command1_1")); }); // in case one opened
        premi(&finestra, QStringLiteral("cmdNuova_1"));
        premi(&finestra, QStringLiteral("cmdNuova_2"));
        QVERIFY(!dialogo.eseguita());
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    void okChiude()
    {
        apri();
        frmCodiciIva finestra;
        finestra.show();
        // cmdAzioni_1 is expected to close the window.
        premi(&finestra, QStringLiteral("cmdAzioni_1"));
        QVERIFY(!finestra.isVisible());
    }
};

// Registers the class with the suite's registry; the moc include is needed for the Q_OBJECT class
// declared in this file.
QV_REGISTER_TEST(tst_frmCodiciIva);
#include "tst_frmCodiciIva.moc"
