/*
 * Drives modFunzioniComuni::CercaCliente on six stored customers and checks what it writes into a
 * CampiFinti window. The fields written are customer fields and their tags, the payment terms, the
 * discounts, the exemption and the price list. The id passed in either starts a search on the
 * typed name (0) or loads that customer directly. The id it gets back, and the window's idCliente,
 * hold the customer found or a negative value. Cases cover no match, a cancelled list, one match,
 * an exempt customer without tax codes and a price list the window's combo will not take.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/ElencoScriptato.h"
#include "support/TestRegistry.h"

#include "CampiFinti.h"
#include "core/data/modMain.h"
#include "documents/CercaCliente.h"

#include <QTest>

using documenti::CampoCliente;
using documenti::CampoDettaglio;
using testdocumenti::CampiFinti;
using namespace testsupport;

namespace {

// Customer 3 is of type F and is never found. Customers 4 and 5 share the prefix BIANCH. Customer
// 2 is exempt and has neither PartitaIva nor CodiceFiscale. Customer 6 has list 12 and a NULL
// province.
const QString Clienti = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo, ClienteSecondaRiga, Indirizzo, Cap, Citta, Provincia, PartitaIva, "
    "CodiceFiscale, IDpagamento, IDListino, ScontoMaggiorazione1, ScontoMaggiorazione2, ScontoMaggiorazione3, EsenteIva, "
    "DescrizioneEsenzioneIVA, EstremiEsenzioneIVA, NoteGeneriche, VisualizzaNoteSuDocumenti) VALUES "
    "(1, 'ROSSI MARIO', 'C', 'DI ROSSI', 'VIA ROMA 1', '20100', 'MILANO', 'MI', '01234567890', 'RSSMRA', 2, 3, 10, 5, 0, "
    " 0, NULL, NULL, 'Consegna al mattino', 1),"
    "(2, 'ESENTE SPA', 'C', '', 'VIA PO 2', '24100', 'BERGAMO', '', '', '', 0, 2, 0, 0, 0, "
    " 1, 'Esente art. 8', 'Dich. 12 del 2005', 'Non sui documenti', 0),"
    "(3, 'VERDI FORNITURE', 'F', '', '', '', '', '', '555', '', 0, 1, 0, 0, 0, 0, NULL, NULL, NULL, 0),"
    "(4, 'BIANCHI LUCA', 'C', '', '', '', '', '', '1', '', 0, 1, 0, 0, 0, 0, NULL, NULL, NULL, 0),"
    "(5, 'BIANCHINI SRL', 'C', '', '', '', '', '', '2', '', 0, 1, 0, 0, 0, 0, NULL, NULL, NULL, 0),"
    "(6, 'LISTINO ASSENTE', 'C', '', '', '', '', NULL, '3', '', 0, 12, 0, 0, 0, 0, NULL, NULL, NULL, 0);");

// A window with something in every field the lookup may or may not touch.
void riempi(CampiFinti &frm, const QString &nome)
{
    // Each customer field up to ListinoAssociato gets "prima" and its index, so a field left
    // untouched can be recognised. EsenzioneIva later reads "prima 7" and NoteGeneriche "prima 9".
    for (int i = 0; i <= int(CampoCliente::ListinoAssociato); ++i)
        frm.cliente[CampoCliente(i)] = QStringLiteral("prima %1").arg(i);
    frm.cliente[CampoCliente::Nome] = nome;
    frm.testi[CampoDettaglio::Sconto1] = QStringLiteral("7");
    // A list, an exemption and an id that no lookup here produces, so any reset shows in the
    // results.
    frm.listino = 4;
    frm.esente = true;
    frm.idCliente = 99;
}

} // namespace

class tst_CercaCliente : public QObject
{
    Q_OBJECT

    DatabaseDiProva *m_database = nullptr;

private slots:
    // Settings are reset before the customers' database becomes the program's connection.
    void initTestCase()
    {
        azzeraImpostazioni();
        m_database = new DatabaseDiProva(Clienti);
        m_database->apriComeConnessioneProgramma();
    }
    // The program's connection is closed before the test database it was opened on is deleted.
    void cleanupTestCase()
    {
        modMain::ChiudiConnessione();
        delete m_database;
    }

    void nessunClienteTrovato()
    {
        CampiFinti frm;
        // VERDI matches only the supplier, so the search finds no customer.
        riempi(frm, QStringLiteral("VERDI")); // a supplier only
        const auto prima = frm.cliente;
        DialoghiScriptati dialoghi;
        qint32 id = 0;
        modFunzioniComuni::CercaCliente(frm, 1, id);

        // No match gives -1 both in the id passed by reference and in the window.
        QCOMPARE(id, -1);
        QCOMPARE(frm.idCliente, -1);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Nessun record trovato!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Ricerca..."));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        for (int i = 0; i <= int(CampoCliente::ListinoAssociato); ++i) {
            const CampoCliente campo = CampoCliente(i);
            // Only these four fields are emptied on a miss. All other customer fields keep their
            // "prima" text.
            const bool svuotato = campo == CampoCliente::SecondaRiga || campo == CampoCliente::Indirizzo ||
                                  campo == CampoCliente::Destinazione || campo == CampoCliente::Citta;
            QCOMPARE(frm.cliente.value(campo), svuotato ? QString() : prima.value(campo));
        }
        // The keyboard goes back to the name box so it can be typed again.
        QCOMPARE(frm.attivatiCliente, QList<CampoCliente>{CampoCliente::Nome});
        // A miss also resets the price list to 0 and clears the exemption, but leaves the first
        // discount of the line at 7.
        QCOMPARE(frm.listino, 0);
        QVERIFY(!frm.esente);
        QCOMPARE(frm.testi.value(CampoDettaglio::Sconto1), QStringLiteral("7"));
        QCOMPARE(frm.listinoOriginale, -99);
    }

    void elencoAnnullato()
    {
        CampiFinti frm;
        riempi(frm, QStringLiteral("BIANCH"));
        const auto prima = frm.cliente;
        DialoghiScriptati dialoghi;
        ElencoScriptato elenco(ElencoScriptato::Azione::Annulla);
        qint32 id = 0;
        // Two customers start with BIANCH, so the chooser is shown and ElencoScriptato cancels it.
        // With 2 passed, the id comes back as -2 rather than -1.
        modFunzioniComuni::CercaCliente(frm, 2, id);

        QVERIFY(elenco.mostrato);
        QCOMPARE(id, -2);
        QCOMPARE(frm.idCliente, -2);
        QVERIFY(dialoghi.messaggi.isEmpty());
        // Unlike a miss, a cancelled list touches nothing: fields, list, exemption and tags are
        // all kept.
        QCOMPARE(frm.cliente, prima);
        QCOMPARE(frm.listino, 4);
        QVERIFY(frm.esente);
        QVERIFY(frm.tag.isEmpty());
    }

    void unClienteTrovato()
    {
        CampiFinti frm;
        riempi(frm, QStringLiteral("ROSSI M"));
        // The tag of 8 shows that a new customer resets the destination to IDEM with tag 0.
        frm.tag[CampoCliente::Destinazione] = 8; // a destination chosen before
        DialoghiScriptati dialoghi;
        qint32 id = 0;
        modFunzioniComuni::CercaCliente(frm, 1, id);

        // ROSSI M matches a single customer, so no list is shown and no box appears.
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(id, 1);
        QCOMPARE(frm.idCliente, 1);
        QCOMPARE(frm.cliente.value(CampoCliente::Nome), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(frm.tag.value(CampoCliente::Nome), qint64(1));
        QCOMPARE(frm.cliente.value(CampoCliente::SecondaRiga), QStringLiteral("DI ROSSI"));
        QCOMPARE(frm.cliente.value(CampoCliente::Indirizzo), QStringLiteral("VIA ROMA 1"));
        QCOMPARE(frm.cliente.value(CampoCliente::Destinazione), QStringLiteral("IDEM"));
        QCOMPARE(frm.tag.value(CampoCliente::Destinazione), qint64(0));
        // City is composed as Cap, Citta, then the province in brackets: 20100 MILANO (MI).
        QCOMPARE(frm.cliente.value(CampoCliente::Citta), QStringLiteral("20100 MILANO (MI)"));
        // IDpagamento 2 yields this terms text and the code "2".
        QCOMPARE(frm.modalita, QStringLiteral("RIMESSA DIRETTA 30 GG D.F."));
        QCOMPARE(frm.codiceModalita, QStringLiteral("2"));
        // The three stored discounts 10, 5 and 0 go into the window's discounts, into the customer
        // fields and into the line's three discount boxes.
        QCOMPARE(frm.scontiImpostati, (ScontiInCascata{Percentuale::intera(10), Percentuale::intera(5), Percentuale()}));
        QVERIFY(!frm.esente);
        QCOMPARE(frm.cliente.value(CampoCliente::EtichettaEsente), QString());
        // The customer is not exempt, so the exemption label is cleared but the exemption text box
        // is not rewritten.
        QCOMPARE(frm.cliente.value(CampoCliente::EsenzioneIva), QStringLiteral("prima 7")); // kept
        // These notes are written because the customer has VisualizzaNoteSuDocumenti set to 1.
        QCOMPARE(frm.cliente.value(CampoCliente::NoteGeneriche), QStringLiteral("Consegna al mattino"));
        QCOMPARE(frm.cliente.value(CampoCliente::ScontoAssociato1), QStringLiteral("10"));
        QCOMPARE(frm.cliente.value(CampoCliente::ScontoAssociato2), QStringLiteral("5"));
        QCOMPARE(frm.cliente.value(CampoCliente::ScontoAssociato3), QStringLiteral("0"));
        QCOMPARE(frm.testi.value(CampoDettaglio::Sconto1), QStringLiteral("10"));
        QCOMPARE(frm.testi.value(CampoDettaglio::Sconto2), QStringLiteral("5"));
        QCOMPARE(frm.testi.value(CampoDettaglio::Sconto3), QStringLiteral("0"));
        QCOMPARE(frm.cliente.value(CampoCliente::PartitaIva), QStringLiteral("01234567890"));
        QCOMPARE(frm.cliente.value(CampoCliente::CodiceFiscale), QStringLiteral("RSSMRA"));
        // List 3 is in the window's combo, so it is both the working list and the original one.
        QCOMPARE(frm.listino, 3);
        QCOMPARE(frm.listinoOriginale, 3);
        QCOMPARE(frm.cliente.value(CampoCliente::ListinoAssociato), QStringLiteral("3"));
    }

    void clienteDatoEsente()
    {
        CampiFinti frm;
        riempi(frm, QString());
        frm.esente = false;
        DialoghiScriptati dialoghi;
        // A nonzero id with an empty name loads customer 2 directly, and the id comes back
        // unchanged.
        qint32 id = 2; // an editor loading its stored customer: no search
        modFunzioniComuni::CercaCliente(frm, 1, id);

        QCOMPARE(id, 2);
        QCOMPARE(frm.idCliente, 2);
        QCOMPARE(frm.cliente.value(CampoCliente::Nome), QStringLiteral("ESENTE SPA"));
        QCOMPARE(frm.cliente.value(CampoCliente::Citta), QStringLiteral("24100 BERGAMO")); // no province, no brackets
        QVERIFY(frm.esente);
        QCOMPARE(frm.cliente.value(CampoCliente::EtichettaEsente), QStringLiteral("ESENTE I.V.A."));
        // The exemption text joins DescrizioneEsenzioneIVA and EstremiEsenzioneIVA with a newline.
        QCOMPARE(frm.cliente.value(CampoCliente::EsenzioneIva), QStringLiteral("Esente art. 8\nDich. 12 del 2005"));
        QCOMPARE(frm.cliente.value(CampoCliente::NoteGeneriche), QStringLiteral("prima 9")); // not shown on documents
        // IDpagamento 0 gives empty terms with the code "0".
        QCOMPARE(frm.modalita, QString());
        QCOMPARE(frm.codiceModalita, QStringLiteral("0"));
        // Reported but accepted.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Attenzione, il cliente e' sprovvisto di Partita IVA e Codice Fiscale!"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Anagrafica Cliente"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);

        // A customer who is not exempt after one who is: the flag and the label go, the text stays.
        qint32 altro = 1;
        // Loading customer 1 straight after shows the exemption being undone. No second box
        // appears, since customer 1 has both tax codes.
        modFunzioniComuni::CercaCliente(frm, 1, altro);
        QVERIFY(!frm.esente);
        QCOMPARE(frm.cliente.value(CampoCliente::EtichettaEsente), QString());
        QCOMPARE(frm.cliente.value(CampoCliente::EsenzioneIva), QStringLiteral("Esente art. 8\nDich. 12 del 2005"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
    }

    // LISTINO matches only customer 6, whose list 12 the window does not accept.
    void listinoRifiutatoDallaFinestra()
    {
        CampiFinti frm;
        riempi(frm, QStringLiteral("LISTINO"));
        DialoghiScriptati dialoghi;
        qint32 id = 0;
        modFunzioniComuni::CercaCliente(frm, 1, id);
        QCOMPARE(id, 6);
        // The customer's list 12 is not in the window's combo: the original list is the one it took.
        QCOMPARE(frm.listino, 0);
        QCOMPARE(frm.listinoOriginale, 0);
        QCOMPARE(frm.cliente.value(CampoCliente::ListinoAssociato), QStringLiteral("0"));
        // With Cap and Citta empty, the city reads as the single space between them.
        QCOMPARE(frm.cliente.value(CampoCliente::Citta), QStringLiteral(" ")); // NULL province: no brackets
    }
};

QV_REGISTER_TEST(tst_CercaCliente);
#include "tst_CercaCliente.moc"
