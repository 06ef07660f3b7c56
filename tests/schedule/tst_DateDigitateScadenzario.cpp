#include "AmbienteScadenzario.h"
#include "support/DateDigitate.h"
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

// The schedule window on instalment 1 (paid on 01/02/2005), one of its date cells opened by a
// double-click: what is typed there is stored when Enter closes the editor.
struct ScadenzarioInProva {
    AmbienteScadenzario ambiente;
    frmScadenze *f = nullptr;

    DataInProva cella(int colonna)
    {
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = '2005-02-01' WHERE ID = 1"));
        f = ambiente.apri<frmScadenze>("mnuScadenzario");
        auto *griglia = controllo<GrigliaScadenze>(f, QStringLiteral("GrigliaScadenze1"));
        auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
        int riga = 0;
        while (riga < vista->model()->rowCount() && griglia->elenco().testo(riga + 1, 11) != QLatin1String("1"))
            ++riga;
        testsupport::doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(riga, colonna)).center());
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

QV_REGISTER_TEST(tst_ScadenzaDigitataNelloScadenzario);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelloScadenzario);
#include "tst_DateDigitateScadenzario.moc"
