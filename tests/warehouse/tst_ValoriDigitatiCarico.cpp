#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ValoriDigitati.h"

#include "AmbienteMagazzino.h"
#include "warehouse/data/CaricoMagazzino.h"
#include "warehouse/frmModificaMovimentiMagazzino.h"

#include <QTest>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;

namespace {

const QString Inserito = QStringLiteral("Inserimento effettuato correttamente ");

TipoCasella numeroIntero(int massimo)
{
    TipoCasella tipo;
    tipo.genere = TipoCasella::NumeroIntero;
    tipo.massimo = massimo;
    return tipo;
}

TipoCasella importo(int lunghezza = 0)
{
    TipoCasella tipo;
    tipo.genere = TipoCasella::Importo;
    tipo.lunghezza = lunghezza;
    return tipo;
}

// A new load of supplier 10, document 12 of 05/01/2005 loaded on 10/01/2005, a line of VITE10 being
// typed (2,50 at 1,08): one of its boxes typed into, the line added, then "&Registra".
struct CaricoInProva {
    AmbienteMagazzino ambiente;
    testmagazzino::Finestra f{ambiente};

    CaricoInProva()
    {
        testmagazzino::testata(f);
        scrivi(f, QStringLiteral("txtDataOperazione"), QStringLiteral("10/01/2005"));
    }

    // A date of the header, `campo`, stored in `colonna`, named `nome`; the load has its line.
    CasellaInProva data(const QString &campo, const QString &colonna, const QString &nome)
    {
        testmagazzino::rigaScontata(f);
        premi(f, QStringLiteral("cmdDettagli_0"));
        CasellaInProva prova;
        prova.tipo.genere = TipoCasella::Data;
        prova.testo = [this, campo] { return casella(f, campo); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [this] { testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))); };
        prova.memorizzato = [this, colonna] {
            return ambiente.database.valore(
                QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM MovimentiMagazzino WHERE IDMovimenti > 2").arg(colonna));
        };
        prova.nome = nome;
        prova.riuscita = {Inserito};
        return prova;
    }

    // A box of the line, `campo`, stored in `colonna`, named `nome`.
    CasellaInProva riga(const QString &campo, const QString &colonna, const QString &nome, const TipoCasella &tipo)
    {
        testmagazzino::f3(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2,50"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("1,08"));
        // The user leaves the price for the box to be tried, which reads it.
        tastieraSu(casella(f, QStringLiteral("txtDescrizione")));
        CasellaInProva prova;
        prova.tipo = tipo;
        prova.testo = [this, campo] { return casella(f, campo); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [this] {
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_0")));
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")));
        };
        prova.memorizzato = [this, colonna] {
            return ambiente.database.valore(QStringLiteral("SELECT IFNULL(MAX(%1), '') FROM MovimentiMagazzino_Dettagli").arg(colonna));
        };
        prova.nome = nome;
        prova.riuscita = {Inserito};
        return prova;
    }
};

} // namespace

// "Data Operazione" of a new load, 10/01/2005, after each row of the table.
class tst_DataOperazioneDigitata : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data}); }
    void valoreDigitato()
    {
        CaricoInProva carico;
        provaValoreDigitato(carico.data(QStringLiteral("txtDataOperazione"), QStringLiteral("DataOperazione"),
                                        QStringLiteral("Data Operazione")),
                            carico.ambiente.dialoghi);
    }
};

// "Data Documento" of a new load, 05/01/2005, after each row of the table.
class tst_DataDocumentoCaricoDigitata : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati({TipoCasella::Data}); }
    void valoreDigitato()
    {
        CaricoInProva carico;
        provaValoreDigitato(carico.data(QStringLiteral("txtDataDocumento"), QStringLiteral("DataDocumento"),
                                        QStringLiteral("Data Documento")),
                            carico.ambiente.dialoghi);
    }
};

// The line's "Prezzo Unitario", 1,08, after each row of the table (no discount: the price is stored
// as typed).
class tst_PrezzoCaricoDigitato : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo()); }
    void valoreDigitato()
    {
        CaricoInProva carico;
        provaValoreDigitato(carico.riga(QStringLiteral("txtPrezzo"), QStringLiteral("PrezzoUnitario / 10000.0"),
                                        QStringLiteral("Prezzo Unitario"), importo()),
                            carico.ambiente.dialoghi);
    }
};

// The line's "Quantità", 2,50, after each row of the table: seven characters at most.
class tst_QuantitaCaricoDigitata : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo(7)); }
    void valoreDigitato()
    {
        CaricoInProva carico;
        provaValoreDigitato(carico.riga(QStringLiteral("txtQuantita"), QStringLiteral("Quantita"), QStringLiteral("Quantità"),
                                        importo(7)),
                            carico.ambiente.dialoghi);
    }
};

// The line's first discount, 10, after each row of the table: a whole number of two digits.
class tst_ScontoCaricoDigitato : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(numeroIntero(99)); }
    void valoreDigitato()
    {
        CaricoInProva carico;
        CasellaInProva prova =
            carico.riga(QStringLiteral("txtSconto_0"), QStringLiteral("Sconto1"), QStringLiteral("Sconti 1"), numeroIntero(99));
        scrivi(carico.f, QStringLiteral("txtSconto_0"), QStringLiteral("10"));
        tastieraSu(casella(carico.f, QStringLiteral("txtDescrizione")));
        provaValoreDigitato(prova, carico.ambiente.dialoghi);
    }
};

// Load 3 (number 12) in its editor, its one line (10 VITE10 at 1,08) taken into modification by
// "&Modifica": the line's price after each row of the table, the line updated and the load saved.
class tst_PrezzoCaricoNellEditor : public QObject
{
    Q_OBJECT

private slots:
    void valoreDigitato_data() { righeValoriDigitati(importo()); }
    void valoreDigitato()
    {
        AmbienteMagazzino ambiente;
        magazzino::CaricoDaRegistrare c;
        c.numero = QStringLiteral("12");
        c.dataDocumento = QStringLiteral("05/01/2005");
        c.dataOperazione = QStringLiteral("10/01/2005");
        c.idFornitore = 10;
        c.righe = {testmagazzino::rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 108)};
        QVERIFY(magazzino::RegistraCarico(c));
        QPointer<frmModificaMovimentiMagazzino> f = ApriMovimentoEsistente(3, ambiente.principale.finestra);
        QVERIFY(f);
        QApplication::setActiveWindow(f);
        premi(f, QStringLiteral("cmdDocumento_0"));
        CasellaInProva prova;
        prova.tipo = importo();
        prova.testo = [f] { return casella(f, QStringLiteral("txtPrezzo")); };
        prova.leggi = [] { premi(Qt::Key_Return); };
        prova.registra = [f] {
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1")));
            testsupport::clic(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0")));
        };
        prova.memorizzato = [&ambiente] {
            return ambiente.database.valore(
                QStringLiteral("SELECT PrezzoUnitario / 10000.0 FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = 3"));
        };
        prova.nome = QStringLiteral("Prezzo Unitario");
        prova.riuscita = {QStringLiteral("Modifica effettuata correttamente ")};
        provaValoreDigitato(prova, ambiente.dialoghi);
        delete f.data();
    }
};

QV_REGISTER_TEST(tst_DataOperazioneDigitata);
QV_REGISTER_TEST(tst_DataDocumentoCaricoDigitata);
QV_REGISTER_TEST(tst_PrezzoCaricoDigitato);
QV_REGISTER_TEST(tst_QuantitaCaricoDigitata);
QV_REGISTER_TEST(tst_ScontoCaricoDigitato);
QV_REGISTER_TEST(tst_PrezzoCaricoNellEditor);
#include "tst_ValoriDigitatiCarico.moc"
