#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/ImportiDigitati.h"
#include "support/TestRegistry.h"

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

const QString RegistratoIlNumero1 = QStringLiteral("Il documento corrente è stato registrato con il numero 1");

// An invoice filled in (documentoCompilato) with a line of 10,00 VITE12 at 10,00 being typed, less
// the customer's 10 % and 5 %: one of its amounts typed into, the line added and the invoice
// registered.
struct RigaInProva {
    AmbienteDocumenti ambiente;
    frmEmissioneDocumento *f = testdocumenti::documentoCompilato(ambiente, 2);

    // A row of the table on the box `campo`, stored in the line's `colonna`, named `nome` in a refusal.
    static void prova(const QString &campo, const QString &colonna, const QString &nome)
    {
        RigaInProva riga;
        provaImportoDigitato(riga.importo(campo, colonna, nome), riga.ambiente.dialoghi);
    }

    ImportoInProva importo(const QString &campo, const QString &colonna, const QString &nome)
    {
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE12"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Vite zincata 12"));
        controllo<QComboBox>(f, QStringLiteral("cmbUnitaMisura"))->setEditText(QStringLiteral("Nr"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("10,00"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("10,00"));
        auto *voci = controllo<QComboBox>(f, QStringLiteral("cmbIva"));
        voci->setCurrentIndex(voci->findText(QStringLiteral("B - 10%")));
        ImportoInProva prova;
        prova.casella = [this, campo] { return casella(f, campo); };
        prova.registra = [this] {
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_0")));
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")));
        };
        prova.memorizzato = [this, colonna] {
            return ambiente.database.valore(QStringLiteral("SELECT %1 FROM Fatture_Dettagli WHERE CodiceArticolo = 'VITE12'")
                                                .arg(colonna))
                .toDouble();
        };
        prova.rifiuto = QStringLiteral("Impossibile inserire il testo nel campo \"%1\"").arg(nome);
        prova.riuscita = {RegistratoIlNumero1};
        return prova;
    }
};

} // namespace

// The line's "Prezzo" typed into after each gesture of the table.
class tst_PrezzoRigaDigitato : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        RigaInProva::prova(QStringLiteral("txtPrezzo"), QStringLiteral("PrezzoUnitario / 10000.0"), QStringLiteral("Prezzo"));
    }
};

// The line's "Quantità" typed into after each gesture of the table.
class tst_QuantitaRigaDigitata : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(TipoImporto::Quantita); }
    void importoDigitato()
    {
        RigaInProva::prova(QStringLiteral("txtQuantita"), QStringLiteral("Quantita"), QStringLiteral("Quantità"));
    }
};

// The line's first discount, the customer's 10, typed into after each gesture of the table: a whole
// number, which takes no comma.
class tst_ScontoRigaDigitato : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(TipoImporto::NumeroIntero); }
    void importoDigitato()
    {
        RigaInProva::prova(QStringLiteral("txtSconto_0"), QStringLiteral("Sconto1"), QStringLiteral("Sconti % 1"));
    }
};

// The generated instalment's Avere (41,72) typed into its open editor after each gesture of the
// table, then "&Registra" clicked.
class tst_AvereDigitatoNelDocumento : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        AmbienteDocumenti ambiente;
        frmEmissioneDocumento *f = testdocumenti::documentoCompilato(ambiente, 2);
        controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmEmissioneDocumento::SchedaScadenzario);
        ImportoInProva prova = avereDellaGriglia(controllo<GrigliaScadenze>(f, QStringLiteral("Griglia")), 0);
        prova.registra = [f] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzato = [&ambiente] {
            return ambiente.database.valore(QStringLiteral("SELECT avere / 10000.0 FROM Scadenzario")).toDouble();
        };
        prova.riuscita = {RegistratoIlNumero1};
        provaImportoDigitato(prova, ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_PrezzoRigaDigitato);
QV_REGISTER_TEST(tst_QuantitaRigaDigitata);
QV_REGISTER_TEST(tst_ScontoRigaDigitato);
QV_REGISTER_TEST(tst_AvereDigitatoNelDocumento);
#include "tst_ImportiDigitatiDocumento.moc"
