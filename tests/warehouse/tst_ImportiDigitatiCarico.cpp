/*
 * Tries the new load window's "Prezzo Unitario" box with each row of the typed-amounts table: the
 * header and a VITE10 line are filled in, then the box, the action and the stored price are handed
 * to provaImportoDigitato.
 */
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/ImportiDigitati.h"
#include "support/TestRegistry.h"

#include "AmbienteMagazzino.h"

#include <QTest>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;

// A new load's line, 2 VITE10 without discounts at "Prezzo Unitario" 10,00: the price typed into
// after each gesture of the table, the line added and the load registered.
class tst_PrezzoCaricoDigitato : public QObject
{
    Q_OBJECT

private slots:
    void importoDigitato_data() { righeImportiDigitati(); }
    void importoDigitato()
    {
        AmbienteMagazzino ambiente;
        testmagazzino::Finestra f(ambiente);
        testmagazzino::testata(f);
        testmagazzino::f3(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2"));
        // 10,00 is the value the box shows before each gesture.
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("10,00"));
        ImportoInProva prova;
        prova.casella = [&f] { return casella(f, QStringLiteral("txtPrezzo")); };
        prova.registra = [&f] {
            // The line is added before the load is registered; only then does the price reach
            // MovimentiMagazzino_Dettagli.
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_0")));
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")));
        };
        prova.memorizzato = [&ambiente] {
            // PrezzoUnitario is stored in ten-thousandths (2,50 as 25000), so 10,00 stored as
            // 100000 reads back 10.0.
            return ambiente.database.valore(QStringLiteral("SELECT PrezzoUnitario / 10000.0 FROM MovimentiMagazzino_Dettagli"))
                .toDouble();
        };
        prova.rifiuto = QStringLiteral("Impossibile inserire il testo nel campo \"Prezzo Unitario\"");
        prova.riuscita = {QStringLiteral("Inserimento effettuato correttamente ")};
        provaImportoDigitato(prova, ambiente.dialoghi);
    }
};

QV_REGISTER_TEST(tst_PrezzoCaricoDigitato);
#include "tst_ImportiDigitatiCarico.moc"
