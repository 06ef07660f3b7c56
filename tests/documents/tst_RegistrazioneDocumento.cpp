/*
 * Runs RegistraDocumento end to end against a scratch database opened as the program's connection,
 * with scripted dialogs recording every message box. Each test builds the same sample document
 * through documento(), changes one aspect, registers it, then reads the stored rows back as
 * pipe-joined text and compares them with the expected strings. The reference year set in
 * contesto() and the fixture's invoice numbered 5 decide which numbers are already taken. A
 * trigger on the detail table refuses the code ROTTO, so a failure can be caused partway through
 * the writes. Most tests also check that no transaction is left open afterwards.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "documents/data/RegistrazioneDocumento.h"
#include "platform/db/Query.h"

#include <QTest>

using namespace testsupport;
using namespace documenti;

namespace {

// Invoice 5 of 2005 in register 1 takes that number; a trigger refuses a line coded "ROTTO", as
// a database error on a line would.
const QString Fixture = QStringLiteral(
    "INSERT INTO Fatture (NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento) "
    "VALUES (5, 2005, 1, 1, 2);"
    "CREATE TRIGGER trRigaRotta BEFORE INSERT ON Fatture_Dettagli WHEN NEW.CodiceArticolo = 'ROTTO' "
    "BEGIN SELECT RAISE(ABORT, 'riga rifiutata'); END;");

// Parses a dd/MM/yyyy date; text in another form gives an invalid QDate.
QDate giorno(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

// Builds an article line whose key is "r" plus the id and whose description is built from the
// code, with 10% and 5% discounts in cascade. Quantity is in thousandths and money in
// ten-thousandths, so millesimi 2500 is 2.5 pieces and is stored as 2.5 in RigheAttese.
RigaDettaglio articolo(qint64 id, const char *codice, qint64 millesimi, qint64 prezzo, qint64 totale,
                       const char *iva, qint64 idIva)
{
    RigaDettaglio riga;
    riga.chiave = QStringLiteral("r%1").arg(id);
    riga.idArticolo = id;
    riga.codice = QString::fromLatin1(codice);
    riga.descrizione = QStringLiteral("Descrizione ") + riga.codice;
    riga.unitaMisura = QStringLiteral("Pezzi");
    riga.quantita = Quantita::daMillesimi(millesimi);
    riga.listino = 2;
    riga.prezzo = Valuta::daDecimillesimi(prezzo);
    riga.sconti = {Percentuale::intera(10), Percentuale::intera(5), Percentuale()};
    riga.totale = Valuta::daDecimillesimi(totale);
    riga.codiceIva = QString::fromLatin1(iva);
    riga.idCodiceIva = idIva;
    return riga;
}

// A descriptive line sets only its key, the Descrittiva marker id, its code and its description.
// RigheAttese expects it stored with IDArticolo -5 and a single space as unit and VAT code.
RigaDettaglio descrittiva(const char *codice)
{
    RigaDettaglio riga;
    riga.chiave = QStringLiteral("c1");
    riga.idArticolo = RigaDettaglio::Descrittiva;
    riga.codice = QString::fromLatin1(codice);
    riga.descrizione = QStringLiteral("Consegna urgente");
    return riga;
}

// An invoice of register 1 with two article lines around a descriptive one, two VAT groups and
// three instalment rows, the last without a date.
DocumentoDaRegistrare documento(TipoDocumento tipo = TipoDocumento::Fattura)
{
    DocumentoDaRegistrare d;
    d.tipo = tipo;
    d.numero = 7;
    d.registro = 1;
    d.testata.data = giorno("15/01/2005");
    d.testata.idCliente = 1;
    d.testata.idDestinazione = 3;
    d.testata.modalitaPagamento = QStringLiteral("RI.BA. 30/60 GG D.F.F.M.");
    d.testata.idModalitaPagamento = 6;
    d.testata.spedizioneAMezzo = QStringLiteral("Vettore");
    d.testata.porto = QStringLiteral("Franco");
    d.testata.vettore = QStringLiteral("TRASPORTI SRL");
    d.testata.peso = QStringLiteral("12 kg");
    d.testata.colliAspetto = QStringLiteral("Scatole");
    d.testata.colliNumero = 2;
    d.totaleDocumento = Valuta::daDecimillesimi(412345); // shown 41,23
    d.importoTotaleIva = Valuta::daCentesimi(719);
    d.totaleIvaEsclusa = Valuta::daCentesimi(3404);
    // The VAT summary is given in cents and is stored in ten-thousandths, so a taxable amount of
    // 3078 cents reads back as ImponibileIva1 307800.
    d.riepilogo[0] = {QStringLiteral("A"), 22, QStringLiteral("IVA ordinaria 22%"), Valuta::daCentesimi(3078),
                      Valuta::daCentesimi(677), Valuta::daCentesimi(3755)};
    d.riepilogo[1] = {QStringLiteral("C"), 5, QStringLiteral("IVA ridotta 5%"), Valuta::daCentesimi(326),
                      Valuta::daCentesimi(16), Valuta::daCentesimi(342)};
    d.noteGeneriche = QStringLiteral("Grazie");
    d.noteEsenzioneIva = QString();
    // Counts the two article lines and not the descriptive one. A value of 0 is what the "no
    // article line" validation row relies on.
    d.numeroDettagli = 2;
    d.righe = {articolo(1, "VITE10", 3000, 120000, 307800, "A", 1), descrittiva(" ***F "),
               articolo(3, "DADO", 2500, 14567, 32600, "C", 3)};
    // Each instalment holds a due date, avere, dare, a settled flag and a payment date. The third
    // has no date, and registraOgniTipo expects only two Scadenzario rows, so a dateless
    // instalment is not stored.
    d.scadenze = {{giorno("28/02/2005"), Valuta::daCentesimi(2062), std::nullopt, false, QDate()},
                  {giorno("31/03/2005"), Valuta::daCentesimi(2061), std::nullopt, true, giorno("02/04/2005")},
                  {QDate(), Valuta::daCentesimi(1), std::nullopt, false, QDate()}};
    return d;
}

// The column order here must match the field order of TestataAttesa. Only two of the five VAT
// slots are filled; the rest read back empty or 0.
const QString ColonneTestata = QStringLiteral(
    "NumeroDocumento, AnnoDocumento, DataDocumento, IDCliente, NumeroRegistro, IDDestinazione, ModalitaPagamento, "
    "IDmodalitaPagamento, SpedizioneAMezzo, Porto, Vettore, Peso, ColliAspetto, ColliNumero, Sconto, TotaleDocumento, "
    "CodiceIva1, Descrizioneiva1, AliquotaIva1, ImponibileIva1, ImportoIva1, CodiceIva2, Descrizioneiva2, "
    "AliquotaIva2, ImponibileIva2, ImportoIva2, CodiceIva3, Descrizioneiva3, aliquotaiva3, ImponibileIva3, "
    "ImportoIva3, Codiceiva4, Descrizioneiva4, aliquotaiva4, ImponibileIva4, ImportoIva4, Codiceiva5, "
    "Descrizioneiva5, aliquotaiva5, ImponibileIva5, ImportoIva5, ImportoTotaleIva, TotaleIvaEsclusa, "
    "NoteGeneriche, NoteEsenzioneIVA, NumeroDettagli");

// %1 takes the document number, and registraOgniTipo replaces the register field, which is 1 here.
// TotaleDocumento 412300 comes from 412345 ten-thousandths with the digits below the cent dropped.
const QString TestataAttesa = QStringLiteral(
    "%1|2005|2005-01-15|1|1|3|RI.BA. 30/60 GG D.F.F.M.|6|Vettore|Franco|TRASPORTI SRL|12 kg|Scatole|2|0.0|412300|"
    "A|IVA ordinaria 22%|22|307800|67700|C|IVA ridotta 5%|5|32600|1600|||0|0|0|||0|0|0|||0|0|0|71900|340400|Grazie||2");

const QString ColonneRiga = QStringLiteral(
    "IDArticolo, CodiceArticolo, Descrizione, UnitaMisura, Listino, Quantita, PrezzoUnitario, Sconto1, Sconto2, "
    "Sconto3, TotaleRiga, CodiceIva, IDCodiceIva, AliquotaIva");

// These are detail rows without their leading document key, which registraOgniTipo prepends. The
// unit "Pezzi" is stored as "Pe", DADO's price 14567 as 14600 (to the cent), and the descriptive
// code " ***F " is trimmed.
const QStringList RigheAttese{
    QStringLiteral("1|VITE10|Descrizione VITE10|Pe|2|3.0|120000|10|5|0|307800|A|1|0"),
    QStringLiteral("-5|***F|Consegna urgente| |0|0.0|0|0|0|0|0| |0|0"),
    QStringLiteral("3|DADO|Descrizione DADO|Pe|2|2.5|14600|10|5|0|32600|C|3|0"),
};

} // namespace

class tst_RegistrazioneDocumento : public QObject
{
    Q_OBJECT

private slots:
    // Resets the settings before every test so that none sees another's changes.
    void init() { azzeraImpostazioni(); }

    // Each row gives the document kind as an int, the values of that kind's own columns, the
    // register, and the expected Scadenzario rows without the document id. Delivery notes and
    // pro-formas expect no instalments.
    void registraOgniTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("propri");  // the kind's own columns
        QTest::addColumn<QString>("colonneProprie");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QStringList>("scadenze");
        // The fields are IDRegistro, Saldato, Scadenza, avere, dare and Data_Pagamento; for
        // example, 2062 cents is stored as avere 206200.
        const QStringList conScadenze{QStringLiteral("1|0|2005-02-28|206200|<null>|<null>"),
                                      QStringLiteral("1|1|2005-03-31|206100|<null>|2005-04-02")};
        // The Altro causale typed as "reso merce" is stored upper-cased, with Tipo A and
        // EmessaFattura N.
        QTest::newRow("delivery note") << 1 << "N|A|RESO MERCE" << "EmessaFattura, Tipo, CausaleTrasporto" << 1
                                       << QStringList();
        QTest::newRow("invoice") << 2 << "2" << "TipoDocumento" << 1 << conScadenze;
        QTest::newRow("pro-forma") << 3 << "VENDITA" << "CausaleTrasporto" << 1 << QStringList();
        QTest::newRow("credit note, register 2") << 4 << "4" << "TipoDocumento" << 2
                                                 << QStringList{QStringLiteral("2|0|2005-02-28|<null>|206200|<null>"),
                                                                QStringLiteral("2|1|2005-03-31|<null>|206100|2005-04-02")};
        QTest::newRow("debit note") << 5 << "5" << "TipoDocumento" << 1 << conScadenze;
    }
    void registraOgniTipo()
    {
        QFETCH(int, tipo);
        QFETCH(int, registro);
        QFETCH(QString, propri);
        QFETCH(QString, colonneProprie);
        QFETCH(QStringList, scadenze);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;

        auto d = documento(TipoDocumento(tipo));
        d.registro = registro;
        // Only the delivery note is given a causale; the pro-forma row still expects VENDITA in
        // CausaleTrasporto.
        if (d.tipo == TipoDocumento::Bolla)
            d.causale = CausaleBolla(CausaleBolla::Altro, QStringLiteral("reso merce"));
        // For a register other than 1, avere and dare are swapped so that the amounts sit on the
        // dare side, which is what the credit-note row expects.
        if (registro != 1)
            for (auto &s : d.scadenze)
                std::swap(s.avere, s.dare);
        const auto registrato = RegistraDocumento(d);
        QVERIFY(registrato.has_value());
        // A clean registration shows no message at all.
        QCOMPARE(dialoghi.messaggi.size(), 0);
        QCOMPARE(registrato->numero, 7);
        QCOMPARE(registrato->registro, registro);

        // datiTipo gives the header and detail tables for the kind. Delivery notes are keyed on
        // IDBolla and every other kind on IDFattura.
        const DatiTipoDocumento &dati = datiTipo(d.tipo);
        const QString chiave = d.tipo == TipoDocumento::Bolla ? QStringLiteral("IDBolla") : QStringLiteral("IDFattura");
        QString attesa = TestataAttesa.arg(7);
        // The fixed header string carries register 1. The surrounding year, date and customer
        // fields anchor the replacement so that only the register field changes.
        attesa.replace(QStringLiteral("|2005|2005-01-15|1|1|"), QStringLiteral("|2005|2005-01-15|1|%1|").arg(registro));
        QCOMPARE(database.righe(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = %5")
                                    .arg(ColonneTestata, colonneProprie, dati.tabellaTestata, chiave)
                                    .arg(registrato->id)),
                 QStringList{attesa + QLatin1Char('|') + propri});
        // The fixture leaves the detail tables empty, so every row read here must carry the new
        // document's id, in insertion order.
        QCOMPARE(database.righe(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY IDRiga")
                                    .arg(chiave, ColonneRiga, dati.tabellaDettagli)),
                 [&] {
                     QStringList attese;
                     for (const QString &r : RigheAttese)
                         attese << QString::number(registrato->id) + QLatin1Char('|') + r;
                     return attese;
                 }());
        QStringList scadenzeAttese;
        for (const QString &s : scadenze)
            scadenzeAttese << QString::number(registrato->id) + QLatin1Char('|') + s;
        // The whole Scadenzario table is compared, so any stored dateless instalment, or any
        // instalment from a kind that has none, would fail the test.
        QCOMPARE(database.righe(QStringLiteral("SELECT IDDocumento, IDRegistro, Saldato, Scadenza, avere, dare, "
                                               "Data_Pagamento FROM Scadenzario ORDER BY ID")),
                 scadenzeAttese);
        // A successful registration must have committed and closed its transaction.
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }

    // Each failing check shows its message and writes nothing; the first failing one wins.
    void validazione_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("dettagli");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("messaggio");
        // This row fails both the customer check and the article check, yet only the customer
        // message appears, so the customer is checked first.
        QTest::newRow("no customer") << 2 << 0 << 0 << 4 << "Attenzione, non sono stati indicati i dati del cliente!";
        QTest::newRow("no article line") << 2 << 1 << 0 << 0
                                         << "Attenzione, non sono e' stato indicato nessun articolo!";
        // A delivery note (kind 1) with causale option 4 and no text.
        QTest::newRow("Altro without a text") << 1 << 1 << 2 << 4 << "Attenzione, indicare la causale del documento!";
    }
    void validazione()
    {
        QFETCH(int, tipo);
        QFETCH(int, cliente);
        QFETCH(int, dettagli);
        QFETCH(int, opzione);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        auto d = documento(TipoDocumento(tipo));
        d.testata.idCliente = cliente;
        d.numeroDettagli = dettagli;
        // Every row sets a causale, but only the delivery-note row expects the causale message.
        d.causale = CausaleBolla(CausaleBolla::Opzione(opzione));
        QVERIFY(!RegistraDocumento(d).has_value());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, messaggio);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
        // The single row counted is the fixture's invoice.
        QCOMPARE(database.valore(QStringLiteral("SELECT (SELECT COUNT(*) FROM Fatture) + (SELECT COUNT(*) FROM Bolle)")),
                 QStringLiteral("1"));
    }

    // A number taken in the same year and register: No writes nothing, Yes takes the next one.
    void numeroGiaUsato_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void numeroGiaUsato()
    {
        QFETCH(bool, si);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        // Queues the answer to the question about the number already in use.
        dialoghi.rispondi(si ? ui::Risposta::Si : ui::Risposta::No);
        auto d = documento(TipoDocumento::NotaCredito);
        // Number 5 belongs to the fixture's invoice, not to a credit note. It still counts as
        // taken, so numbers are shared across kinds within a year and register.
        d.numero = 5;
        const auto registrato = RegistraDocumento(d);
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 QStringLiteral("Attenzione! Il numero di documento indicato e' gia' stato utilizzato!\n"
                                "Per registrare il documento corrente verra' utilizzato il numero progressivo di "
                                "registro.\nContinuare con la registrazione?"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Registrazione documento"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Domanda);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(registrato.has_value(), si);
        // With Yes the credit note takes 6, the number after the 5 already stored.
        QCOMPARE(database.righe(QStringLiteral("SELECT NumeroDocumento, TipoDocumento FROM Fatture ORDER BY IDFattura")),
                 si ? (QStringList{QStringLiteral("5|2"), QStringLiteral("6|4")}) : (QStringList{QStringLiteral("5|2")}));
        // All three lines are stored, the descriptive one included.
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QString::fromLatin1(si ? "3" : "0"));
        if (si)
            QCOMPARE(registrato->numero, 6);
    }

    // The same number in another register or year is free.
    void numeroLiberoAltrove_data()
    {
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("anno");
        QTest::newRow("other register") << 2 << "2005";
        QTest::newRow("other year") << 1 << "2006";
    }
    void numeroLiberoAltrove()
    {
        QFETCH(int, registro);
        QFETCH(QString, anno);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        // Only the reference year changes; the document date stays 15/01/2005 in the "other year"
        // row as well.
        contesto().annoRiferimento = anno;
        DialoghiScriptati dialoghi;
        auto d = documento();
        d.numero = 5;
        d.registro = registro;
        const auto registrato = RegistraDocumento(d);
        QVERIFY(registrato.has_value());
        QCOMPARE(registrato->numero, 5);
        QCOMPARE(dialoghi.messaggi.size(), 0);
    }

    // The instalments generated from the stored payment mode reach Scadenzario with their dates,
    // sharing the total to the cent.
    void scadenzeGenerate_data()
    {
        QTest::addColumn<int>("modalita");
        QTest::addColumn<QStringList>("attese");
        // 4123 cents split in two gives 2062 and 2061, and in three gives 1374, 1374 and 1375;
        // each split adds back to 4123.
        QTest::newRow("DF 30") << 2 << QStringList{QStringLiteral("2005-02-14|4123")};
        QTest::newRow("FM 30/60") << 6 << QStringList{QStringLiteral("2005-03-02|2062"), QStringLiteral("2005-04-01|2061")};
        QTest::newRow("FM 30/60/90") << 7 << QStringList{QStringLiteral("2005-03-02|1374"), QStringLiteral("2005-04-01|1374"),
                                                         QStringLiteral("2005-05-01|1375")};
    }
    void scadenzeGenerate()
    {
        QFETCH(int, modalita);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        auto d = documento();
        d.totaleDocumento = Valuta::daCentesimi(4123); // shown 41,23; its decimals below the cent are not shared
        // The generated instalments replace the three rows set by documento().
        d.scadenze = GeneraScadenze(LeggiModalitaPagamentoScadenze(modalita), d.testata.data, d.registro, d.totaleDocumento);
        QVERIFY(RegistraDocumento(d).has_value());
        // avere is stored in ten-thousandths, so dividing by 100 gives cents.
        QTEST(database.righe(QStringLiteral("SELECT Scadenza, avere / 100 FROM Scadenzario ORDER BY ID")), "attese");
    }

    // Another program holds the file for writing: the transaction cannot begin, the message says
    // "Errore n." and nothing is written.
    void transazioneNonAvviata()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        // A second connection to the same file takes the write lock with BEGIN IMMEDIATE, so the
        // program's own transaction cannot begin.
        auto altra = database.apriSeparata();
        altra->eseguiScript(QStringLiteral("BEGIN IMMEDIATE"));
        QVERIFY(!RegistraDocumento(documento()).has_value());
        // The lock is released only after the call, so the registration ran while it was held.
        altra->eseguiScript(QStringLiteral("ROLLBACK"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QStringList linee = dialoghi.messaggi[0].testo.split(QLatin1Char('\n'));
        // The message has four lines: the error, its description, the routine and the module.
        QCOMPARE(linee.size(), 4);
        QVERIFY2(linee[0].startsWith(QStringLiteral("Errore n.")), qPrintable(linee[0]));
        QCOMPARE(linee[2], QStringLiteral("Routine: RegistraDocumento"));
        QCOMPARE(linee[3], QStringLiteral("Modulo: frmEmissioneDocumento"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("1"));
    }

    // A database error on the third line leaves nothing of the document and shows the rollback.
    void erroreSullaTerzaRiga()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        auto d = documento();
        // Copying the first line makes four lines. The line at index 2, formerly DADO, now carries
        // ROTTO, so the two lines written before it must be undone as well.
        d.righe.push_back(d.righe[0]);
        d.righe[2].codice = QStringLiteral("ROTTO");
        QVERIFY(!RegistraDocumento(d).has_value());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = dialoghi.messaggi[0];
        QCOMPARE(m.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(m.icona, ui::Icona::Critica);
        const QStringList linee = m.testo.split(QLatin1Char('\n'));
        QCOMPARE(linee.size(), 4);
        // The trigger's refusal keeps SQLite's extended code and its text.
        QCOMPARE(linee[0], QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n.1811"));
        QVERIFY2(linee[1].contains(QStringLiteral("riga rifiutata")), qPrintable(linee[1]));
        QCOMPARE(linee[2], QStringLiteral("Routine: RegistraDocumento"));
        QCOMPARE(linee[3], QStringLiteral("Modulo: frmEmissioneDocumento"));
        // Only the fixture's invoice is left.
        QCOMPARE(database.righe(QStringLiteral("SELECT NumeroDocumento FROM Fatture")), QStringList{QStringLiteral("5")});
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("0"));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("0"));
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
        // The window stays usable: the same document registers once the line is right.
        d.righe[2].codice = QStringLiteral("VITE10");
        QVERIFY(RegistraDocumento(d).has_value());
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("4"));
    }

    // The stock unload is written in the document's transaction: stored with it, never without it;
    // an unload that fails is undone alone and the document stays. No message is shown meanwhile:
    // the caller shows the unload's outcome once everything is stored.
    void scaricoNellaTransazioneDelDocumento_data()
    {
        QTest::addColumn<QString>("bloccato"); // the article whose update a trigger refuses
        QTest::addColumn<bool>("rigaRotta");   // the third line refused: the document is not written
        QTest::addColumn<int>("fatture");
        QTest::addColumn<QString>("scarico");  // Scarico of VITE10 and DADO afterwards
        QTest::addColumn<bool>("eseguito");
        // 3.0 and 2.5 are the quantities of VITE10 and DADO. An empty blocked code matches no
        // stored code, so the trigger never fires.
        QTest::newRow("stored together") << "" << false << 2 << "3.0|2.5" << true;
        // The refusal on DADO also leaves VITE10 at 0.0, so the unload is undone as a whole while
        // the document and its four lines stay.
        QTest::newRow("unload refused: the document alone") << "DADO" << false << 2 << "0.0|0.0" << false;
        // The eseguito value goes unread here, because the test returns early when nothing is
        // registered.
        QTest::newRow("document refused: no unload") << "" << true << 1 << "0.0|0.0" << true;
    }
    void scaricoNellaTransazioneDelDocumento()
    {
        QFETCH(QString, bloccato);
        QFETCH(bool, rigaRotta);
        QFETCH(QString, scarico);
        // Both stocked articles start with Scarico 0. The trigger refuses updates to the article
        // whose code is the row's bloccato value.
        DatabaseDiProva database(
            Fixture +
            QStringLiteral("INSERT INTO Articoli (IDArticolo, CodiceMagazzino, IDCodiceIva, Scarico) VALUES "
                           "(1, 'VITE10', 1, 0), (3, 'DADO', 3, 0);"
                           "CREATE TRIGGER trArticoloBloccato BEFORE UPDATE ON Articoli WHEN NEW.CodiceMagazzino = '%1' "
                           "BEGIN SELECT RAISE(ABORT, 'articolo bloccato'); END;")
                .arg(bloccato));
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        DialoghiScriptati dialoghi;
        auto d = documento();
        d.scaricaMagazzino = true;
        d.righe.push_back(articolo(9, "TRASPORTO", 1000, 50000, 50000, "A", 1)); // no article: nothing to move
        if (rigaRotta)
            d.righe[2].codice = QStringLiteral("ROTTO");
        const auto registrato = RegistraDocumento(d);
        QCOMPARE(registrato.has_value(), !rigaRotta);
        // Only a refused document shows a message; a refused unload stays silent.
        QCOMPARE(dialoghi.messaggi.size(), rigaRotta ? 1 : 0);
        QTEST(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")).toInt(), "fatture");
        QCOMPARE(database.righe(QStringLiteral("SELECT Scarico FROM Articoli ORDER BY IDArticolo")).join(QLatin1Char('|')),
                 scarico);
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
        if (!registrato)
            return;
        QTEST(registrato->scarico.eseguito, "eseguito");
        if (registrato->scarico.eseguito) {
            // TRASPORTO uses id 9, which has no Articoli row, so it is reported as a code without
            // an article.
            QCOMPARE(registrato->scarico.codiciSenzaArticolo, QStringList{QStringLiteral("TRASPORTO")});
        } else {
            QVERIFY(registrato->scarico.errore.has_value());
            QVERIFY(registrato->scarico.errore->descrizione().contains(QStringLiteral("articolo bloccato")));
            // The document's four lines remain stored although the unload failed.
            QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("4"));
        }
    }

    // A sale whose stock values would leave what their columns hold (the value sold beyond the
    // largest amount, the value loaded below the smallest) refuses the document with its unload:
    // nothing is written, every stock column still reads back, and the user is told which article.
    void scaricoOltreIlLimite_data()
    {
        QTest::addColumn<QString>("articolo"); // VITE10's stock columns before the sale
        // Already sold the largest whole price whose VAT fits: the line's total would pass the range.
        QTest::newRow("value sold") << "CostoMedio = 0, CaricoValore = 0, ScaricoValore = 7560141013815380000";
        // The largest average cost: the value loaded would fall below the range.
        QTest::newRow("value loaded") << "CostoMedio = 9223372036854775807, CaricoValore = -100, ScaricoValore = 0";
    }
    void scaricoOltreIlLimite()
    {
        QFETCH(QString, articolo);
        // VITE10 receives the row's stock columns, while DADO keeps the defaults.
        DatabaseDiProva database(Fixture + QStringLiteral("INSERT INTO Articoli (IDArticolo, CodiceMagazzino, IDCodiceIva) "
                                                          "VALUES (1, 'VITE10', 1), (3, 'DADO', 3);"
                                                          "UPDATE Articoli SET %1 WHERE IDArticolo = 1;")
                                               .arg(articolo));
        database.apriComeConnessioneProgramma();
        contesto().annoRiferimento = QStringLiteral("2005");
        // typeof is read as well, so the check also catches a column whose storage class changes.
        const QString colonne = QStringLiteral(
            "SELECT CodiceMagazzino, typeof(CostoMedio), typeof(CaricoValore), typeof(ScaricoValore), CostoMedio, "
            "CaricoValore, ScaricoValore, Carico, Scarico, Giacenza, CostoUltimo FROM Articoli ORDER BY IDArticolo");
        const QStringList prima = database.righe(colonne);
        DialoghiScriptati dialoghi;
        auto d = documento();
        d.scaricaMagazzino = true;
        // Only the first line's price and total change; its quantity stays 3.
        d.righe[0].prezzo = Valuta::daEuro(756014101381538);
        d.righe[0].totale = Valuta::daEuro(756014101381538);
        QVERIFY(!RegistraDocumento(d).has_value());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QStringList linee = dialoghi.messaggi[0].testo.split(QLatin1Char('\n'));
        QCOMPARE(linee.value(0), QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n.6"));
        QVERIFY2(linee.value(1).contains(QStringLiteral("VITE10")), qPrintable(linee.value(1)));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(database.righe(QStringLiteral("SELECT NumeroDocumento FROM Fatture")), QStringList{QStringLiteral("5")});
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture_Dettagli")), QStringLiteral("0"));
        QCOMPARE(database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("0"));
        // Every stock column of both articles, storage classes included, must read back exactly as
        // before.
        QCOMPARE(database.righe(colonne), prima);
        QVERIFY(!modMain::ConnessioneDB().inTransazione());
    }
};

QV_REGISTER_TEST(tst_RegistrazioneDocumento);
#include "tst_RegistrazioneDocumento.moc"
