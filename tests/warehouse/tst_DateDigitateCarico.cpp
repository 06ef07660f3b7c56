#include "support/ComandiFinestra.h"
#include "support/DateDigitate.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "AmbienteMagazzino.h"

#include <QTest>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;

namespace {

// A new load of supplier 10 with one line, document 12 of 05/01/2005 loaded on 10/01/2005: one of
// its two dates typed into, then "&Registra" clicked.
struct CaricoInProva {
    AmbienteMagazzino ambiente;
    testmagazzino::Finestra f{ambiente};

    // `campo`: the box's name; `colonna`: its column; `nome`: how its refusal names it.
    DataInProva data(const QString &campo, const QString &colonna, const QString &nome)
    {
        testmagazzino::testata(f);
        scrivi(f, QStringLiteral("txtDataOperazione"), QStringLiteral("10/01/2005"));
        testmagazzino::rigaScontata(f);
        premi(f, QStringLiteral("cmdDettagli_0"));
        DataInProva prova;
        prova.testo = [this, campo] { return casella(f, campo); };
        prova.leggi = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.registra = prova.leggi;
        prova.memorizzata = [this, colonna] {
            return ambiente.database.valore(
                QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM MovimentiMagazzino WHERE IDMovimenti > 2").arg(colonna));
        };
        prova.rifiuto = [nome](const QString &, const QString &) {
            return QStringLiteral("Attenzione, %1 non e' una data valida!").arg(nome);
        };
        prova.riuscita = {QStringLiteral("Inserimento effettuato correttamente ")};
        return prova;
    }
};

} // namespace

// "Data Operazione" of a new load typed into after each gesture of the table, then "&Registra".
class tst_DataOperazioneDigitata : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        CaricoInProva carico;
        provaDataDigitata(carico.data(QStringLiteral("txtDataOperazione"), QStringLiteral("DataOperazione"),
                                      QStringLiteral("la data dell'operazione")),
                          carico.ambiente.dialoghi);
    }
};

// "Data Documento" of a new load typed into after each gesture of the table, then "&Registra".
class tst_DataDocumentoCaricoDigitata : public QObject
{
    Q_OBJECT

private slots:
    void dataDigitata_data() { righeDateDigitate(); }
    void dataDigitata()
    {
        CaricoInProva carico;
        provaDataDigitata(carico.data(QStringLiteral("txtDataDocumento"), QStringLiteral("DataDocumento"),
                                      QStringLiteral("la data del documento")),
                          carico.ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_DataOperazioneDigitata);
QV_REGISTER_TEST(tst_DataDocumentoCaricoDigitata);
#include "tst_DateDigitateCarico.moc"
