/*
 * Tests the emission of one deferred invoice from several delivery notes: its header, VAT groups,
 * lines, references, the notes' marks and the instalments it stores, along with the merge of VAT
 * summaries, the refusals and the rollback after a failure. It also checks that the emission's
 * queries use indexes. Each slot opens a fresh AmbienteConversione and calls EmettiFatturaDaDDT
 * through emetti with note IDs, a register and a fixed day, then reads the rows back. Failures are
 * checked by comparing tuttoCioCheScriveLaFattura before and after, and by the single box they
 * show. erroreAnnullaTutto then repairs the database and emits again to show the failed attempt
 * left its number unused.
 */
#include "support/TestRegistry.h"

#include "AmbienteConversione.h"
#include "conversion/data/BolleDaFatturare.h"
#include "conversion/data/FatturaDaDDT.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <QTest>

using namespace testsupport;
using testconversione::AmbienteConversione;

namespace {

// The fixed day becomes the invoice date, the DataFattura written on each marked note, and the
// start of the instalment due dates.
const QDate OggiFattura(2005, 6, 30);

// The notes are passed in list order. That order sets the headings, the references and the order
// in which VAT groups first appear.
std::optional<conversione::FatturaDaDDTEmessa> emetti(std::vector<qint64> bolle, int registro = 1)
{
    return conversione::EmettiFatturaDaDDT({std::move(bolle), registro, OggiFattura});
}

// Every row the emission may write, to show that nothing of it was stored.
QStringList tuttoCioCheScriveLaFattura(const DatabaseDiProva &d)
{
    // Gives one row per table, a letter with its row count. For Bolle it gives each note's mark,
    // number and date joined, so a mark that was written and not rolled back shows even though no
    // row count changes.
    return d.righe(QStringLiteral("SELECT 'F', COUNT(*) FROM Fatture UNION ALL SELECT 'D', COUNT(*) FROM "
                                  "Fatture_Dettagli UNION ALL SELECT 'R', COUNT(*) FROM Fatture_RiferimentoBolle "
                                  "UNION ALL SELECT 'S', COUNT(*) FROM Scadenzario UNION ALL SELECT 'B', "
                                  "group_concat(IFNULL(EmessaFattura, '-') || NumeroFattura || IFNULL(DataFattura, "
                                  "'-'), ',') FROM Bolle"));
}

} // namespace

class tst_FatturaDaDDT : public QObject
{
    Q_OBJECT

private slots:
    // Three notes (the first with the codes A and B, the second C and A again, the third D without
    // lines) make one invoice: every stored row checked against the notes.
    void emissioneCompleta()
    {
        AmbienteConversione ambiente;
        // Notes 10, 11 and 14 are ROSSI's n.1, n.2 and n.5 in register 1 of 2005, where the next
        // invoice number is 10.
        const auto fattura = emetti({10, 11, 14});
        QVERIFY(fattura);
        QCOMPARE(fattura->numero, 10);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        const DatabaseDiProva &d = ambiente.database;
        const QString id = QString::number(fattura->idFattura);

        // Header: the last note's customer, mode and notes; summed taxable amount and line count;
        // the groups in order of first appearance, with the first note's rate and description; each
        // group's tax on its merged amount (A: 20,04 at 22% is 4,41, where the notes' taxes add up
        // to 4,40); the total is the taxable amount plus that tax.
        QCOMPARE(d.righe(QStringLiteral(
                     "SELECT TipoDocumento, NumeroDocumento, DataDocumento, AnnoDocumento, NumeroRegistro, "
                     "RiferimentoBolla, IDCliente, IDDestinazione, IDmodalitaPagamento, ModalitaPagamento, "
                     "NumeroDettagli, Sconto, TotaleIvaEsclusa, ImportoTotaleIva, TotaleDocumento, NoteEsenzioneIVA, "
                     "NoteGeneriche FROM Fatture WHERE IDFattura = ") + id),
                 QStringList{QStringLiteral("1|10|2005-06-30|2005|1|S|1|0|7|RI.BA. 30/60/90 GG D.F.F.M.|4|0.0|"
                                            "1000400|108100|1108500||ULTIMA")});
        // Group A merges 100200 + 100200 = 200400; at 22% that is 44088, stored as 44100. B, C and
        // D keep the notes' 50000, 10000 and 4000. The taxes sum to 108100; added to the taxable
        // 600200 + 300200 + 100000 = 1000400 they give 1108500, which splits into three equal
        // instalments of 369500. NumeroDettagli is 4, the notes' counts 2 + 2 + 0, not the number
        // of lines written.
        QCOMPARE(d.righe(QStringLiteral(
                     "SELECT CodiceIva1, AliquotaIva1, Descrizioneiva1, ImponibileIva1, ImportoIva1, CodiceIva2, "
                     "AliquotaIva2, Descrizioneiva2, ImponibileIva2, ImportoIva2, CodiceIva3, aliquotaiva3, "
                     "Descrizioneiva3, ImponibileIva3, ImportoIva3, Codiceiva4, aliquotaiva4, Descrizioneiva4, "
                     "ImponibileIva4, ImportoIva4, Codiceiva5, aliquotaiva5, Descrizioneiva5, ImponibileIva5, "
                     "ImportoIva5 FROM Fatture WHERE IDFattura = ") + id),
                 QStringList{QStringLiteral("A|22|IVA ordinaria 22%|200400|44100|B|10|IVA ridotta 10%|500000|50000|"
                                            "C|5|IVA ridotta 5%|200000|10000|D|4|IVA minima 4%|100000|4000||0||0|0")});

        // Lines: a heading per note, then its lines in entry order; "***D" left out, "***F" made
        // "***", "***" and "***d" (another code) as they are; values copied, missing unit and code
        // as empty text.
        QCOMPARE(d.righe(QStringLiteral(
                     "SELECT CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, Listino, PrezzoUnitario, "
                     "Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, CodiceIva, IDCodiceIva FROM Fatture_Dettagli "
                     "WHERE IDFattura = ") + id + QStringLiteral(" ORDER BY IDRiga")),
                 (QStringList{
                     QStringLiteral(" |Riferimento D.D.T. n.1 del 01/03/2005| |0|0.0|0|0|0|0|0|0|-5||0"),
                     QStringLiteral("VITE10|Vite zincata 10|Pz|22|1.0|2|100200|0|0|0|100200|1|A|1"),
                     QStringLiteral("***|solo fattura| |0|0.0|0|0|0|0|0|0|-5| |0"),
                     QStringLiteral("***|descrittiva||0|0.0|0|0|0|0|0|0|-5||0"),
                     QStringLiteral("VITE12|Vite zincata 12|Nr|10|5.5|1|100000|10|5|0|500000|2|B|2"),
                     QStringLiteral("***d|minuscolo| |0|0.0|0|0|0|0|0|0|-5| |0"),
                     QStringLiteral(" |Riferimento D.D.T. n.2 del 15/03/2005| |0|0.0|0|0|0|0|0|0|-5||0"),
                     QStringLiteral("DADO|Dado M8|Kg|5|4.0|1|50000|0|0|0|200000|3|C|3"),
                     QStringLiteral("VITE10|Vite zincata 10|Pz|22|1.0|2|100200|0|0|0|100200|1|A|1"),
                     QStringLiteral(" |Riferimento D.D.T. n.5 del 10/05/2005| |0|0.0|0|0|0|0|0|0|-5||0"),
                 }));

        // References in list order, the notes marked with the invoice, nothing else changed.
        QCOMPARE(d.righe(QStringLiteral("SELECT IDFattura = ") + id +
                         QStringLiteral(", DataBolla, IDBolla, NumeroBolla FROM Fatture_RiferimentoBolle ORDER BY "
                                        "rowid")),
                 (QStringList{QStringLiteral("1|2005-03-01|10|1"), QStringLiteral("1|2005-03-15|11|2"),
                              QStringLiteral("1|2005-05-10|14|5")}));
        // Note 12 (a return) and note 13 (already on invoice 7) are left as they were. The three
        // emitted notes get S, number 10 and the day, keeping their own type and total; note 14's
        // NULL type stays NULL.
        QCOMPARE(d.righe(QStringLiteral("SELECT IDBolla, EmessaFattura, NumeroFattura, DataFattura, Tipo, "
                                        "TotaleDocumento FROM Bolle WHERE IDBolla IN (10, 11, 12, 13, 14) ORDER BY 1")),
                 (QStringList{QStringLiteral("10|S|10|2005-06-30|V|672200"),
                              QStringLiteral("11|S|10|2005-06-30|V|332200"),
                              QStringLiteral("12|<null>|0|<null>|R|0"), QStringLiteral("13|S|7|2005-04-30|V|0"),
                              QStringLiteral("14|S|10|2005-06-30|<null>|104000")}));

        // Mode 7 from the end of June on register 1: three unpaid instalments in avere adding up to
        // the total.
        QCOMPARE(d.righe(QStringLiteral("SELECT IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento FROM "
                                        "Scadenzario WHERE IDDocumento = ") + id + QStringLiteral(" ORDER BY ID")),
                 (QStringList{QStringLiteral("1|0|2005-07-30|369500|<null>|<null>"),
                              QStringLiteral("1|0|2005-08-29|369500|<null>|<null>"),
                              QStringLiteral("1|0|2005-09-28|369500|<null>|<null>")}));
    }

    // On a register other than 1 the instalments are in dare, and they add up to the total even
    // when it does not divide evenly; the number follows that register's invoices.
    void altroRegistro()
    {
        // Note 15 (register 2) is given mode 7 and a single exempt group of 100000, so its total
        // is 100000 with no tax.
        AmbienteConversione ambiente(QStringLiteral(
            "UPDATE Bolle SET IDmodalitaPagamento = 7, TotaleIvaEsclusa = 100000, ImportoTotaleIva = 0, "
            "CodiceIva1 = 'E', AliquotaIva1 = 0, Descrizioneiva1 = 'Esente IVA', ImponibileIva1 = 100000 "
            "WHERE IDBolla = 15;"));
        const auto fattura = emetti({15}, 2);
        QVERIFY(fattura);
        // Register 2 of 2005 already holds invoice 20, so the next number is 21.
        QCOMPARE(fattura->numero, 21);
        // 100000 in three instalments: 33300 twice, and the last takes the remaining 33400.
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT avere, dare FROM Scadenzario ORDER BY ID")),
                 (QStringList{QStringLiteral("<null>|33300"), QStringLiteral("<null>|33300"),
                              QStringLiteral("<null>|33400")}));
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT TotaleDocumento FROM Fatture WHERE NumeroDocumento = 21")),
                 QStringLiteral("100000"));
    }

    // A payment mode whose days take an instalment beyond the dates the program stores, or that
    // has no days for one of its instalments, refuses the whole invoice, naming the instalment;
    // a few days back give an instalment like any other.
    void giorniFuoriDalleDate_data()
    {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("giorni");
        QTest::addColumn<QString>("errore"); // "": emitted
        // 2147483647 is the largest 32-bit int.
        QTest::newRow("the largest whole number")
            << "30" << "2147483647"
            << "6 - Overflow: la modalità di pagamento dà alla rata 2 (GG-2, 2147483647 giorni) una scadenza oltre il "
               "31/12/9999, fuori dalle date che il programma registra. Correggere i giorni in \"Modalita pagamento\".";
        QTest::newRow("far back")
            << "30" << "-2147483647"
            << "6 - Overflow: la modalità di pagamento dà alla rata 2 (GG-2, -2147483647 giorni) una scadenza prima del "
               "01/01/0001, fuori dalle date che il programma registra. Correggere i giorni in \"Modalita pagamento\".";
        // Instalment 1 with no days is refused with error 13, rather than stored without a due
        // date.
        QTest::newRow("no days for the first instalment")
            << "NULL" << "30"
            << "13 - La modalità di pagamento non dà giorni alla rata 1 (GG-1 vuoto): la rata sarebbe senza scadenza, e "
               "non verrebbe registrata. Correggere i giorni in \"Modalita pagamento\".";
        // Five days back is a valid due date, so the invoice is emitted.
        QTest::newRow("a few days back") << "30" << "-5" << QString();
    }
    void giorniFuoriDalleDate()
    {
        QFETCH(QString, primo);
        QFETCH(QString, giorni);
        QFETCH(QString, errore);
        // Every payment mode is rewritten to two instalments counted from the invoice date ("DF"),
        // with no days for instalments 3 to 6, so whichever mode the last note carries, these days
        // apply.
        AmbienteConversione ambiente(QStringLiteral("UPDATE ModalitaPagamento SET \"GG-1\" = %1, \"GG-2\" = %2, "
                                                    "\"GG-3\" = NULL, \"GG-4\" = NULL, \"GG-5\" = NULL, \"GG-6\" = "
                                                    "NULL, \"DF-FM\" = 'DF';").arg(primo, giorni));
        const QStringList prima = tuttoCioCheScriveLaFattura(ambiente.database);
        const auto fattura = emetti({10, 11});
        if (errore.isEmpty()) {
            QVERIFY(fattura);
            // 30 days after 2005-06-30 is 07-30, and 5 days before it is 06-25. The instalments
            // are stored in instalment order, not sorted by date.
            QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT Scadenza FROM Scadenzario WHERE IDDocumento = %1 "
                                                            "ORDER BY ID").arg(fattura->idFattura)),
                     (QStringList{"2005-07-30", "2005-06-25"}));
            return;
        }
        QVERIFY(!fattura);
        QCOMPARE(tuttoCioCheScriveLaFattura(ambiente.database), prima);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QVERIFY2(ambiente.dialoghi.messaggi.first().testo.endsWith(
                     errore + QStringLiteral("\nRoutine: EmettiFatturaDaDDT\nModulo: frmFatturaDaDDT")),
                 qPrintable(ambiente.dialoghi.messaggi.first().testo));
    }

    void unioneRiepilogoIva()
    {
        // The target summary starts with every group empty.
        documenti::RiepilogoIva gruppi{};
        documenti::RiepilogoIva uno{}, due{};
        // In uno, slot 1 stays empty between A and B.
        uno[0] = {QStringLiteral("A"), 22, QStringLiteral("IVA 22"), Valuta::daCentesimi(1002), {}, {}};
        uno[2] = {QStringLiteral("B"), 10, QStringLiteral("IVA 10"), Valuta::daCentesimi(100), {}, {}};
        due[0] = {QStringLiteral("a"), 4, QStringLiteral("minuscola"), Valuta::daCentesimi(100), {}, {}};
        // The lower-case "a" is a code of its own, and this second "A" carries another rate and
        // description.
        due[1] = {QStringLiteral("A"), 99, QStringLiteral("altra"), Valuta::daCentesimi(1002), {}, {}};
        QVERIFY(conversione::UnisciRiepilogoIva(gruppi, uno));
        QVERIFY(conversione::UnisciRiepilogoIva(gruppi, due));
        // Codes compared exactly ("a" is a group of its own), free groups taken in order.
        QCOMPARE(gruppi[0].CodiceIva, QStringLiteral("A"));
        QCOMPARE(gruppi[0].AliquotaIva, 22);
        QCOMPARE(gruppi[0].Descrizione, QStringLiteral("IVA 22"));
        // The taxable amounts add up to 1002 + 1002 = 2004 cents. 22% of 2004 is 440,88, so the
        // tax 441 is worked out on the merged amount, not summed from each part.
        QCOMPARE(gruppi[0].Imponibile, Valuta::daCentesimi(2004));
        QCOMPARE(gruppi[0].Imposta, Valuta::daCentesimi(441));
        // B moves to slot 1: the gap in uno is not carried into the target.
        QCOMPARE(gruppi[1].CodiceIva, QStringLiteral("B"));
        QCOMPARE(gruppi[2].CodiceIva, QStringLiteral("a"));
        // 4% of 100 cents gives 4.
        QCOMPARE(gruppi[2].Imposta, Valuta::daCentesimi(4));
        QVERIFY(gruppi[3].CodiceIva.isEmpty());

        documenti::RiepilogoIva altri{};
        for (int k = 0; k < 3; ++k)
            altri[std::size_t(k)] = {QString(QChar(u'C' + k)), 0, QString(), Valuta(), {}, {}};
        // After A, B and a, only slots 3 and 4 are free.
        QVERIFY(!conversione::UnisciRiepilogoIva(gruppi, altri)); // C and D fit, E does not
    }

    // A sixth VAT code: refused with a message before anything is written.
    void sestoCodiceIvaRifiutato()
    {
        AmbienteConversione ambiente;
        const QStringList prima = tuttoCioCheScriveLaFattura(ambiente.database);
        // Notes 20 and 21 bring codes A, B, C and D, E, F: six in all.
        QVERIFY(!emetti({20, 21}));
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{QStringLiteral("Attenzione! Impossibile emettere la fattura a causa di un numero troppo "
                                            "elevato di codici IVA differenti!\nUna fattura può avere al massimo "
                                            "cinque codici IVA.")});
        // This refusal uses its own title instead of the error box, and comes before any write.
        QCOMPARE(ambiente.dialoghi.messaggi.first().titolo, QStringLiteral("Gestione Fattura"));
        QCOMPARE(tuttoCioCheScriveLaFattura(ambiente.database), prima);
    }

    // A failure at any step rolls the whole emission back, shows the conversions' box (routine
    // before module), and a later emission works.
    void erroreAnnullaTutto_data()
    {
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("descrizione");
        QTest::addColumn<QList<qint64>>("bolle");
        QTest::newRow("instalments")
            << QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Scadenzario BEGIN SELECT RAISE(ABORT, 'disco "
                              "pieno'); END;")
            << QStringLiteral("disco pieno") << QList<qint64>{10, 11, 14};
        // The trigger fires only for note 11's reference, after note 10's reference has been
        // inserted; that insert must be rolled back too.
        QTest::newRow("references")
            << QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Fatture_RiferimentoBolle WHEN NEW.IDBolla = 11 "
                              "BEGIN SELECT RAISE(ABORT, 'riferimento'); END;")
            << QStringLiteral("riferimento") << QList<qint64>{10, 11};
        // Invoiced meanwhile: its mark finds no row to change.
        QTest::newRow("note already invoiced")
            << QStringLiteral("CREATE TRIGGER guasto AFTER INSERT ON Fatture_Dettagli WHEN NEW.Descrizione LIKE "
                              "'Riferimento D.D.T. n.2 %' BEGIN UPDATE Bolle SET EmessaFattura = 'S' WHERE IDBolla = "
                              "11; END;")
            << QStringLiteral("Nessun record corrente: il D.D.T. n. 2 non si può segnare come fatturato (non si trova "
                              "o è già fatturato).")
            << QList<qint64>{10, 11};
        // Note 15 is on register 2, while the emission uses register 1.
        QTest::newRow("note of another register") << QString() << QStringLiteral(
            "Nessun record corrente: il D.D.T. (ID 15) non si trova nel registro e nell'anno della fattura.")
                                                   << QList<qint64>{10, 15};
        QTest::newRow("missing value in a line")
            << QStringLiteral("UPDATE Bolle_Dettagli SET Quantita = NULL WHERE IDRiga = 10;")
            << QStringLiteral("Utilizzo non valido di Null: una riga dei D.D.T. (\"Vite zincata 10\") ha un valore "
                              "mancante.")
            << QList<qint64>{10, 11};
        QTest::newRow("missing header value")
            << QStringLiteral("UPDATE Bolle SET TotaleIvaEsclusa = NULL WHERE IDBolla = 11;")
            << QStringLiteral("Utilizzo non valido di Null: il campo TotaleIvaEsclusa del D.D.T. n. 2 è vuoto.")
            << QList<qint64>{10, 11};
        // An empty list of notes is refused before anything is read.
        QTest::newRow("no note") << QString()
                                 << QStringLiteral("Nessun record corrente: nessun D.D.T. è stato selezionato.")
                                 << QList<qint64>{};
    }
    void erroreAnnullaTutto()
    {
        QFETCH(QString, guasto);
        QFETCH(QString, descrizione);
        QFETCH(QList<qint64>, bolle);
        // Data rows that need no change pass an empty guasto.
        AmbienteConversione ambiente(guasto);
        const QStringList prima = tuttoCioCheScriveLaFattura(ambiente.database);
        // The QList from the data row is copied into the std::vector that emetti takes.
        QVERIFY(!emetti(std::vector<qint64>(bolle.begin(), bolle.end())));
        QCOMPARE(tuttoCioCheScriveLaFattura(ambiente.database), prima);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &box = ambiente.dialoghi.messaggi.first();
        QCOMPARE(box.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(box.icona, ui::Icona::Critica);
        QVERIFY2(box.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n")), qPrintable(box.testo));
        QVERIFY2(box.testo.endsWith(QStringLiteral(" - ") + descrizione +
                                    QStringLiteral("\nRoutine: EmettiFatturaDaDDT\nModulo: frmFatturaDaDDT")),
                 qPrintable(box.testo));

        // Drops the trigger and sets back the rows the data rows changed, so that notes 10 and 11
        // can be emitted again.
        modMain::ConnessioneDB().eseguiScript(QStringLiteral("DROP TRIGGER IF EXISTS guasto; UPDATE Bolle SET "
                                                             "EmessaFattura = 'N' WHERE IDBolla = 11; UPDATE "
                                                             "Bolle_Dettagli SET Quantita = 1 WHERE IDRiga = 10; "
                                                             "UPDATE Bolle SET TotaleIvaEsclusa = 0 WHERE IDBolla = 11"));
        const auto fattura = emetti({10, 11});
        QVERIFY(fattura);
        // Number 10 again shows that the failed emission took no number.
        QCOMPARE(fattura->numero, 10);
    }

    // The list's queries, the header read, the number and the mark use the indexes: no scan of
    // Bolle or Fatture, whatever the size of the file.
    void nessunaScansioneCompleta_data()
    {
        QTest::addColumn<QString>("sql");
        // The list query for customer 1 in 2005, register 1; the next row limits it to month 3.
        QTest::newRow("customer's notes") << conversione::queryBolleDaFatturare(2005, 1, 1).sql;
        QTest::newRow("customer's month") << conversione::queryBolleDaFatturare(2005, 1, 1, 3).sql;
        QTest::newRow("note header") << QStringLiteral("SELECT * FROM Bolle WHERE IDBolla = ? AND AnnoDocumento = ? "
                                                       "AND NumeroRegistro = ?");
        QTest::newRow("number") << QStringLiteral("SELECT MAX(NumeroDocumento) FROM Fatture WHERE AnnoDocumento = ? "
                                                  "AND NumeroRegistro = ?");
        // Marks a note only if it is not already 'S', compared byte for byte, so a note invoiced
        // meanwhile changes no row.
        QTest::newRow("mark") << QStringLiteral("UPDATE Bolle SET EmessaFattura = 'S', DataFattura = ?, NumeroFattura "
                                                "= ? WHERE IDBolla = ? AND NumeroRegistro = ? AND (EmessaFattura IS "
                                                "NULL OR EmessaFattura <> 'S' COLLATE BINARY)");
        QTest::newRow("lines") << QStringLiteral("SELECT * FROM Bolle_Dettagli WHERE IDBolla = ? ORDER BY IDRiga");
        QTest::newRow("missing values") << QStringLiteral("SELECT Descrizione FROM Fatture_Dettagli WHERE IDFattura = ? "
                                                          "AND Quantita IS NULL LIMIT 1");
    }
    void nessunaScansioneCompleta()
    {
        QFETCH(QString, sql);
        AmbienteConversione ambiente;
        // In SQLite, EXPLAIN QUERY PLAN returns one row per step, with the step's text in column
        // 3.
        auto piano = modMain::ConnessioneDB().prepara(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QStringList passi;
        while (piano.next())
            passi << piano.testo(3);
        const QString testo = passi.join(QLatin1Char('\n'));
        // An empty plan would pass the loop below without checking anything, so it is refused
        // first.
        QVERIFY2(!passi.isEmpty(), qPrintable(sql));
        // The table name must be followed by a space or the end of the text, so "SCAN
        // Bolle_Dettagli" is not taken as a scan of Bolle. "(TABLE )?" accepts both "SCAN TABLE x"
        // and "SCAN x". SEARCH steps using an index pass.
        for (const char *tabella : {"Bolle", "Fatture", "Bolle_Dettagli", "Fatture_Dettagli"})
            QVERIFY2(!testo.contains(QRegularExpression(QStringLiteral("SCAN (TABLE )?%1( |$)").arg(QLatin1String(tabella)))),
                     qPrintable(testo));
    }
};

// Registers the class with the suite's test runner.
QV_REGISTER_TEST(tst_FatturaDaDDT);
#include "tst_FatturaDaDDT.moc"
