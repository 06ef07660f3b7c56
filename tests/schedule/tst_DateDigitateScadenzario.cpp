#include "AmbienteScadenzario.h"
#include "support/DateDigitate.h"
#include "support/ImportiDigitati.h"
#include "support/TestRegistry.h"

#include "core/data/modMain.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"
#include "platform/db/Connection.h"
#include "schedule/frmScadenze.h"

#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;

namespace {

// The schedule window on instalment 1 (paid on 01/02/2005), one of its cells opened by a
// double-click: what is typed there is stored when Enter closes the editor.
struct ScadenzarioInProva {
    AmbienteScadenzario ambiente;
    frmScadenze *f = nullptr;

    GrigliaScadenze *griglia()
    {
        modMain::ConnessioneDB().esegui(QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = '2005-02-01' WHERE ID = 1"));
        f = ambiente.apri<frmScadenze>("mnuScadenzario");
        return controllo<GrigliaScadenze>(f, QStringLiteral("GrigliaScadenze1"));
    }
    // The view's row of instalment 1.
    static int rigaDellaPrima(const GrigliaScadenze *griglia)
    {
        int riga = 0;
        while (riga + 1 < griglia->Rows() && griglia->elenco().testo(riga + 1, 11) != QLatin1String("1"))
            ++riga;
        return riga;
    }
    // Instalment 1's `campo`, stored.
    QString memorizzato(const QString &campo) const
    {
        return ambiente.database.valore(QStringLiteral("SELECT IFNULL(%1, '') FROM Scadenzario WHERE ID = 1").arg(campo));
    }

    DataInProva cella(int colonna)
    {
        GrigliaScadenze *g = griglia();
        DataInProva prova = cellaDellaGriglia(g, rigaDellaPrima(g), colonna);
        prova.registra = prova.leggi;
        const QString campo = colonna == ElencoScadenze::ColScadenza ? QStringLiteral("Scadenza") : QStringLiteral("Data_Pagamento");
        prova.memorizzata = [this, campo] { return memorizzato(campo); };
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
        GrigliaScadenze *g = scadenzario.griglia();
        ImportoInProva prova = avereDellaGriglia(g, ScadenzarioInProva::rigaDellaPrima(g));
        prova.registra = [] { premi(Qt::Key_Return); };
        prova.memorizzato = [&scadenzario] { return scadenzario.memorizzato(QStringLiteral("avere / 10000.0")).toDouble(); };
        provaImportoDigitato(prova, scadenzario.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_ScadenzaDigitataNelloScadenzario);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelloScadenzario);
QV_REGISTER_TEST(tst_AvereDigitatoNelloScadenzario);
#include "tst_DateDigitateScadenzario.moc"
