#pragma once
// The entry window's tests: a fixture of customers, articles and prices opened as the program's
// database, with its registers and working year read as start-up reads them.
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"

#include "core/data/ContestoProgramma.h"
#include "documents/frmEmissioneDocumento.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QComboBox>
#include "core/CasellaData.h"
#include <QTabWidget>

namespace testdocumenti {

// Customer 1 pays with mode 2, has the discounts 10, 5, 0 and price list 2; customer 2 is exempt
// with its exemption text; customer 3 shows its notes on documents and has no price list.
// Articles: VITE10 (22 %, list 2 at 12,00), VITE12 (10 %, no price), DADO (5 %, list 1 at 0,45,
// list 2 at 0,40), BULLONE (4 %), RONDELLA (22 %), CHIODO (0 %, "E").
inline const QString DatiDocumenti = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, Indirizzo, Cap, Citta, Provincia, PartitaIva, CodiceFiscale, "
    "IDpagamento, IDListino, ScontoMaggiorazione1, ScontoMaggiorazione2, ScontoMaggiorazione3, EsenteIva, "
    "DescrizioneEsenzioneIVA, EstremiEsenzioneIVA, NoteGeneriche, VisualizzaNoteSuDocumenti) VALUES "
    "(1, 'ROSSI MARIO', 'C', 'VIA ROMA 1', '46100', 'MANTOVA', 'MN', '01234567890', '', 2, 2, 10, 5, 0, 0, '', '', '', 0),"
    "(2, 'ESPORTAZIONI SRL', 'C', 'VIA PO 2', '20100', 'MILANO', 'MI', '09876543210', '', 1, 1, 0, 0, 0, 1, "
    "'Esente I.V.A. ART. 8/1A', 'Dichiarazione 12/2005', '', 0),"
    "(3, 'VERDI LUCA', 'C', 'VIA ADDA 3', '26100', 'CREMONA', '', '', 'VRDLCU70A01D150X', 1, 0, 0, 0, 0, 0, '', '', "
    "'Consegna al mattino', 1);"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, UnitaMisura, IDCodiceIva) VALUES "
    "(1, 'VITE10', 'Vite zincata 10', 'Pz', 1), (2, 'VITE12', 'Vite zincata 12', 'Nr', 2), (3, 'DADO', 'Dado M8', 'Kg', 3),"
    "(4, 'BULLONE', 'Bullone M8', 'Pz', 4), (5, 'RONDELLA', 'Rondella 8', 'Pz', 1), (6, 'CHIODO', 'Chiodo 40', 'Pz', 5);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 2, 120000), (3, 1, 4500), (3, 2, 4000);");

class AmbienteDocumenti : public testsupport::AmbienteFinestre
{
public:
    explicit AmbienteDocumenti(const QString &righe = {}) : AmbienteFinestre(DatiDocumenti + righe)
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }

    // The entry window for a kind, opened as the chooser opens it, in the active main window.
    frmEmissioneDocumento *apriDocumento(int tipo)
    {
        QApplication::setActiveWindow(principale.finestra);
        auto *documento = ui::apri<frmEmissioneDocumento>(ui::ModoApertura::Figlia, principale.finestra,
                                                          [tipo](frmEmissioneDocumento *f) { f->setTipoDocumento(tipo); });
        attendi();
        return documento;
    }
};

// A line typed and added.
inline void aggiungiRiga(QWidget *f, const char *codice, const char *descrizione, const char *unita, const char *quantita,
                         const char *prezzo, const char *iva)
{
    using namespace testsupport;
    scrivi(f, QStringLiteral("txtCodiceArticolo"), QString::fromLatin1(codice));
    scrivi(f, QStringLiteral("txtDescrizione"), QString::fromLatin1(descrizione));
    controllo<QComboBox>(f, QStringLiteral("cmbUnitaMisura"))->setEditText(QString::fromLatin1(unita));
    scrivi(f, QStringLiteral("txtQuantita"), QString::fromLatin1(quantita));
    scrivi(f, QStringLiteral("txtPrezzo"), QString::fromLatin1(prezzo));
    auto *voci = controllo<QComboBox>(f, QStringLiteral("cmbIva"));
    voci->setCurrentIndex(voci->findText(QString::fromLatin1(iva)));
    premi(f, QStringLiteral("cmdDettagli_0"));
}

// A document of ROSSI MARIO (payment 30 days from the document date, discounts 10 and 5) dated
// 15/01/2005 with an article line (4 RONDELLA at 10,00: 34,20 + 22 % = 41,72) and a descriptive
// line, left on the lines' tab.
inline frmEmissioneDocumento *documentoCompilato(AmbienteDocumenti &ambiente, int tipo)
{
    using namespace testsupport;
    frmEmissioneDocumento *f = ambiente.apriDocumento(tipo);
    controllo<CasellaData>(f, QStringLiteral("dtpDataDocumento"))->setDate(QDate(2005, 1, 15));
    scrivi(f, QStringLiteral("txtCliente_0"), QStringLiteral("ROSSI"));
    premi(Qt::Key_F3, tastieraSu(casella(f, QStringLiteral("txtCliente_0"))));
    controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->setCurrentIndex(frmEmissioneDocumento::SchedaCorpo);
    aggiungiRiga(f, "RONDELLA", "Rondella 8", "Pz", "4", "10", "A - 22%");
    aggiungiRiga(f, "***", "Consegna urgente", "", "", "", "");
    return f;
}

} // namespace testdocumenti
