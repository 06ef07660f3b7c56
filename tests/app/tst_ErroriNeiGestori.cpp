/*
 * Runs one user action per data row in a window that fails on the database, and checks how the
 * error is reported. Each row picks a case from casi(), shows that window on a fresh test
 * database, and only then breaks the database with the row's SQL. It then runs the case's action
 * and compares the one message shown with the row's error number, module and routine. init() swaps
 * in an observer that records whatever the application catches, and cleanup() puts the previous
 * observer back and closes the program's connection, so rows do not leak into one another.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "app/MenuPrincipale.h"
#include "articles/frmAggiornamentoListino.h"
#include "articles/frmDescrizioneListini.h"
#include "core/data/modMain.h"
#include "core/frmMain.h"
#include "core/frmNuovoArchivioDocumenti.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "customers/frmVariazioneCliente.h"
#include "customers/frmVariazioneComune.h"
#include "platform/ui/QuorvelApplication.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace testsupport;

namespace {

// A window, and what the user does in it that needs the database.
struct Caso {
    // Builds the window but does not show it; the test shows it and waits for exposure before
    // breaking the database.
    std::function<std::unique_ptr<QWidget>()> crea;
    // Runs after the fault is in place, so only this action, not the window's loading, meets the
    // broken database.
    std::function<void(QWidget &)> agisci;
};

// The unique_ptr<Finestra> from make_unique converts to unique_ptr<QWidget>, so each window type
// fits the same std::function in Caso.
template <typename Finestra>
std::unique_ptr<QWidget> crea()
{
    return std::make_unique<Finestra>();
}

// Enter, or another key, in the box of the window.
void premiIn(QWidget &finestra, const QString &campo, Qt::Key tasto)
{
    premi(tasto, tastieraSu(casella(&finestra, campo)));
}

// Keyed by the rows' "caso" column. at() throws std::out_of_range for a key missing here, so a
// misspelt row fails loudly. The static map is built once, on the first call.
const std::map<QString, Caso> &casi()
{
    static const std::map<QString, Caso> tutti = {
        {"frmDescrizioneListini", {crea<frmDescrizioneListini>, [](QWidget &f) { premi(&f, QStringLiteral("Command1_0")); }}},
        {"frmNuovoArchivioDocumenti",
         {crea<frmNuovoArchivioDocumenti>, [](QWidget &f) { premi(&f, QStringLiteral("cmdNuovoArchivio_0")); }}},
        {"frmAggiornamentoListino", {crea<frmAggiornamentoListino>, [](QWidget &f) { premi(&f, QStringLiteral("cmdFiltra")); }}},
        {"frmVariazioneComune",
         {crea<frmVariazioneComune>,
          [](QWidget &f) {
              scrivi(&f, QStringLiteral("txtCercaComune"), QStringLiteral("Tor"));
              // Enter starts the search; the "F3" case reaches the same routine,
              // CercaComuneEsistente, from a different box and key.
              premiIn(f, QStringLiteral("txtCercaComune"), Qt::Key_Return);
          }}},
        {"frmVariazioneComune F3",
         {crea<frmVariazioneComune>,
          [](QWidget &f) { premiIn(f, QStringLiteral("txtComune_1"), Qt::Key_F3); }}},
        {"frmVariazioneCliente",
         {crea<frmVariazioneCliente>,
          [](QWidget &f) {
              scrivi(&f, QStringLiteral("txtCercaCliente"), QStringLiteral("Ros"));
              premiIn(f, QStringLiteral("txtCercaCliente"), Qt::Key_Return);
          }}},
        {"frmRegistraComune",
         {crea<frmRegistraComune>,
          [](QWidget &f) {
              scrivi(&f, QStringLiteral("txtComune_0"), QStringLiteral("Torino"));
              scrivi(&f, QStringLiteral("txtComune_1"), QStringLiteral("TO"));
              scrivi(&f, QStringLiteral("txtComune_2"), QStringLiteral("10100"));
              // The three boxes are filled first so that the button gets as far as writing, where
              // the renamed Comuni table makes it fail.
              premi(&f, QStringLiteral("cmdComune_0"));
          }}},
        {"frmRegistraCliente",
         {crea<frmRegistraCliente>,
          [](QWidget &f) {
              scrivi(&f, QStringLiteral("txtAnagrafica_0"), QStringLiteral("Rossi S.p.A."));
              scrivi(&f, QStringLiteral("txtAnagrafica_2"), QStringLiteral("Via Roma 1"));
              scrivi(&f, QStringLiteral("txtAnagrafica_3"), QStringLiteral("Torino"));
              premi(&f, QStringLiteral("cmdCliente_0"));
          }}},
        {"frmMain",
         {[] { return std::unique_ptr<QWidget>(new frmMain(MenuPrincipale::Voci())); },
          [](QWidget &f) { clicNelMenu(f.findChild<QAction *>(QStringLiteral("mnuModalitaPagamento"))); }}},
    };
    return tutti;
}

const QString SolaLettura = QStringLiteral("PRAGMA query_only = ON");

} // namespace

// An error in a handler is caught by the handler and shown there, naming the window and the routine;
// none reaches the application's net, which would have carried it through Qt's own frames.
class tst_ErroriNeiGestori : public QObject
{
    Q_OBJECT

    QStringList m_intercettati;
    // The observer that init() replaced. Without restoring it, later tests would keep reporting
    // into this object's list.
    ui::QuorvelApplication::Osservatore m_precedente;

private slots:
    void init()
    {
        azzeraImpostazioni();
        m_intercettati.clear();
        // Each caught error's text is appended, so an empty list after the action means the
        // handler dealt with the error itself.
        m_precedente = ui::QuorvelApplication::impostaOsservatore([this](const QString &e) { m_intercettati << e; });
    }
    void cleanup()
    {
        ui::QuorvelApplication::impostaOsservatore(m_precedente);
        // The connection was opened by the row's own DatabaseDiProva through
        // apriComeConnessioneProgramma, and is closed here after the row's test database has been
        // destroyed.
        modMain::ChiudiConnessione();
    }

    void erroreMostratoDalGestore_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("numero");
        QTest::newRow("price-list names, read-only database")
            << "frmDescrizioneListini" << SolaLettura << "frmDescrizioneListini" << "Command1_Click" << 8;
        QTest::newRow("new archive, read-only database")
            << "frmNuovoArchivioDocumenti" << SolaLettura << "frmNuovoArchivioDocumenti" << "cmdNuovoArchivio_Click" << 8;
        QTest::newRow("price update filter")
            << "frmAggiornamentoListino" << "ALTER TABLE Articoli RENAME TO ArticoliVecchi" << "frmAggiornamentoListino"
            << "cmdFiltra_Click" << 1;
        QTest::newRow("municipality search, Enter")
            << "frmVariazioneComune" << "ALTER TABLE Comuni RENAME TO ComuniVecchi" << "frmVariazioneComune"
            << "CercaComuneEsistente" << 1;
        QTest::newRow("municipality search, F3")
            << "frmVariazioneComune F3" << "ALTER TABLE Comuni RENAME TO ComuniVecchi" << "frmVariazioneComune"
            << "CercaComuneEsistente" << 1;
        QTest::newRow("customer search")
            << "frmVariazioneCliente" << "ALTER TABLE Clienti RENAME TO ClientiVecchi" << "frmVariazioneCliente"
            << "CercaClienteEsistente" << 1;
        QTest::newRow("new municipality")
            << "frmRegistraComune" << "ALTER TABLE Comuni RENAME TO ComuniVecchi" << "frmRegistraComune" << "cmdComune_Click" << 1;
        QTest::newRow("new customer")
            << "frmRegistraCliente" << "ALTER TABLE Clienti RENAME TO ClientiVecchi" << "frmRegistraCliente" << "cmdCliente_Click" << 1;
        QTest::newRow("menu entry whose window cannot load")
            << "frmMain" << "ALTER TABLE ModalitaPagamento RENAME TO ModalitaVecchie" << "frmMain"
            << "mnuModalitaPagamento_Click" << 1;
    }
    void erroreMostratoDalGestore()
    {
        QFETCH(QString, caso);
        QFETCH(QString, guasto);
        QFETCH(QString, modulo);
        QFETCH(QString, routine);
        QFETCH(int, numero);
        DatabaseDiProva database(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        const Caso &azioni = casi().at(caso);
        std::unique_ptr<QWidget> finestra = azioni.crea();
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
        // The fault is applied through the program's own connection, the same one the handlers
        // use.
        modMain::ConnessioneDB().eseguiScript(guasto);

        azioni.agisci(*finestra);

        QCOMPARE(m_intercettati, QStringList());
        // Exactly one message, the handler's, is expected; a second one would show the error being
        // reported twice.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const ui::Messaggio &errore = dialoghi.messaggi[0];
        QCOMPARE(errore.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(errore.icona, ui::Icona::Critica);
        // For example, row "new municipality" needs text starting "Si e' verificato il seguente
        // errore: \n1 - " and, on the next line, ending "\nModulo: frmRegistraComune\nRoutine:
        // cmdComune_Click".
        QVERIFY2(errore.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n%1 - ").arg(numero)),
                 qPrintable(errore.testo));
        QVERIFY2(errore.testo.endsWith(QStringLiteral("\nModulo: %1\nRoutine: %2").arg(modulo, routine)), qPrintable(errore.testo));
        QVERIFY(finestra->isVisible()); // the user stays where the work failed
    }
};

QV_REGISTER_TEST(tst_ErroriNeiGestori);
#include "tst_ErroriNeiGestori.moc"
