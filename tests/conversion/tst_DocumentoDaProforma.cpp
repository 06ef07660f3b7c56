/*
 * Tests the conversion of a pro-forma into an invoice or a delivery note, the numbers both take,
 * the refusals with their rollback, and the amount shown in lire. Each slot opens a fresh
 * AmbienteConversione with the pro-forma rows and calls CreaDocumentoDaProforma through crea on a
 * fixed day. It then reads the stored rows back through the test database. Copied fields are
 * checked by selecting the same column list from the new document and from the source, so a column
 * added to CampiCopiati or CampiRiga is checked without a new expected string. Failures are
 * checked by comparing row counts before and after the call, and by the single error box the call
 * shows.
 */
#include "support/TestRegistry.h"

#include "AmbienteConversione.h"
#include "conversion/data/DocumentoDaProforma.h"
#include "conversion/data/FatturaDaDDT.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"

#include <QTest>

using namespace testsupport;
using testconversione::AmbienteConversione;
using testconversione::DatiProforma;
using conversione::Destinazione;

namespace {

// A fixed day makes the document date, and the instalment due dates counted from it, the same on
// every run: the expected 2005-07-30 is 30 days after it.
const QDate Oggi(2005, 6, 30);

// The line columns compared one for one between Proforma_Dettagli and the new document's lines.
// IDRiga is not among them, so only the order of the rows has to match (both sides ORDER BY
// IDRiga), not their IDs.
const QString CampiRiga = QStringLiteral("CodiceArticolo, Descrizione, UnitaMisura, AliquotaIva, Quantita, Listino, "
                                         "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, IDArticolo, "
                                         "CodiceIva, IDCodiceIva");
// The header fields both documents copy from the pro-forma (the VAT descriptions apart).
const QString CampiCopiati = QStringLiteral(
    "IDCliente, ImportoTotaleIva, TotaleDocumento, NumeroRegistro, TotaleIvaEsclusa, NumeroDettagli, "
    "ModalitaPagamento, IDmodalitaPagamento, NoteGeneriche, NoteEsenzioneIVA, CodiceIva1, AliquotaIva1, "
    "ImponibileIva1, ImportoIva1, CodiceIva2, AliquotaIva2, ImponibileIva2, ImportoIva2, CodiceIva3, aliquotaiva3, "
    "ImponibileIva3, ImportoIva3, Codiceiva4, aliquotaiva4, ImponibileIva4, ImportoIva4, Codiceiva5, aliquotaiva5, "
    "ImponibileIva5, ImportoIva5");

// An empty id stands for nothing selected in the list. The register defaults to 1, the register of
// most fixture documents.
std::optional<conversione::DocumentoCreato> crea(Destinazione d, std::optional<qint64> id, int registro = 1)
{
    return conversione::CreaDocumentoDaProforma(d, id, registro, Oggi);
}

// Gives one row of five row counts. If it is equal before and after a failed call, no row was
// added to or removed from any table the conversion writes.
QStringList tuttoCioCheScrive(const DatabaseDiProva &d)
{
    return d.righe(QStringLiteral("SELECT (SELECT COUNT(*) FROM Fatture), (SELECT COUNT(*) FROM Fatture_Dettagli), "
                                  "(SELECT COUNT(*) FROM Scadenzario), (SELECT COUNT(*) FROM Bolle), (SELECT COUNT(*) "
                                  "FROM Bolle_Dettagli)"));
}

} // namespace

class tst_DocumentoDaProforma : public QObject
{
    Q_OBJECT

private slots:
    // The pro-forma of five VAT codes, an exempt customer, notes and descriptive lines becomes an
    // invoice: the header's copied fields and every line equal the source's; the invoice's own
    // fields; instalments from the day adding up to the total.
    void fattura()
    {
        // The extra text is the pro-formas of DatiProforma, run after the customers, delivery
        // notes and invoices of the base fixture.
        AmbienteConversione ambiente(DatiProforma);
        const auto creata = crea(Destinazione::Fattura, 1);
        QVERIFY(creata);
        // Register 1 of 2005 already holds invoice 7 and credit note 9, so the next number is 10.
        QCOMPARE(creata->numero, 10);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        const DatabaseDiProva &d = ambiente.database;
        const QString id = QString::number(creata->id);
        // The expected side is the pro-forma itself, selected with the same column list, so any
        // field that differs shows at the same position in both rows.
        QCOMPARE(d.righe(QStringLiteral("SELECT %1 FROM Fatture WHERE IDFattura = %2").arg(CampiCopiati, id)),
                 d.righe(QStringLiteral("SELECT %1 FROM Proforma WHERE IDFattura = 1").arg(CampiCopiati)));
        // These fields are not copied: type 2, RiferimentoBolla N, the day's date and the new
        // number, destination 0 where the pro-forma has 5, no carrier or transport data, and no
        // discount. The pro-forma's NULL description in VAT slot 2 becomes empty text, since a
        // NULL would show as <null>.
        QCOMPARE(d.righe(QStringLiteral(
                     "SELECT TipoDocumento, RiferimentoBolla, AnnoDocumento, NumeroDocumento, DataDocumento, "
                     "IDDestinazione, Porto, Vettore, ColliNumero, Sconto, CausaleTrasporto, Descrizioneiva1, "
                     "Descrizioneiva2, Descrizioneiva5 FROM Fatture WHERE IDFattura = ") + id),
                 QStringList{QStringLiteral("2|N|2005|10|2005-06-30|0|<null>|<null>|0|0.0|<null>|IVA ordinaria 22%||"
                                            "Esente IVA")});
        QCOMPARE(d.righe(QStringLiteral("SELECT %1 FROM Fatture_Dettagli WHERE IDFattura = %2 ORDER BY IDRiga")
                             .arg(CampiRiga, id)),
                 d.righe(QStringLiteral("SELECT %1 FROM Proforma_Dettagli WHERE IDFattura = 1 ORDER BY IDRiga")
                             .arg(CampiRiga)));
        // Nothing trimmed or rounded, a missing rate still missing, "***F" and "***D" kept.
        QCOMPARE(d.righe(QStringLiteral("SELECT CodiceArticolo, Descrizione, AliquotaIva, PrezzoUnitario FROM "
                                        "Fatture_Dettagli WHERE IDFattura = ") + id + QStringLiteral(" ORDER BY IDRiga")),
                 (QStringList{QStringLiteral("***|Offerta valida 30 giorni|0|0"),
                              QStringLiteral("VITE10|Vite zincata 10|22|100000"),
                              QStringLiteral("***F|solo in fattura|0|0"), QStringLiteral("VITE12|Vite zincata 12|<null>|50000"),
                              QStringLiteral("***D|solo sul D.D.T.|0|0"), QStringLiteral("DADO|  Dado M8  |5|123456")}));
        // Pro-forma 1's mode 7 gives three instalments, due 30, 60 and 90 days after 2005-06-30.
        // Its total of 1000000 splits as 333300 + 333300, and the last instalment takes the
        // remaining 333400, so the three add up to the total.
        QCOMPARE(d.righe(QStringLiteral("SELECT IDRegistro, Saldato, Scadenza, avere, dare, Data_Pagamento FROM "
                                        "Scadenzario WHERE IDDocumento = ") + id + QStringLiteral(" ORDER BY ID")),
                 (QStringList{QStringLiteral("1|0|2005-07-30|333300|<null>|<null>"),
                              QStringLiteral("1|0|2005-08-29|333300|<null>|<null>"),
                              QStringLiteral("1|0|2005-09-28|333400|<null>|<null>")}));
        // The pro-forma stays as it was and converts again, with the next number.
        const auto seconda = crea(Destinazione::Fattura, 1);
        QVERIFY(seconda);
        // Number 11 shows that the first conversion took 10 and left the pro-forma available for
        // another conversion.
        QCOMPARE(seconda->numero, 11);
    }

    // The same pro-forma becomes a delivery note: a sale to the customer's own address, the lines
    // as they are, the payment mode copied, no instalments; a deferred invoice made later of such a
    // delivery note has the instalments of that mode.
    void ddtEFatturaDifferitaDopo()
    {
        AmbienteConversione ambiente(DatiProforma);
        const auto creato = crea(Destinazione::DDT, 1);
        QVERIFY(creato);
        // Register 1 of 2005 holds delivery notes up to BIANCHI's n.8, so the new note is 9; the
        // invoice numbers play no part here.
        QCOMPARE(creato->numero, 9);
        const DatabaseDiProva &d = ambiente.database;
        const QString id = QString::number(creato->id);
        QCOMPARE(d.righe(QStringLiteral("SELECT %1 FROM Bolle WHERE IDBolla = %2").arg(CampiCopiati, id)),
                 d.righe(QStringLiteral("SELECT %1 FROM Proforma WHERE IDFattura = 1").arg(CampiCopiati)));
        // The note is a sale with causale VENDITA, sent to destination 0. It is not yet invoiced
        // (EmessaFattura NULL, NumeroFattura 0, no DataFattura) and has none of the pro-forma's
        // carrier data.
        QCOMPARE(d.righe(QStringLiteral("SELECT Tipo, CausaleTrasporto, AnnoDocumento, NumeroDocumento, DataDocumento, "
                                        "IDDestinazione, EmessaFattura, NumeroFattura, DataFattura, Porto, "
                                        "Descrizioneiva2 FROM Bolle WHERE IDBolla = ") + id),
                 QStringList{QStringLiteral("V|VENDITA|2005|9|2005-06-30|0|<null>|0|<null>|<null>|")});
        QCOMPARE(d.righe(QStringLiteral("SELECT %1 FROM Bolle_Dettagli WHERE IDBolla = %2 ORDER BY IDRiga")
                             .arg(CampiRiga, id)),
                 d.righe(QStringLiteral("SELECT %1 FROM Proforma_Dettagli WHERE IDFattura = 1 ORDER BY IDRiga")
                             .arg(CampiRiga)));
        // A delivery note gets no instalments; they are only written when the note is invoiced.
        QCOMPARE(d.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("0"));

        // Pro-forma n.1 (paid by mode 1, on the day) as a delivery note, then invoiced: one instalment.
        const auto altro = crea(Destinazione::DDT, 2);
        QVERIFY(altro);
        // Pro-forma 2 carries mode 1 and a total of 10000000 into the note. The invoice made of
        // that note on the same day therefore has one instalment, due that day.
        const auto fattura = conversione::EmettiFatturaDaDDT({{altro->id}, 1, Oggi});
        QVERIFY(fattura);
        QCOMPARE(d.righe(QStringLiteral("SELECT Scadenza, avere FROM Scadenzario WHERE IDDocumento = %1 ORDER BY ID")
                             .arg(fattura->idFattura)),
                 QStringList{QStringLiteral("2005-06-30|10000000")});
    }

    // Numbers: the invoice follows every kind of Fatture in the year and register, the delivery note
    // only the delivery notes; an empty register starts at 1; on register 2 the instalment is in dare.
    void numerazione()
    {
        // With register 2's invoices deleted, the invoice starts at 1. Register 2's delivery notes
        // are kept, so the delivery note follows n.6 with 7.
        AmbienteConversione ambiente(DatiProforma + QStringLiteral("DELETE FROM Fatture WHERE NumeroRegistro = 2;"));
        const auto fattura = crea(Destinazione::Fattura, 5, 2);
        QVERIFY(fattura);
        QCOMPARE(fattura->numero, 1);
        // Pro-forma 5 is converted on register 2: its one instalment of 500000 goes in dare, with
        // avere left NULL.
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT avere, dare FROM Scadenzario")),
                 QStringList{QStringLiteral("<null>|500000")});
        const auto ddt = crea(Destinazione::DDT, 5, 2);
        QVERIFY(ddt);
        QCOMPARE(ddt->numero, 7);
    }

    // Nothing selected, a pro-forma of another register or year, a missing value the invoice needs,
    // a failing write: nothing stored, the box naming the routine and the module.
    void errori_data()
    {
        QTest::addColumn<int>("destinazione");
        QTest::addColumn<qint64>("proforma");
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("atteso");
        // The invoice path's messages end with this suffix, and the delivery note path's messages
        // end with the suffix on the next line; in both, the routine comes before the module.
        const QString modFattura = QStringLiteral("\nRoutine: CreaFatturaDaProforma\nModulo: frmFatturaDaProforrma");
        const QString modDDT = QStringLiteral("\nRoutine: CreaDDTDaProforma\nModulo: frmDocumentoDaProforrma");
        QTest::newRow("invoice, nothing selected")
            << int(Destinazione::Fattura) << qint64(0) << QString()
            << QStringLiteral("Nessun record corrente: nessun preventivo di spesa è stato selezionato.") + modFattura;
        QTest::newRow("delivery note, nothing selected")
            << int(Destinazione::DDT) << qint64(0) << QString()
            << QStringLiteral("Nessun record corrente: nessun preventivo di spesa è stato selezionato.") + modDDT;
        // Pro-forma 5 is on register 2, while crea uses register 1.
        QTest::newRow("another register") << int(Destinazione::DDT) << qint64(5) << QString()
                                          << QStringLiteral("Nessun record corrente: il preventivo di spesa (ID 5) non "
                                                            "si trova nel registro e nell'anno di lavoro.") + modDDT;
        // Pro-forma 6 belongs to 2004, while the fixture's working year is 2005.
        QTest::newRow("another year") << int(Destinazione::Fattura) << qint64(6) << QString()
                                      << QStringLiteral("Nessun record corrente: il preventivo di spesa (ID 6) non si "
                                                        "trova nel registro e nell'anno di lavoro.") + modFattura;
        // The pro-forma's payment mode ID is cleared, so the invoice path stops and names the
        // empty field without storing anything.
        QTest::newRow("no payment mode")
            << int(Destinazione::Fattura) << qint64(1)
            << QStringLiteral("UPDATE Proforma SET IDmodalitaPagamento = NULL WHERE IDFattura = 1;")
            << QStringLiteral("Utilizzo non valido di Null: il campo IDmodalitaPagamento del preventivo di spesa è "
                              "vuoto.") + modFattura;
        // The trigger aborts every insert into Scadenzario. The row counts compared afterwards
        // show that the invoice's header and lines were not kept either.
        QTest::newRow("instalments fail")
            << int(Destinazione::Fattura) << qint64(1)
            << QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Scadenzario BEGIN SELECT RAISE(ABORT, 'disco "
                              "pieno'); END;")
            << QStringLiteral("disco pieno") + modFattura;
        // The trigger fires only for the DADO line, the sixth line of pro-forma 1, so the lines
        // before it are already inserted when it fires; they must still be gone after the failure.
        QTest::newRow("lines fail")
            << int(Destinazione::DDT) << qint64(1)
            << QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Bolle_Dettagli WHEN NEW.CodiceArticolo = 'DADO' "
                              "BEGIN SELECT RAISE(ABORT, 'riga'); END;")
            << QStringLiteral("riga") + modDDT;
    }
    void errori()
    {
        QFETCH(int, destinazione);
        QFETCH(qint64, proforma);
        QFETCH(QString, guasto);
        QFETCH(QString, atteso);
        // The guasto text runs after the fixture rows, so its updates and triggers act on the
        // database the conversion uses.
        AmbienteConversione ambiente(DatiProforma + guasto);
        const QStringList prima = tuttoCioCheScrive(ambiente.database);
        // A zero in the data row stands for nothing selected and is passed as an empty optional.
        QVERIFY(!crea(Destinazione(destinazione), proforma ? std::optional<qint64>(proforma) : std::nullopt));
        QCOMPARE(tuttoCioCheScrive(ambiente.database), prima);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &box = ambiente.dialoghi.messaggi.first();
        QCOMPARE(box.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(box.icona, ui::Icona::Critica);
        // Only the box's fixed prefix and suffix are compared. The error number written between
        // them before " - " is not checked here.
        QVERIFY2(box.testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n")), qPrintable(box.testo));
        QVERIFY2(box.testo.endsWith(QStringLiteral(" - ") + atteso), qPrintable(box.testo));
    }

    // A payment mode whose days take an instalment beyond the dates the program stores refuses the
    // whole invoice, naming the instalment; a delivery note, which has no instalments, is made.
    void giorniFuoriDalleDate_data()
    {
        QTest::addColumn<int>("destinazione");
        QTest::addColumn<QString>("errore"); // "": made
        QTest::newRow("invoice") << int(Destinazione::Fattura)
                                 << "Overflow: la modalità di pagamento dà alla rata 2 (GG-2, 99999999999 giorni) una "
                                    "scadenza oltre il 31/12/9999, fuori dalle date che il programma registra. "
                                    "Correggere i giorni in \"Modalita pagamento\".\nRoutine: CreaFatturaDaProforma"
                                    "\nModulo: frmFatturaDaProforrma";
        QTest::newRow("delivery note") << int(Destinazione::DDT) << QString();
    }
    void giorniFuoriDalleDate()
    {
        QFETCH(int, destinazione);
        QFETCH(QString, errore);
        // Every payment mode gets 30 days for instalment 1 and 99999999999 days for instalment 2,
        // so instalment 2 would fall after 31/12/9999.
        AmbienteConversione ambiente(DatiProforma + QStringLiteral("UPDATE ModalitaPagamento SET \"GG-1\" = 30, "
                                                                   "\"GG-2\" = 99999999999;"));
        const QStringList prima = tuttoCioCheScrive(ambiente.database);
        const auto creato = crea(Destinazione(destinazione), 1);
        if (errore.isEmpty()) {
            QVERIFY(creato);
            QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
            return;
        }
        QVERIFY(!creato);
        QCOMPARE(tuttoCioCheScrive(ambiente.database), prima);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        // The message carries the number 6 just before " - " and the text.
        QVERIFY2(ambiente.dialoghi.messaggi.first().testo.endsWith(QStringLiteral("6 - ") + errore),
                 qPrintable(ambiente.dialoghi.messaggi.first().testo));
    }

    void lire_data()
    {
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("lire");
        // 1.000,00 is shown as 1.936.270 lire, 0,01 as 19 lire, and zero as empty text.
        QTest::newRow("1000") << qint64(10000000) << QStringLiteral("1.936.270");
        QTest::newRow("0,01") << qint64(100) << QStringLiteral("19");
        QTest::newRow("0") << qint64(0) << QString();
    }
    void lire()
    {
        QFETCH(qint64, decimillesimi);
        // QTEST compares the result with the "lire" column of the current data row.
        QTEST(conversione::TestoLire(Valuta::daDecimillesimi(decimillesimi)), "lire");
    }
};

// Registers the class with the suite's test runner.
QV_REGISTER_TEST(tst_DocumentoDaProforma);
#include "tst_DocumentoDaProforma.moc"
