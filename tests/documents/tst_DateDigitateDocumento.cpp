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
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;
using testdocumenti::AmbienteDocumenti;

namespace {

const QString DocumentoRegistrato = QStringLiteral("Il documento corrente è stato registrato con il numero 1");

// An invoice filled in (documentoCompilato), its date or one of its schedule's date cells typed
// into, then "&Registra" clicked.
struct FatturaInProva {
    AmbienteDocumenti ambiente;
    frmEmissioneDocumento *f = testdocumenti::documentoCompilato(ambiente, 2);

    QTabWidget *schede() const { return controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento")); }
    GrigliaScadenze *griglia() const { return controllo<GrigliaScadenze>(f, QStringLiteral("Griglia")); }

    // The date `lettura` reads ("" for none) stored by "&Registra".
    void registraLeggendo(DataInProva &prova, const QString &lettura)
    {
        prova.registra = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzata = [this, lettura] { return ambiente.database.valore(lettura); };
        prova.riuscita = {DocumentoRegistrato};
    }

    // The first instalment's date cell, opened.
    DataInProva cella(int colonna)
    {
        schede()->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        DataInProva prova = cellaDellaGriglia(griglia(), 0, colonna);
        registraLeggendo(prova, QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM Scadenzario")
                                    .arg(colonna == ElencoScadenze::ColScadenza ? QStringLiteral("Scadenza")
                                                                                 : QStringLiteral("Data_Pagamento")));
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
        DataInProva prova;
        prova.testo = [data] { return data->findChild<QLineEdit *>(); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.rifiuto = dataInesistente;
        documento.registraLeggendo(prova, QStringLiteral("SELECT IFNULL(MAX(DataDocumento), '') FROM Fatture"));
        provaDataDigitata(prova, documento.ambiente.dialoghi);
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
