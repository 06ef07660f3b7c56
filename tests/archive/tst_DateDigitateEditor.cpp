#include "support/ComandiFinestra.h"
#include "support/DateDigitate.h"
#include "support/ImportiDigitati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"
#include "archive/frmModificaFattura.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;
using testarchivio::AmbienteModificaFattura;

namespace {

// Invoice 1 in its editor under "&Modifica", one of its instalment's date cells (due 14/02/2005,
// paid 20/02/2005) opened by a double-click: what is typed there is stored by "&Aggiorna".
struct EditorInProva {
    AmbienteModificaFattura ambiente;
    QWidget *f = testarchivio::apriFinestraDocumento(ambiente, testarchivio::EditorFattura);

    // The grid with the instalment's cell in `colonna` opened by a double-click.
    GrigliaScadenze *apriCella(int colonna)
    {
        premi(f, QStringLiteral("cmdDocumento_0"));
        controllo<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(frmModificaFattura::SchedaScadenzario);
        auto *griglia = controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"));
        auto *vista = controllo<QTableView>(griglia, QStringLiteral("Griglia"));
        testsupport::doppioClic(vista->viewport(), vista->visualRect(vista->model()->index(0, colonna)).center());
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
        prova.registra = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzata = [this, scadenza] {
            return ambiente.database.valore(QStringLiteral("SELECT IFNULL(%1, '') FROM Scadenzario WHERE IDDocumento = 10")
                                                .arg(scadenza ? QStringLiteral("Scadenza") : QStringLiteral("Data_Pagamento")));
        };
        prova.rifiuto = [](const QString &digitato, const QString &mostrato) {
            return QStringLiteral("La data \"%1\" non esiste: resta il %2.").arg(digitato, mostrato);
        };
        prova.riuscita = {QStringLiteral("Il documento n.1 è stato aggiornato!")};
        return prova;
    }
};

} // namespace

// The due date of the invoice editor's schedule typed into its open editor after each gesture of
// the table, then "&Aggiorna" clicked.
class tst_ScadenzaDigitataNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        EditorInProva editor;
        provaDataDigitata(editor.cella(ElencoScadenze::ColScadenza), editor.ambiente.dialoghi);
    }
};

// The date of payment of the invoice editor's schedule typed into its open editor after each
// gesture of the table, then "&Aggiorna" clicked.
class tst_PagamentoDigitatoNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        EditorInProva editor;
        provaDataDigitata(editor.cella(ElencoScadenze::ColDataPagamento), editor.ambiente.dialoghi);
    }
};

// The Avere of the invoice editor's instalment (41,72) typed into its open editor after each
// gesture of the table, then "&Aggiorna" clicked.
class tst_AvereDigitatoNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        EditorInProva editor;
        GrigliaScadenze *griglia = editor.apriCella(ElencoScadenze::ColAvere);
        ImportoInProva prova;
        prova.casella = [griglia] { return casella(griglia, QStringLiteral("casella_2")); };
        prova.registra = [&editor] { testsupport::clic(controllo<QPushButton>(editor.f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzato = [&editor] {
            return editor.ambiente.database
                .valore(QStringLiteral("SELECT avere / 10000.0 FROM Scadenzario WHERE IDDocumento = 10"))
                .toDouble();
        };
        prova.rifiuto = QStringLiteral("Attenzione! Il campo \"Avere\" non accetta");
        prova.riuscita = {QStringLiteral("Il documento n.1 è stato aggiornato!")};
        provaImportoDigitato(prova, editor.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_ScadenzaDigitataNellEditor);
QV_REGISTER_TEST(tst_PagamentoDigitatoNellEditor);
QV_REGISTER_TEST(tst_AvereDigitatoNellEditor);
#include "tst_DateDigitateEditor.moc"
