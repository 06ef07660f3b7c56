#include "AmbienteScadenzario.h"
#include "support/ChiamataAssistivaFinta.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ValoriDigitati.h"

#include "core/data/modMain.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"
#include "platform/db/Connection.h"
#include "schedule/frmScadenze.h"

#include <QPointer>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;

namespace {

// The schedule window on instalment 1 (100,50, paid on 01/02/2005), one of its cells opened by a
// double-click: what is typed there is stored when Enter closes the editor.
struct ScadenzarioInProva {
    AmbienteScadenzario ambiente;
    QPointer<frmScadenze> f;

    GrigliaScadenze *griglia()
    {
        modMain::ConnessioneDB().esegui(
            QStringLiteral("UPDATE Scadenzario SET Data_Pagamento = '2005-02-01', avere = 1005000 WHERE ID = 1"));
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

    CasellaInProva cella(int colonna)
    {
        GrigliaScadenze *g = griglia();
        CasellaInProva prova = cellaDellaGriglia(g, rigaDellaPrima(g), colonna);
        prova.registra = prova.leggi;
        const QString campo = colonna == ElencoScadenze::ColScadenza       ? QStringLiteral("Scadenza")
                              : colonna == ElencoScadenze::ColDataPagamento ? QStringLiteral("Data_Pagamento")
                                                                            : QStringLiteral("avere / 10000.0");
        prova.memorizzato = [this, campo] { return memorizzato(campo); };
        return prova;
    }
};

} // namespace

// The due date of an instalment of the schedule window in its open editor after each row of the
// table, then Enter.
class tst_ScadenzaDigitataNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, true}); }
    void valoreDigitato()
    {
        ScadenzarioInProva scadenzario;
        provaValoreDigitato(scadenzario.cella(ElencoScadenze::ColScadenza), scadenzario.ambiente.dialoghi);
    }
};

// The date of payment of an instalment of the schedule window in its open editor after each row of
// the table, then Enter.
class tst_PagamentoDigitatoNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, false, false}); }
    void valoreDigitato()
    {
        ScadenzarioInProva scadenzario;
        provaValoreDigitato(scadenzario.cella(ElencoScadenze::ColDataPagamento), scadenzario.ambiente.dialoghi);
    }
};

// The Avere of an instalment of the schedule window (100,50) in its open editor after each row of the
// table, then Enter.
class tst_AvereDigitatoNelloScadenzario : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Importo}); }
    void valoreDigitato()
    {
        ScadenzarioInProva scadenzario;
        provaValoreDigitato(scadenzario.cella(ElencoScadenze::ColAvere), scadenzario.ambiente.dialoghi);
    }
};

// A date of payment that does not exist typed into its open editor is read before "&Chiudi" acts,
// however it is pressed: refused with the date boxes' message, the window staying and nothing stored.
class tst_PagamentoLettoPrimaDiChiudere : public QObject
{
    Q_OBJECT

private slots:
    void chiudi_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("by its access key") << 0;
        QTest::newRow("by an assistive tool's press") << 1;
        QTest::newRow("in a quick chord with A&ggiorna") << 2;
        QTest::newRow("by a click") << 3;
    }
    void chiudi()
    {
        QFETCH(int, modo);
        ScadenzarioInProva scadenzario;
        const CasellaInProva prova = scadenzario.cella(ElencoScadenze::ColDataPagamento);
        fai(Gesto::CtrlA, prova.testo());
        digita(QStringLiteral("31/02/25"));
        auto *chiudi = controllo<QPushButton>(scadenzario.f, QStringLiteral("cmdOk"));
        switch (modo) {
        case 0: premiColTastoDiAccesso(chiudi); break;
        case 1: premutoDallAssistente(chiudi); break;
        case 2: accordoDiAccesso("GC"); break;
        default: clic(chiudi); break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(scadenzario.ambiente.dialoghi.testi(),
                 QStringList{QStringLiteral("La data \"31/02/25\" non esiste: resta il 01/02/2005.")});
        QVERIFY(scadenzario.f && scadenzario.f->isVisible());
        QCOMPARE(scadenzario.memorizzato(QStringLiteral("Data_Pagamento")), QStringLiteral("2005-02-01"));
        QCOMPARE(prova.testo()->text(), QStringLiteral("01/02/2005"));
    }
};

QV_REGISTER_TEST(tst_ScadenzaDigitataNelloScadenzario);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelloScadenzario);
QV_REGISTER_TEST(tst_AvereDigitatoNelloScadenzario);
QV_REGISTER_TEST(tst_PagamentoLettoPrimaDiChiudere);
#include "tst_ValoriDigitatiScadenzario.moc"
