#include "support/ComandiFinestra.h"
#include "support/DateDigitate.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "AmbienteDocumenti.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;
using testdocumenti::AmbienteDocumenti;

namespace {

const QString DocumentoRegistrato = QStringLiteral("Il documento corrente è stato registrato con il numero 1");

QString dataNonEsiste(const QString &digitato, const QString &mostrato)
{
    return QStringLiteral("La data \"%1\" non esiste: resta il %2.").arg(digitato, mostrato);
}

// An invoice filled in (documentoCompilato), its date or one of its schedule's date cells typed
// into, then "&Registra" clicked.
struct FatturaInProva {
    AmbienteDocumenti ambiente;
    frmEmissioneDocumento *f = testdocumenti::documentoCompilato(ambiente, 2);

    QTabWidget *schede() const { return controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento")); }
    GrigliaScadenze *griglia() const { return controllo<GrigliaScadenze>(f, QStringLiteral("Griglia")); }

    // `lettura`: the query of the date stored ("" for none).
    DataInProva data(std::function<QLineEdit *()> testo, const QString &lettura)
    {
        DataInProva prova;
        prova.testo = std::move(testo);
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzata = [this, lettura] { return ambiente.database.valore(lettura); };
        prova.rifiuto = dataNonEsiste;
        prova.riuscita = {DocumentoRegistrato};
        return prova;
    }

    // The date cell's editor opened by a double-click on the first instalment's cell.
    DataInProva cella(int colonna)
    {
        schede()->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        auto *vista = controllo<QTableView>(griglia(), QStringLiteral("Griglia"));
        testsupport::doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(0, colonna)).center());
        const bool scadenza = colonna == ElencoScadenze::ColScadenza;
        DataInProva prova = data(
            [this, scadenza] {
                return scadenza ? controllo<QDateEdit>(griglia(), QStringLiteral("DTPicker1_1"))->findChild<QLineEdit *>()
                                : casella(griglia(), QStringLiteral("casella_5"));
            },
            QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM Scadenzario")
                .arg(scadenza ? QStringLiteral("Scadenza") : QStringLiteral("Data_Pagamento")));
        return prova;
    }
};

} // namespace

// "Data documento" of a new invoice, 15/01/2005, typed into after each gesture of the table, then
// "&Registra" clicked: the date stored is the one typed, or the day typed over the day selected;
// anything else is refused by the box, nothing registered, and the box has the keyboard again.
class tst_DataDocumentoDigitata : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        FatturaInProva documento;
        documento.schede()->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        QWidget *data = controllo<QDateEdit>(documento.f, QStringLiteral("dtpDataDocumento"));
        provaDataDigitata(documento.data([data] { return data->findChild<QLineEdit *>(); },
                                        QStringLiteral("SELECT IFNULL(MAX(DataDocumento), '') FROM Fatture")),
                          documento.ambiente.dialoghi);
    }
};

// The due date of the invoice's schedule, 14/02/2005, typed into its open editor after each gesture
// of the table, then "&Registra" clicked.
class tst_ScadenzaDigitataNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        FatturaInProva documento;
        provaDataDigitata(documento.cella(ElencoScadenze::ColScadenza), documento.ambiente.dialoghi);
    }
};

// The date of payment of the invoice's schedule, 20/02/2005, typed into its open editor after each
// gesture of the table, then "&Registra" clicked.
class tst_PagamentoDigitatoNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        FatturaInProva documento;
        // The cell given its date as the host gives one (the program's own call), once the tab has
        // made the schedule.
        documento.schede()->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        documento.griglia()->setTextMatrix(1, ElencoScadenze::ColDataPagamento, QStringLiteral("20/02/2005"));
        provaDataDigitata(documento.cella(ElencoScadenze::ColDataPagamento), documento.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_DataDocumentoDigitata);
QV_REGISTER_TEST(tst_ScadenzaDigitataNelDocumento);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelDocumento);
#include "tst_DateDigitateDocumento.moc"
