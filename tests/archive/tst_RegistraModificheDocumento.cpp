/*
 * Exercises the archive layer that loads an existing invoice or pro-forma and saves an edited copy
 * of it, against the database that AmbienteModificaFattura builds. Each test loads a document with
 * CaricaFatturaEsistente through carica, turns it into a ModificheDocumento with comeCaricata,
 * changes some fields, then passes it to RegistraModificheDocumento. The test then compares the
 * stored rows that the query templates read, and the messages that ambiente.dialoghi records.
 * Money read back as raw columns is in ten-thousandths of a euro: Valuta::daEuro(10) is stored as
 * 100000.
 */
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"
#include "archive/data/FatturaEsistente.h"
#include "archive/data/RegistraModificheDocumento.h"
#include "documents/data/clsCalcoli.h"
#include "platform/Errore.h"

#include <QTest>

using testarchivio::AmbienteModificaFattura;
using testarchivio::tuttoMemorizzato;

namespace {

// The save's totals as the calculator gives them for its lines; the notes stay.
void ricalcolaTotali(archivio::ModificheDocumento &d)
{
    // The calculator works from the lines alone, so the totals stay consistent with whatever the
    // test has just edited in d.righe.
    documenti::clsCalcoli calcoli;
    calcoli.Calcola(d.righe);
    d.totali.totaleDocumento = calcoli.TotaleImportoDocumento();
    d.totali.importoTotaleIva = calcoli.TotaleImportoImposta();
    d.totali.totaleIvaEsclusa = calcoli.TotaleImportoVoci();
    d.totali.riepilogo = calcoli.riepilogo();
}

// The invoice as loaded, turned into a save that changes nothing the user could not see.
archivio::ModificheDocumento comeCaricata(const archivio::FatturaEsistente &f)
{
    // d.scadenze is not filled here; only the stored instalments are carried, in
    // scadenzeMemorizzate. The unchanged save still expects Scadenzario to stay identical.
    archivio::ModificheDocumento d;
    d.proforma = f.proforma;
    d.idFattura = f.idFattura;
    d.registro = f.chiave.registro;
    // A document made from delivery notes (daBolle) is saved in prices-only mode, which
    // soloPrezziTieneIlResto checks.
    d.soloPrezzi = f.daBolle;
    d.testata = f.testata;
    d.causaleTrasporto = f.causaleTrasporto;
    d.numeroDettagli = f.numeroDettagli;
    d.totali.noteGeneriche = f.noteGeneriche;
    d.totali.noteEsenzioneIva = f.noteEsenzioneIva;
    d.righe = f.righe;
    // Totals are recomputed rather than copied from the loaded invoice, so a save of an untouched
    // invoice shows whether the calculator agrees with the stored totals.
    ricalcolaTotali(d);
    d.scadenzeMemorizzate = f.scadenze;
    return d;
}

// The key is {number, year, register}, the same order the _data rows of
// caricaUnaChiaveCheNonEsiste use. Every fixture document is in 2005, register 1.
archivio::FatturaEsistente carica(bool proforma, qint32 numero)
{
    return archivio::CaricaFatturaEsistente(proforma, {numero, 2005, 1});
}

// %1 is the IDFattura. The column list covers the whole stored header, so comparing the joined
// rows catches a change to any field.
const QString TestataFattura = QStringLiteral(
    "SELECT NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, IDDestinazione, ModalitaPagamento, "
    "IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso, ColliAspetto, ColliNumero, Sconto, TotaleDocumento, "
    "CodiceIva1, ImponibileIva1, ImportoIva1, ImportoTotaleIva, "
    "TotaleIvaEsclusa, NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli, TipoDocumento, RiferimentoBolla, "
    "CausaleTrasporto FROM Fatture WHERE IDFattura = %1");
// %1 is the table prefix ("Fatture" or "Proforma") and %2 the IDFattura. Ordering by IDRiga makes
// the compared list follow the order in which lines were written.
const QString Righe = QStringLiteral(
    "SELECT IDFattura, IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita, PrezzoUnitario, Sconto1, "
    "Sconto2, Sconto3, TotaleRiga, CodiceIva, IDCodiceIva FROM %1_Dettagli WHERE IDFattura = %2 ORDER BY IDRiga");
// The query has no filter, so every document's instalments are compared. This shows that a save
// leaves the rows of other documents alone.
const QString Scadenze = QStringLiteral(
    "SELECT IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento, Descrizione FROM Scadenzario "
    "ORDER BY IDDocumento, Scadenza");

} // namespace

// Each slot builds its own AmbienteModificaFattura, so every test starts from the same stored
// data.
class tst_RegistraModificheDocumento : public QObject
{
    Q_OBJECT

private slots:
    // Lines come keyed by their IDRiga, by kind; the stored payment mode, discount and instalments
    // with their descriptions come as stored.
    void caricaLaFatturaComeMemorizzata()
    {
        // Invoice number 1 in register 1 of 2005 has IDFattura 10 in the fixture data.
        AmbienteModificaFattura ambiente;
        const archivio::FatturaEsistente f = carica(false, 1);
        QCOMPARE(f.idFattura, qint64(10));
        QCOMPARE(f.tipoDocumento, 2);
        QVERIFY(!f.daBolle);
        QCOMPARE(f.testata.data, QDate(2005, 1, 15));
        QCOMPARE(f.testata.idModalitaPagamento, qint64(3));
        QCOMPARE(f.testata.colliNumero, qint64(3));
        QCOMPARE(f.righe.size(), std::size_t(2));
        QCOMPARE(f.righe[0].chiave, QStringLiteral("r1"));
        QCOMPARE(f.righe[0].quantita, Quantita::intera(4));
        QCOMPARE(f.righe[0].prezzo, Valuta::daEuro(10));
        QCOMPARE(f.righe[0].sconti[1], Percentuale::intera(5));
        // The total is 4 × 10.00 = 40.00, less 10% = 36.00, less 5% = 34.20, which is 3420 cents.
        QCOMPARE(f.righe[0].totale, Valuta::daCentesimi(3420));
        QCOMPARE(f.righe[1].chiave, QStringLiteral("c2"));
        QCOMPARE(f.righe[1].idArticolo, documenti::RigaDettaglio::Descrittiva);
        QCOMPARE(f.scadenze.size(), std::size_t(1));
        QVERIFY(f.scadenze[0].scadenza.saldato);
        QCOMPARE(f.scadenze[0].scadenza.dataPagamento, QDate(2005, 2, 20));
        QCOMPARE(f.scadenze[0].descrizione, QStringLiteral("Pagata con assegno"));

        // Invoice number 2 (IDFattura 11) is the deferred one, built from delivery notes.
        const archivio::FatturaEsistente differita = carica(false, 2);
        QVERIFY(differita.daBolle);
        // The linked notes are found by the invoice's IDFattura, not by its number.
        const auto bolle = archivio::CaricaDDTCollegati(differita.idFattura);
        QCOMPARE(bolle.size(), std::size_t(2));
        QCOMPARE(bolle[0].numero, 3); // in the order of their numbers
        QCOMPARE(bolle[1].numero, 5);
        QCOMPARE(bolle[0].data, QDate(2005, 1, 10));

        // The pro-forma with the invoice's IDFattura has no instalments of its own.
        const archivio::FatturaEsistente proforma = carica(true, 1);
        QCOMPARE(proforma.idFattura, qint64(10));
        QVERIFY(proforma.scadenze.empty());
        QVERIFY(!proforma.daBolle);
    }

    // Each row misses the stored invoice in one part of the key. The "table" row asks the
    // pro-forma table for number 2, which exists only as an invoice.
    void caricaUnaChiaveCheNonEsiste_data()
    {
        QTest::addColumn<bool>("proforma");
        QTest::addColumn<qint32>("numero");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("registro");
        QTest::newRow("number") << false << 9 << 2005 << 1;
        QTest::newRow("year") << false << 1 << 2004 << 1;
        QTest::newRow("register") << false << 1 << 2005 << 2;
        QTest::newRow("table") << true << 2 << 2005 << 1;
    }
    void caricaUnaChiaveCheNonEsiste()
    {
        QFETCH(bool, proforma);
        QFETCH(qint32, numero);
        QFETCH(int, anno);
        QFETCH(int, registro);
        AmbienteModificaFattura ambiente;
        // A missing key raises Errore instead of returning an empty invoice.
        QVERIFY_THROWS_EXCEPTION(Errore, archivio::CaricaFatturaEsistente(proforma, {numero, anno, registro}));
    }

    // Saved as loaded, nothing stored changes but the lines' IDRiga: not even the instalments and
    // their description, nor the payment mode the customer no longer has.
    void salvareSenzaModificheNonCambiaNulla()
    {
        AmbienteModificaFattura ambiente;
        const QString fatture = TestataFattura.arg(10);
        const QString scadenze = QStringLiteral("SELECT * FROM Scadenzario ORDER BY ID");
        const QString righe = Righe.arg(QStringLiteral("Fatture")).arg(10);
        const QStringList primaFatture = ambiente.database.righe(fatture);
        const QStringList primaScadenze = ambiente.database.righe(scadenze);
        const QStringList primaRighe = ambiente.database.righe(righe);

        // The save returns the document number, 1, and shows no dialog.
        QCOMPARE(archivio::RegistraModificheDocumento(comeCaricata(carica(false, 1))), std::optional<qint32>(1));
        QCOMPARE(ambiente.dialoghi.testi(), QStringList{});
        QCOMPARE(ambiente.database.righe(fatture), primaFatture);
        QCOMPARE(ambiente.database.righe(scadenze), primaScadenze);
        QCOMPARE(ambiente.database.righe(righe), primaRighe);
        // These stored values anchor the other checks: price 100000 is 10.00, line total 342000 is
        // 34.20, and the descriptive line has zeros and blanks.
        QCOMPARE(primaRighe, (QStringList{"10|5|RONDELLA|Rondella 8|Pz|2|4.0|100000|10|5|0|342000|A|1",
                                          "10|-5|***|Consegna urgente| |0|0.0|0|0|0|0|0| |0"}));
        // The lines were written again, in list order.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT group_concat(IDRiga) FROM Fatture_Dettagli "
                                                         "WHERE IDFattura = 10")),
                 QStringLiteral("6,7"));
    }

    // A full edit writes every header field it holds, the lines in list order and the schedule
    // shown; a stored instalment lends its description to the row with its due date.
    void modificaCompleta()
    {
        AmbienteModificaFattura ambiente;
        // This test starts from the loaded invoice, so any field not set below keeps its stored
        // value.
        archivio::ModificheDocumento d = comeCaricata(carica(false, 1));
        d.testata.data = QDate(2005, 1, 20);
        d.testata.idCliente = 3;
        d.testata.modalitaPagamento = QStringLiteral("RIMESSA DIRETTA");
        d.testata.idModalitaPagamento = 1;
        d.testata.spedizioneAMezzo = QStringLiteral("Mittente");
        d.testata.porto = QStringLiteral("Assegnato");
        d.testata.colliNumero = 5;
        d.testata.sconto = 3;
        d.testata.idDestinazione = 0;
        d.totali.noteGeneriche = QStringLiteral("Nuove note");
        // The swap puts the descriptive line first. The stored lines must follow this new order.
        std::swap(d.righe[0], d.righe[1]);
        // The padded code is expected back as "***", trimmed.
        d.righe[0].codice = QStringLiteral("  ***  ");
        d.righe[1].prezzo = Valuta::daEuro(20);
        // The new line total is 4 × 20.00 less 10% and 5% = 68.40, stored as 684000.
        d.righe[1].totale = Valuta::daCentesimi(6840);
        // Without this recalculation the header would keep the old 34.20 totals while the lines
        // change.
        ricalcolaTotali(d);
        // The kept instalment is the stored one (due 2005-02-14, paid) with a new Avere of 40.00.
        documenti::Scadenza tenuta = d.scadenzeMemorizzate[0].scadenza;
        tenuta.avere = Valuta::daCentesimi(4000);
        documenti::Scadenza nuova;
        nuova.data = QDate(2005, 3, 14);
        nuova.avere = Valuta::daCentesimi(4344);
        // An instalment without a due date gets no row in the expected Scadenzario.
        documenti::Scadenza senzaData;
        senzaData.avere = Valuta::daEuro(1);
        d.scadenze = std::vector<documenti::Scadenza>{tenuta, nuova, senzaData};

        QCOMPARE(archivio::RegistraModificheDocumento(d), std::optional<qint32>(1));
        // In the expected header, taxable 684000 plus VAT 150500 gives TotaleDocumento 834500.
        // Carrier, weight and package kind are not touched by the edit and keep their stored
        // values.
        QCOMPARE(ambiente.database.righe(TestataFattura.arg(10)),
                 (QStringList{"1|2005|2005-01-20|3|1|0|RIMESSA DIRETTA|1|Mittente|Assegnato|TNT Milano|12|Scatole|5|3.0|"
                              "834500|A|684000|150500|150500|684000|Nuove note||1|2|N|Vendita"}));
        QCOMPARE(ambiente.database.righe(Righe.arg(QStringLiteral("Fatture")).arg(10)),
                 (QStringList{"10|-5|***|Consegna urgente| |0|0.0|0|0|0|0|0| |0",
                              "10|5|RONDELLA|Rondella 8|Pz|2|4.0|200000|10|5|0|684000|A|1"}));
        // The first row keeps its payment date and description because its due date matches the
        // stored instalment. The new row has nulls in those fields. IDDocumento 11's instalment is
        // unchanged.
        QCOMPARE(ambiente.database.righe(Scadenze),
                 (QStringList{"10|1|1|2005-02-14|400000|<null>|2005-02-20|Pagata con assegno",
                              "10|1|0|2005-03-14|434400|<null>|<null>|<null>",
                              "11|1|0|2005-01-31|292800|<null>|<null>|<null>"}));
    }

    // A document made from delivery notes keeps the first block as stored whatever the save holds.
    void soloPrezziTieneIlResto()
    {
        AmbienteModificaFattura ambiente;
        // This is the stored header of the deferred invoice (IDFattura 11), the baseline that
        // every header field below is compared with.
        const QStringList prima = ambiente.database.righe(TestataFattura.arg(11));
        archivio::ModificheDocumento d = comeCaricata(carica(false, 2));
        QVERIFY(d.soloPrezzi);
        d.testata.data = QDate(2005, 6, 1);
        d.testata.idCliente = 1;
        d.testata.modalitaPagamento = QStringLiteral("altro");
        d.testata.idModalitaPagamento = 7;
        d.testata.porto = QStringLiteral("Franco");
        d.testata.sconto = 9;
        // The header edits and the detail count set here must all be ignored in prices-only mode.
        d.numeroDettagli = 8;
        d.righe[1].prezzo = Valuta::daEuro(15);
        d.righe[1].totale = Valuta::daEuro(30);
        // The total is set by hand without ricalcolaTotali. In the expected header it is the only
        // field written, in place of the stored 292800.
        d.totali.totaleDocumento = Valuta::daCentesimi(3660);
        QCOMPARE(archivio::RegistraModificheDocumento(d), std::optional<qint32>(2));
        QString atteso = prima.at(0);
        atteso.replace(QStringLiteral("|292800|"), QStringLiteral("|366000|"));
        QCOMPARE(ambiente.database.righe(TestataFattura.arg(11)), QStringList{atteso});
        // The edited price reaches the line: 15.00 is stored as 150000.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT PrezzoUnitario FROM Fatture_Dettagli WHERE "
                                                         "CodiceArticolo = 'VITE10'")),
                 QStringLiteral("150000"));
        // The reference line keeps its place and its blank code.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT CodiceArticolo || '/' || Descrizione FROM "
                                                         "Fatture_Dettagli WHERE IDFattura = 11 ORDER BY IDRiga")),
                 QStringLiteral("/Rif. DDT n. 3 del 10/01/2005"));
    }

    // A pro-forma never touches Scadenzario, not even the invoice's with the same IDFattura.
    void proformaSenzaScadenze()
    {
        AmbienteModificaFattura ambiente;
        const QStringList scadenze = ambiente.database.righe(Scadenze);
        // This loads pro-forma number 1, which shares IDFattura 10 with invoice number 1. That
        // shared id is why Scadenzario must be left alone.
        archivio::ModificheDocumento d = comeCaricata(carica(true, 1));
        d.scadenze = std::vector<documenti::Scadenza>{};
        d.righe[0].quantita = Quantita::intera(20);
        // The new line total is 20 × 0.45 (stored price 4500) = 9.00, which is 900 cents or 90000
        // stored.
        d.righe[0].totale = Valuta::daCentesimi(900);
        QCOMPARE(archivio::RegistraModificheDocumento(d), std::optional<qint32>(1));
        QCOMPARE(ambiente.database.righe(Scadenze), scadenze);
        QCOMPARE(ambiente.database.righe(Righe.arg(QStringLiteral("Proforma")).arg(10)),
                 QStringList{"10|3|DADO|Dado M8|Kg|1|20.0|4500|0|0|0|90000|E|5"});
    }

    // A customer id of 0 or an article count of 0 makes the save refuse. Each row gives the exact
    // text that must be shown.
    void rifiutata_data()
    {
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("articoli");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("no customer") << 0 << 1 << "Attenzione, non sono stati indicati i dati del cliente!";
        QTest::newRow("no article line") << 1 << 0 << "Attenzione, non sono e' stato indicato nessun articolo!";
    }
    void rifiutata()
    {
        QFETCH(int, cliente);
        QFETCH(int, articoli);
        AmbienteModificaFattura ambiente;
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        archivio::ModificheDocumento d = comeCaricata(carica(false, 1));
        d.testata.idCliente = cliente;
        d.numeroDettagli = articoli;
        // A refused save returns no number and writes nothing.
        QCOMPARE(archivio::RegistraModificheDocumento(d), std::nullopt);
        QTEST(ambiente.dialoghi.testi().join(QLatin1Char('\n')), "messaggio");
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Gestione Fattura"));
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
    }

    // An error on any table undoes the header and the rest, and says so.
    void erroreLasciaTuttoComEra_data()
    {
        // Each row installs a trigger that aborts the insert into one table. This makes the save
        // fail after the header has been written.
        QTest::addColumn<QString>("trigger");
        QTest::newRow("lines") << "CREATE TRIGGER trNo BEFORE INSERT ON Fatture_Dettagli "
                                  "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END;";
        QTest::newRow("instalments") << "CREATE TRIGGER trNo BEFORE INSERT ON Scadenzario "
                                        "BEGIN SELECT RAISE(ABORT, 'rata rifiutata'); END;";
    }
    void erroreLasciaTuttoComEra()
    {
        QFETCH(QString, trigger);
        // The trigger SQL is passed to the environment, so it is in place before the invoice is
        // loaded.
        AmbienteModificaFattura ambiente(trigger);
        const QStringList prima = tuttoMemorizzato(ambiente.database);
        archivio::ModificheDocumento d = comeCaricata(carica(false, 1));
        d.totali.noteGeneriche = QStringLiteral("cambiate");
        // Two instalments make sure Scadenzario gets inserts, so the "instalments" trigger fires.
        d.scadenze = std::vector<documenti::Scadenza>{d.scadenzeMemorizzate[0].scadenza, d.scadenzeMemorizzate[0].scadenza};
        QCOMPARE(archivio::RegistraModificheDocumento(d), std::nullopt);
        // The database matches the snapshot, header notes included. This shows the header update
        // was undone along with the rest.
        QCOMPARE(tuttoMemorizzato(ambiente.database), prima);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const QString testo = ambiente.dialoghi.testi().at(0);
        // Only the prefix and suffix are checked. The error number and text in between come from
        // the database.
        QVERIFY2(testo.startsWith(QLatin1String("Attenzione! Operazione annullata a causa dell'errore n.")), qPrintable(testo));
        QVERIFY2(testo.endsWith(QLatin1String("\nRoutine: RegistraModificheDocumento\nModulo: frmModificaFattura")),
                 qPrintable(testo));
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Critica);
    }
};

QV_REGISTER_TEST(tst_RegistraModificheDocumento);
#include "tst_RegistraModificheDocumento.moc"
