#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ValoriDigitati.h"

#include "AmbienteModificaFattura.h"
#include "archive/frmModificaFattura.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"

#include <QTabWidget>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;
using testarchivio::AmbienteModificaFattura;

namespace {

const QString Aggiornato = QStringLiteral("Il documento n.1 è stato aggiornato!");

// Invoice 1 in its editor under "&Modifica", one of its instalment's cells (due 14/02/2005, 41,72,
// paid 20/02/2005) opened by a double-click: what is typed there is stored by "&Aggiorna".
struct EditorInProva {
    AmbienteModificaFattura ambiente;
    QWidget *f = testarchivio::apriFinestraDocumento(ambiente, testarchivio::EditorFattura);

    // "&Modifica" pressed, the schedule's tab in front.
    GrigliaScadenze *griglia()
    {
        premi(f, QStringLiteral("cmdDocumento_0"));
        controllo<QTabWidget>(f, QStringLiteral("SSTab1"))->setCurrentIndex(frmModificaFattura::SchedaScadenzario);
        return controllo<GrigliaScadenze>(f, QStringLiteral("Griglia"));
    }
    // "&Aggiorna" clicked.
    std::function<void()> aggiorna() const
    {
        return [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
    }
    // The instalment's `campo`, stored.
    QString memorizzato(const QString &campo) const
    {
        return ambiente.database.valore(QStringLiteral("SELECT IFNULL(%1, '') FROM Scadenzario WHERE IDDocumento = 10").arg(campo));
    }

    CasellaInProva cella(int colonna)
    {
        CasellaInProva prova = cellaDellaGriglia(griglia(), 0, colonna);
        prova.registra = aggiorna();
        const QString campo = colonna == ElencoScadenze::ColScadenza       ? QStringLiteral("Scadenza")
                              : colonna == ElencoScadenze::ColDataPagamento ? QStringLiteral("Data_Pagamento")
                                                                            : QStringLiteral("avere / 10000.0");
        prova.memorizzato = [this, campo] { return memorizzato(campo); };
        prova.riuscita = {Aggiornato};
        return prova;
    }
};

} // namespace

// The due date of the invoice editor's schedule in its open editor after each row of the table, then
// "&Aggiorna" clicked.
class tst_ScadenzaDigitataNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, true}); }
    void valoreDigitato()
    {
        EditorInProva editor;
        provaValoreDigitato(editor.cella(ElencoScadenze::ColScadenza), editor.ambiente.dialoghi);
    }
};

// The date of payment of the invoice editor's schedule in its open editor after each row of the
// table, then "&Aggiorna" clicked.
class tst_PagamentoDigitatoNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, false, false}); }
    void valoreDigitato()
    {
        EditorInProva editor;
        provaValoreDigitato(editor.cella(ElencoScadenze::ColDataPagamento), editor.ambiente.dialoghi);
    }
};

// The Avere of the invoice editor's instalment (41,72) in its open editor after each row of the table,
// then "&Aggiorna" clicked.
class tst_AvereDigitatoNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Importo}); }
    void valoreDigitato()
    {
        EditorInProva editor;
        provaValoreDigitato(editor.cella(ElencoScadenze::ColAvere), editor.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_ScadenzaDigitataNellEditor);
QV_REGISTER_TEST(tst_PagamentoDigitatoNellEditor);
QV_REGISTER_TEST(tst_AvereDigitatoNellEditor);
#include "tst_ValoriDigitatiEditor.moc"
