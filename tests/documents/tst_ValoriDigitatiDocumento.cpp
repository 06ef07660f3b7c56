#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ValoriDigitati.h"

#include "AmbienteDocumenti.h"
#include "documents/GrigliaScadenze.h"
#include "documents/data/ElencoScadenze.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;
using testdocumenti::AmbienteDocumenti;

namespace {

const QString DocumentoRegistrato = QStringLiteral("Il documento corrente è stato registrato con il numero 1");

// An invoice filled in (documentoCompilato), dated 15/01/2005, a line of VITE12 being typed (2,50
// at 13,64 less the customer's 10 % and 5 %): one of its boxes typed into, the line added where it
// is one of the line's, then "&Registra" clicked.
struct FatturaInProva {
    AmbienteDocumenti ambiente;
    frmEmissioneDocumento *f = testdocumenti::documentoCompilato(ambiente, 2);

    QTabWidget *schede() const { return controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento")); }
    GrigliaScadenze *griglia() const { return controllo<GrigliaScadenze>(f, QStringLiteral("Griglia")); }

    // "&Registra" stores what `lettura` reads back ("" for none).
    void registraLeggendo(CasellaInProva &prova, const QString &lettura)
    {
        prova.registra = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzato = [this, lettura] { return ambiente.database.valore(lettura); };
        prova.riuscita = {DocumentoRegistrato};
    }

    // The first instalment's cell, opened.
    CasellaInProva cella(int colonna, const QString &campo)
    {
        schede()->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        CasellaInProva prova = cellaDellaGriglia(griglia(), 0, colonna);
        registraLeggendo(prova, QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM Scadenzario").arg(campo));
        return prova;
    }

    // The box `campo` of the line, which is stored in its `colonna`, named `nome`.
    CasellaInProva riga(const QString &campo, const QString &colonna, const QString &nome, TipoCasella tipo)
    {
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE12"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Vite zincata 12"));
        controllo<QComboBox>(f, QStringLiteral("cmbUnitaMisura"))->setEditText(QStringLiteral("Nr"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2,50"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("13,64"));
        auto *voci = controllo<QComboBox>(f, QStringLiteral("cmbIva"));
        voci->setCurrentIndex(voci->findText(QStringLiteral("B - 10%")));
        // The user leaves the price for the box to be tried, which reads it.
        tastieraSu(casella(f, QStringLiteral("txtDescrizione")));
        CasellaInProva prova;
        prova.tipo = tipo;
        prova.testo = [this, campo] { return casella(f, campo); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.nome = nome;
        registraLeggendo(prova, QStringLiteral("SELECT %1 FROM Fatture_Dettagli WHERE CodiceArticolo = 'VITE12'").arg(colonna));
        prova.registra = [this] {
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_0")));
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")));
        };
        return prova;
    }
};

TipoCasella importo(int lunghezza = 0)
{
    TipoCasella tipo;
    tipo.genere = TipoCasella::Importo;
    tipo.lunghezza = lunghezza;
    return tipo;
}

} // namespace

// "Data documento" of a new invoice, 15/01/2005, after each row of the table.
class tst_DataDocumentoDigitata : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, true}); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        documento.schede()->setCurrentIndex(frmEmissioneDocumento::SchedaIntestazione);
        QLineEdit *data = casella(documento.f, QStringLiteral("dtpDataDocumento"));
        CasellaInProva prova;
        prova.tipo = {TipoCasella::Data, true};
        prova.testo = [data] { return data; };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.nome = QStringLiteral("Data documento");
        documento.registraLeggendo(prova, QStringLiteral("SELECT IFNULL(MAX(DataDocumento), '') FROM Fatture"));
        provaValoreDigitato(prova, documento.ambiente.dialoghi);
    }
};

// The due date of the invoice's schedule, 14/02/2005, in its open editor after each row of the table.
class tst_ScadenzaDigitataNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, true}); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        provaValoreDigitato(documento.cella(ElencoScadenze::ColScadenza, QStringLiteral("Scadenza")),
                            documento.ambiente.dialoghi);
    }
};

// The date of payment of the invoice's schedule, 20/02/2005, in its open editor after each row of the
// table.
class tst_PagamentoDigitatoNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data, false, false}); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        // The cell given its date as the host gives one (the program's own call), once the tab has
        // made the schedule.
        documento.schede()->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        documento.griglia()->setTextMatrix(1, ElencoScadenze::ColDataPagamento, QStringLiteral("20/02/2005"));
        provaValoreDigitato(documento.cella(ElencoScadenze::ColDataPagamento, QStringLiteral("Data_Pagamento")),
                            documento.ambiente.dialoghi);
    }
};

// The generated instalment's Avere (41,72) in its open editor after each row of the table.
class tst_AvereDigitatoNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo()); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        provaValoreDigitato(documento.cella(ElencoScadenze::ColAvere, QStringLiteral("avere / 10000.0")),
                            documento.ambiente.dialoghi);
    }
};

// The line's "Prezzo", 13,64, after each row of the table.
class tst_PrezzoRigaDigitato : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo()); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        provaValoreDigitato(documento.riga(QStringLiteral("txtPrezzo"), QStringLiteral("PrezzoUnitario / 10000.0"),
                                           QStringLiteral("Prezzo"), importo()),
                            documento.ambiente.dialoghi);
    }
};

// The line's "Quantità", 2,50, after each row of the table: seven characters at most ("1.234,56" is
// one more).
class tst_QuantitaRigaDigitata : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo(7)); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        provaValoreDigitato(documento.riga(QStringLiteral("txtQuantita"), QStringLiteral("Quantita"),
                                           QStringLiteral("Quantità"), importo(7)),
                            documento.ambiente.dialoghi);
    }
};

// The line's first discount, the customer's 10, after each row of the table: a whole number up to 100.
class tst_ScontoRigaDigitato : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::NumeroIntero, false, true, 0, 100}); }
    void valoreDigitato()
    {
        FatturaInProva documento;
        provaValoreDigitato(documento.riga(QStringLiteral("txtSconto_0"), QStringLiteral("Sconto1"),
                                           QStringLiteral("Sconti % 1"), {TipoCasella::NumeroIntero, false, true, 0, 100}),
                            documento.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_DataDocumentoDigitata);
QV_REGISTER_TEST(tst_ScadenzaDigitataNelDocumento);
QV_REGISTER_TEST(tst_PagamentoDigitatoNelDocumento);
QV_REGISTER_TEST(tst_AvereDigitatoNelDocumento);
QV_REGISTER_TEST(tst_PrezzoRigaDigitato);
QV_REGISTER_TEST(tst_QuantitaRigaDigitata);
QV_REGISTER_TEST(tst_ScontoRigaDigitato);
#include "tst_ValoriDigitatiDocumento.moc"
