#include "AmbienteScadenzario.h"
#include "support/DateDigitate.h"
#include "support/ImportiDigitati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"
#include "platform/db/Connection.h"
#include "schedule/frmScadenze.h"

#include <QDateEdit>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;

namespace {

// The schedule window on instalment 1 (paid on 01/02/2005), one of its cells opened by a
// double-click: what is typed there is stored when Enter closes the editor.
struct ScadenzarioInProva {
    AmbienteScadenzario ambiente;
    frmScadenze *f = nullptr;

    // The grid with the cell of instalment 1 in `colonna` opened by a double-click.
    GrigliaScadenze *apriCella(int colonna)
    {
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = '2005-02-01' WHERE ID = 1"));
        f = ambiente.apri<frmScadenze>("mnuScadenzario");
        auto *griglia = controllo<GrigliaScadenze>(f, QStringLiteral("GrigliaScadenze1"));
        auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
        int riga = 0;
        while (riga < vista->model()->rowCount() && griglia->elenco().testo(riga + 1, 11) != QLatin1String("1"))
            ++riga;
        testsupport::doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(riga, colonna)).center());
        return griglia;
    }

    DataInProva cella(int colonna)
    {
        GrigliaScadenze *griglia = apriCella(colonna);
        const bool scadenza = colonna == ElencoScadenze::ColScadenza;
        DataInProva prova;
        prova.testo = [griglia, scadenza] {
            return scadenza ? controllo<QDateEdit>(griglia, QStringLiteral("DTPicker1_1"))->findChild<QLineEdit *>()
                            : casella(griglia, QStringLiteral("casella_5"));
        };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = prova.leggi;
        prova.memorizzata = [this, scadenza] {
            return ambiente.database.valore(QStringLiteral("SELECT IFNULL(%1, '') FROM Scadenzario WHERE ID = 1")
                                                .arg(scadenza ? QStringLiteral("Scadenza") : QStringLiteral("Data_Pagamento")));
        };
        prova.rifiuto = [](const QString &digitato, const QString &mostrato) {
            return QStringLiteral("La data \"%1\" non esiste: resta il %2.").arg(digitato, mostrato);
        };
        return prova;
    }
};

} // namespace

// The due date of an instalment of the schedule window typed into its open editor after each
// gesture of the table, then Enter.
class tst_ScadenzaDigitataNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        ScadenzarioInProva scadenzario;
        provaDataDigitata(scadenzario.cella(ElencoScadenze::ColScadenza), scadenzario.ambiente.dialoghi);
    }
};

// The date of payment of an instalment of the schedule window typed into its open editor after
// each gesture of the table, then Enter.
class tst_PagamentoDigitatoNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        ScadenzarioInProva scadenzario;
        provaDataDigitata(scadenzario.cella(ElencoScadenze::ColDataPagamento), scadenzario.ambiente.dialoghi);
    }
};

// The Avere of an instalment of the schedule window (100,00) typed into its open editor after each
// gesture of the table, then Enter.
class tst_AvereDigitatoNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        ScadenzarioInProva scadenzario;
        GrigliaScadenze *griglia = scadenzario.apriCella(ElencoScadenze::ColAvere);
        ImportoInProva prova;
        prova.casella = [griglia] { return casella(griglia, QStringLiteral("casella_2")); };
        prova.registra = [] { premi(Qt::Key_Return); };
        prova.memorizzato = [&scadenzario] {
            return scadenzario.ambiente.database.valore(QStringLiteral("SELECT avere / 10000.0 FROM Scadenzario WHERE ID = 1"))
                .toDouble();
        };
        prova.rifiuto = QStringLiteral("Attenzione! Il campo \"Avere\" non accetta");
        provaImportoDigitato(prova, scadenzario.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_ScadenzaDigitataNelloScadenzario);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelloScadenzario);
QV_REGISTER_TEST(tst_AvereDigitatoNelloScadenzario);
#include "tst_DateDigitateScadenzario.moc"
