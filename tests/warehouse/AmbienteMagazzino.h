#pragma once
// The warehouse tests' fixture: suppliers, a customer, articles with no stock yet, and two loads
// already stored (number 7 of 2005 and number 40 of 2004), opened as the program's database with
// 2005 as the working year.
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"

#include "core/data/ContestoProgramma.h"
#include "documents/data/RigaDettaglio.h"
#include "platform/money/CalcoloRiga.h"
#include "warehouse/data/RigaMagazzino.h"
#include "warehouse/frmRegistraMovimentiMagazzino.h"

#include <QApplication>
#include <QPointer>

namespace testmagazzino {

inline const QString DatiMagazzino = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (10, 'ROSSI FORNITURE', 'F'), (11, 'ROSATI SRL', 'F'), "
    "(12, 'BIANCHI SPA', 'F'), (1, 'ROSSI MARIO', 'C');"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva, CostoUltimo) "
    "VALUES (1, 'VITE10', 'Vite zincata 10', 'Pz', 1, 0), (2, 'D''ANGOLO', 'Angolare', 'Pz', 1, 0), "
    "(3, 'DADO', 'Dado M8', 'Kg', 1, 4500);"
    "INSERT INTO MovimentiMagazzino (IDMovimenti, NumeroDocumento, AnnoDocumento, DataDocumento, DataOperazione, "
    "IDFornitore, NumeroDettagli) VALUES (1, 7, 2005, '2005-01-02', '2005-01-03', 10, 0), "
    "(2, 40, 2004, '2004-05-02', '2004-05-03', 11, 0);");

// The stock columns of every article, in IDArticolo order.
inline const QString StockArticoli = QStringLiteral(
    "SELECT CodiceMagazzino, DataUltimoCarico, CostoUltimo, CostoMedio, Carico, Giacenza, CaricoValore "
    "FROM Articoli ORDER BY IDArticolo");

class AmbienteMagazzino : public testsupport::AmbienteFinestre
{
public:
    explicit AmbienteMagazzino(const QString &righe = {}) : AmbienteFinestre(DatiMagazzino + righe)
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }
};

// An article line as the window makes it from its fields: price and discounts computed as there.
inline magazzino::RigaMagazzino rigaCarico(const QString &chiave, const QString &codice, qint64 idArticolo,
                                           const QString &descrizione, qint64 millesimi, qint64 centesimi,
                                           const ScontiInCascata &sconti = {})
{
    magazzino::RigaMagazzino r;
    r.chiave = chiave;
    r.codice = codice;
    r.idArticolo = idArticolo;
    r.descrizione = descrizione;
    r.quantita = Quantita::daMillesimi(millesimi);
    r.prezzo = Valuta::daCentesimi(centesimi);
    r.sconti = sconti;
    const auto calcolo = CalcoloRiga::Carico(r.prezzo, r.quantita, sconti);
    r.prezzoScontato = calcolo.prezzoScontato;
    r.totale = calcolo.totale;
    return r;
}

// A sales document's line of `pezzi` of the article `codice` at 4,00 each, as the stock unload takes it.
inline documenti::RigaDettaglio venduti(const QString &codice, int pezzi)
{
    documenti::RigaDettaglio r;
    r.codice = codice;
    r.quantita = Quantita::intera(pezzi);
    r.prezzo = Valuta::daEuro(4);
    r.totale = Valuta::daEuro(4 * pezzi);
    return r;
}

inline magazzino::RigaMagazzino rigaDescrittiva(const QString &chiave, const QString &descrizione)
{
    magazzino::RigaMagazzino r;
    r.chiave = chiave;
    r.idArticolo = magazzino::RigaMagazzino::Descrittiva;
    r.codice = QStringLiteral("***");
    r.descrizione = descrizione;
    return r;
}

inline ScontiInCascata sconti(int s1, int s2, int s3)
{
    return {Percentuale::intera(s1), Percentuale::intera(s2), Percentuale::intera(s3)};
}

// A box typed into, then F3 pressed there.
inline void f3(const QWidget *f, const QString &nome, const QString &testo)
{
    using namespace testsupport;
    scrivi(f, nome, testo);
    premi(Qt::Key_F3, tastieraSu(casella(f, nome)));
}

// Types into a box and leaves it with Tab, as the user does.
inline void scriviEEsci(const QWidget *f, const QString &nome, const QString &testo)
{
    using namespace testsupport;
    QLineEdit *campo = casella(f, nome);
    scrivi(campo, testo);
    premi(Qt::Key_Tab, tastieraSu(campo));
}

// The new load window, shown and active.
class Finestra
{
public:
    explicit Finestra(AmbienteMagazzino &a) : f(new frmRegistraMovimentiMagazzino(a.principale.finestra))
    {
        f->show();
        QApplication::setActiveWindow(f);
        AmbienteMagazzino::attendi();
    }
    ~Finestra() { delete f.data(); }
    frmRegistraMovimentiMagazzino *operator->() const { return f; }
    operator frmRegistraMovimentiMagazzino *() const { return f; }

    QPointer<frmRegistraMovimentiMagazzino> f;
};

// Supplier 10 by F3, document 12 of 05/01/2005.
inline void testata(const QWidget *f)
{
    using namespace testsupport;
    f3(f, QStringLiteral("txtFornitore"), QStringLiteral("ROSSI"));
    scrivi(f, QStringLiteral("txtNumeroDocumento"), QStringLiteral("12"));
    scrivi(f, QStringLiteral("txtDataDocumento"), QStringLiteral("05/01/2005"));
}

// VITE10 by F3, 2 at 9,99 less 10, 10 and 10, each discount box left.
inline void rigaScontata(const QWidget *f)
{
    using namespace testsupport;
    f3(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE"));
    scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2"));
    scriviEEsci(f, QStringLiteral("txtPrezzo"), QStringLiteral("9,99"));
    for (int i = 0; i < 3; ++i)
        scriviEEsci(f, QStringLiteral("txtSconto_%1").arg(i), QStringLiteral("10"));
}

} // namespace testmagazzino
