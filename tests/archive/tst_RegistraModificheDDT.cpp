/*
 * Loads existing delivery notes with CaricaDDTEsistente from the unbilled note data and writes
 * edits back with RegistraModificheDDT. It checks the stored reason of transport, the loaded
 * fields, which columns a save changes and which it keeps, and refusals that leave the whole
 * database as it was. It also checks that a trigger failing on the lines rolls back the header.
 * comeCaricata turns a loaded note into an edit record with freshly computed totals, and the tests
 * change single fields of it.
 */
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"
#include "archive/data/DDTEsistente.h"
#include "archive/data/RegistraModificheDDT.h"
#include "documents/data/clsCalcoli.h"
#include "platform/Errore.h"

#include <QTest>

using testarchivio::AmbienteModificaFattura;
using testarchivio::tuttoMemorizzato;

namespace {

// Copies id, header and lines, then lets clsCalcoli recompute the totals and the count of valid
// lines. An unchanged record is then consistent, and any refusal comes only from the field a test
// changes.
archivio::ModificheDDT comeCaricata(const archivio::DDTEsistente &b)
{
    archivio::ModificheDDT d;
    d.idBolla = b.idBolla;
    d.testata = b.testata;
    d.righe = b.righe;
    documenti::clsCalcoli calcoli;
    calcoli.Calcola(d.righe);
    d.numeroDettagli = calcoli.NumeroRigheValide();
    d.totali = {calcoli.TotaleImportoDocumento(), calcoli.TotaleImportoImposta(), calcoli.TotaleImportoVoci(),
                calcoli.riepilogo(), b.noteGeneriche, b.noteEsenzioneIva};
    return d;
}

archivio::DDTEsistente carica(qint32 numero)
{
    // Every note is looked up by its number with 2005 and 1 fixed.
    return archivio::CaricaDDTEsistente({numero, 2005, 1});
}

} // namespace

class tst_RegistraModificheDDT : public QObject
{
    Q_OBJECT

private slots:
    void causaleMemorizzata_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("testo");
        QTest::newRow("sale") << 5 << int(documenti::CausaleBolla::Vendita) << "VVENDITA";
        QTest::newRow("other, own text") << 7 << int(documenti::CausaleBolla::Altro) << "ARIPARAZIONE";
        // The text is the whole stored value, letter included. A stored letter that is not
        // recognised reads as a sale with the sale's text.
        QTest::newRow("unknown letter") << 8 << int(documenti::CausaleBolla::Vendita) << "VVENDITA";
    }
    void causaleMemorizzata()
    {
        QFETCH(int, numero);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        const archivio::DDTEsistente b = carica(numero);
        QTEST(int(b.causale().opzione()), "opzione");
        QTEST(b.causale().testo(), "testo");
    }

    void caricaComeMemorizzata()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        const archivio::DDTEsistente fatturata = carica(5);
        QVERIFY(fatturata.fatturata);
        QCOMPARE(fatturata.numeroFattura, 2);
        QCOMPARE(fatturata.dataFattura, QDate(2005, 1, 31));
        const archivio::DDTEsistente b = carica(7);
        QVERIFY(!b.fatturata);
        QCOMPARE(b.idBolla, qint64(20));
        QCOMPARE(b.righe.size(), std::size_t(2));
        QCOMPARE(b.righe[0].chiave, QStringLiteral("r20"));
        QCOMPARE(b.righe[0].quantita, Quantita::intera(3));
        QCOMPARE(b.righe[1].chiave, QStringLiteral("c21"));
        // A number with no stored note throws Errore rather than returning an empty note.
        QVERIFY_THROWS_EXCEPTION(Errore, carica(99));
    }

    // The header and lines as edited; reason, number, invoice reference and stock as they were.
    void salvaLeModifiche()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        // Columns a save must not touch: number, year, register, invoicing state, type, reason and
        // invoice reference.
        const QString fisso = QStringLiteral(
            "SELECT NumeroDocumento, AnnoDocumento, NumeroRegistro, EmessaFattura, Tipo, CausaleTrasporto, NumeroFattura, "
            "DataFattura FROM Bolle WHERE IDBolla = 20");
        const QStringList prima = ambiente.database.righe(fisso);
        // The stock unloads of all articles; a save of an edited note must not move them.
        const QString magazzino = ambiente.database.valore(QStringLiteral("SELECT group_concat(Scarico) FROM Articoli"));
        archivio::ModificheDDT d = comeCaricata(carica(7));
        d.testata.idCliente = 3;
        d.testata.idModalitaPagamento = 1;
        d.testata.modalitaPagamento = QStringLiteral("RIMESSA DIRETTA");
        d.testata.porto = QStringLiteral("Assegnato");
        d.testata.colliNumero = 4;
        d.righe[0].quantita = Quantita::intera(10);
        d.righe[0].totale = Valuta::daEuro(4);
        // The swap puts the descriptive line first; rows read back in IDRiga order show that the
        // lines are stored in their new order.
        std::swap(d.righe[0], d.righe[1]);
        documenti::clsCalcoli calcoli;
        // The totals from comeCaricata predate the edits, so they are computed again from the
        // changed lines.
        calcoli.Calcola(d.righe);
        d.totali = {calcoli.TotaleImportoDocumento(), calcoli.TotaleImportoImposta(), calcoli.TotaleImportoVoci(),
                    calcoli.riepilogo(), QStringLiteral("Nuove note"), QString()};

        // On success the note's number comes back; a refusal gives nullopt.
        QCOMPARE(archivio::RegistraModificheDDT(d), std::optional<qint32>(7));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{});
        QCOMPARE(ambiente.database.righe(fisso), prima);
        // Amounts are stored in ten-thousandths of a euro: the 4-euro line becomes 40000.
        // NumeroDettagli is 1 because the *** descriptive line is not counted.
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT IDCliente, ModalitaPagamento, IDmodalitaPagamento, Porto, ColliNumero, TotaleDocumento, "
                     "CodiceIva1, TotaleIvaEsclusa, NoteGeneriche, NumeroDettagli FROM Bolle WHERE IDBolla = 20")),
                 QStringList{"3|RIMESSA DIRETTA|1|Assegnato|4|42000|C|40000|Nuove note|1"});
        QCOMPARE(ambiente.database.righe(QStringLiteral(
                     "SELECT CodiceArticolo, Descrizione, Quantita, TotaleRiga FROM Bolle_Dettagli WHERE IDBolla = 20 "
                     "ORDER BY IDRiga")),
                 (QStringList{"***|Fragile|0.0|0", "DADO|Dado M8|10.0|40000"}));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT group_concat(Scarico) FROM Articoli")), magazzino);
    }

    void rifiutata_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("articoli");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no customer") << 7 << 0 << 1 << "Attenzione, non sono stati indicati i dati del cliente!";
        QTest::newRow("no article line") << 7 << 1 << 0 << "Attenzione, non e' stato indicato nessun articolo!";
        // Note 5 is already invoiced, and this refusal comes as a numbered error naming the
        // routine and the module.
        QTest::newRow("invoiced")
            << 5 << 3 << 1
            << "Attenzione! Operazione annullata a causa dell'errore n.5\nIl documento di trasporto e' gia' stato "
               "fatturato e non puo' essere modificato.\nRoutine: RegistraModificheDocumento\nModulo: frmModificaDDT";
    }
    void rifiutata()
    {
        QFETCH(int, numero);
        QFETCH(int, cliente);
        QFETCH(int, articoli);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        // A snapshot of everything stored, so a refusal can be shown to write nothing at all.
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        archivio::ModificheDDT d = comeCaricata(carica(numero));
        d.testata.idCliente = cliente;
        // The article check reads numeroDettagli rather than the lines themselves, so setting it
        // to 0 is enough to cause the refusal.
        d.numeroDettagli = articoli;
        d.totali.noteGeneriche = QStringLiteral("cambiate");
        QCOMPARE(archivio::RegistraModificheDDT(d), std::nullopt);
        QTEST(ambiente.dialoghi.testi().join(QLatin1Char('\n')), "messaggio");
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
    }

    // An error while writing the lines undoes the header too.
    void erroreLasciaTuttoComEra()
    {
        // The trigger aborts every insert into Bolle_Dettagli. The header has been written by
        // then, so an unchanged snapshot proves the header was undone too.
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate +
                                         QStringLiteral("CREATE TRIGGER trNo BEFORE INSERT ON Bolle_Dettagli "
                                                        "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END;"));
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        archivio::ModificheDDT d = comeCaricata(carica(7));
        d.testata.porto = QStringLiteral("Assegnato");
        QCOMPARE(archivio::RegistraModificheDDT(d), std::nullopt);
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
        // value(0) gives an empty string when no message was shown, so the check fails instead of
        // indexing an empty list.
        QVERIFY(ambiente.dialoghi.testi().value(0).startsWith(QLatin1String("Attenzione! Operazione annullata")));
    }
};

QV_REGISTER_TEST(tst_RegistraModificheDDT);
#include "tst_RegistraModificheDDT.moc"
