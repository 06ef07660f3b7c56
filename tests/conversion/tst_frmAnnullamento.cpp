/*
 * Tests the document-cancellation window by driving its controls (kind radio, register combo,
 * number box, button) against the database and scripted dialogs of AmbienteRistampaAnnullamento,
 * then comparing the messages shown and the stored rows. annulla fills the form and presses the
 * button, and an answer set with rispondi before that press is what a confirmation question
 * receives. orfani, chiavi and testarchivio::tuttoMemorizzato turn tables into string lists, so
 * before and after states can be compared with QCOMPARE or a _data column. The number box is
 * checked twice: its parser is called directly, and the box itself is pasted into and typed into.
 */
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "AmbienteRistampaAnnullamento.h"
#include "conversion/data/NumeroDigitato.h"
#include "conversion/frmAnnullamento.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace testsupport;
using testconversione::AmbienteRistampaAnnullamento;

namespace {

// Exact texts the window must show, compared verbatim against ambiente.dialoghi.testi().
const QString Annullato = QStringLiteral("Documento annullato!");
const QString Inesistente = QStringLiteral("Attenzione! Documento inesistente.");

// The question is the document label followed by the fixed warning, e.g. "Fattura n.2" then a
// newline and "Annullando il documento...".
QString domanda(const QString &documento)
{
    return documento + QStringLiteral("\nAnnullando il documento, verranno eliminati tutti i riferimenti ad esso.\n"
                                      "Continuare con l'operazione?");
}

// Kind 0 "D.D.T.", 1 "Fattura"; the number typed; "&Annulla documento".
void annulla(frmAnnullamento &f, int tipo, const QString &numero, int registro = 1)
{
    // tipo picks the radio by object name, so 0 gives optTipo_0 and 1 gives optTipo_1.
    controllo<QRadioButton>(&f, QStringLiteral("optTipo_%1").arg(tipo))->setChecked(true);
    auto *registri = controllo<QComboBox>(&f, QStringLiteral("cmbRegistro"));
    // The register is found by its item data, not its position; if no item carries that data,
    // findData gives -1 and the combo is left with no selection.
    registri->setCurrentIndex(registri->findData(registro));
    scrivi(&f, QStringLiteral("txtNumeroDocumento"), numero);
    premi(&f, QStringLiteral("cmdShow"));
}

// Ctrl+V in the box with `testo` on the clipboard; a refusal's message shown, as it is before the
// user goes on.
void incolla(QLineEdit *box, const QString &testo)
{
    QGuiApplication::clipboard()->setText(testo);
    // The key event carries the control character Ctrl+V produces as its text, as a real keystroke
    // would, so the box's paste handling runs.
    QTest::sendKeyEvent(QTest::Click, tastieraSu(box), Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    // Lets queued events be handled before the caller reads the box's text or the recorded
    // messages.
    QCoreApplication::processEvents();
}

// Rows left behind by a deleted header: lines, instalments and references without their document.
QStringList orfani(const DatabaseDiProva &database)
{
    // Each row names the table and the key of a row whose parent is gone; an empty list means the
    // cancellation left every child with its parent.
    return database.righe(QStringLiteral(
        "SELECT 'Fatture_Dettagli', IDRiga FROM Fatture_Dettagli WHERE IDFattura NOT IN (SELECT IDFattura FROM Fatture) "
        "UNION ALL SELECT 'Scadenzario', ID FROM Scadenzario WHERE IDDocumento NOT IN (SELECT IDFattura FROM Fatture) "
        "UNION ALL SELECT 'Bolle_Dettagli', IDRiga FROM Bolle_Dettagli WHERE IDBolla NOT IN (SELECT IDBolla FROM Bolle) "
        "UNION ALL SELECT 'Fatture_RiferimentoBolle', IDBolla FROM Fatture_RiferimentoBolle "
        "WHERE IDFattura NOT IN (SELECT IDFattura FROM Fatture) OR IDBolla NOT IN (SELECT IDBolla FROM Bolle)"));
}

// Runs a Latin-1 SQL literal and returns its rows as strings, so a result can be checked against a
// _data column.
QStringList chiavi(const DatabaseDiProva &database, const char *sql)
{
    return database.righe(QString::fromLatin1(sql));
}

} // namespace

// Every slot builds a fresh AmbienteRistampaAnnullamento, so no test sees another's database
// changes or queued answers.
class tst_frmAnnullamento : public QObject
{
    Q_OBJECT

private slots:
    // Checks the defaults a user meets: delivery note selected, register 1, and the button's text
    // with its accelerator.
    void apertura()
    {
        AmbienteRistampaAnnullamento ambiente;
        frmAnnullamento f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Annullamento documento"));
        QVERIFY(controllo<QRadioButton>(&f, QStringLiteral("optTipo_0"))->isChecked());
        QCOMPARE(controllo<QRadioButton>(&f, QStringLiteral("optTipo_0"))->text(), QStringLiteral("D.D.T."));
        QCOMPARE(controllo<QRadioButton>(&f, QStringLiteral("optTipo_1"))->text(), QStringLiteral("Fattura"));
        QCOMPARE(controllo<QComboBox>(&f, QStringLiteral("cmbRegistro"))->currentData().toInt(), 1);
        QCOMPARE(controllo<QPushButton>(&f, QStringLiteral("cmdShow"))->text(), QStringLiteral("&Annulla documento"));
    }

    // Each cancellation removes the header with its lines and instalments, leaves no orphan, gives
    // no stock back and touches nothing else; an invoice made from notes frees them.
    void annullamento_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QStringList>("fatture");
        QTest::addColumn<QStringList>("bolle");
        const QStringList tutteLeFatture{"10|1,2|7", "11|3,4|8", "12|5|", "13|6|"};
        // Each note row is "IDBolla|EmessaFattura|NumeroFattura|DataFattura|its lines|referencing
        // invoice"; "<null>" is how a NULL column reads, while the last two columns are COALESCEd
        // to "".
        const QStringList tutteLeBolle{"5|S|2|2005-01-31|22|11", "6|S|2|2005-01-31||11", "20|N|0|<null>|20,21|",
                                       "21|<null>|0|<null>||", "22|N|0|<null>|23|", "24|N|0|<null>||",
                                       "25|N|0|<null>||"};
        // Typed "007" reaches note 20, so the expected notes are every row except the one starting
        // "20|"; the negative lookahead keeps all others.
        QTest::newRow("delivery note, typed 007")
            << 0 << "007" << "D.D.T. n.007" << tutteLeFatture
            << QStringList(tutteLeBolle).filter(QRegularExpression(QStringLiteral("^(?!20\\|)")));
        // Invoice n.1 is row 10, so mid(1) drops only the first invoice row and every note stays
        // as it was.
        QTest::newRow("invoice") << 1 << "1" << "Fattura n.1" << tutteLeFatture.mid(1) << tutteLeBolle;
        // Cancelling invoice 11 resets notes 5 and 6 to not invoiced, number 0 and an empty date;
        // their lines stay and their reference to 11 goes.
        QTest::newRow("invoice from notes")
            << 1 << "2" << "Fattura n.2" << QStringList{"10|1,2|7", "12|5|", "13|6|"}
            << (QStringList{"5|N|0||22|", "6|N|0|||"} + tutteLeBolle.mid(2));
        QTest::newRow("credit note") << 1 << "3" << "Fattura n.3" << QStringList{"10|1,2|7", "11|3,4|8", "13|6|"}
                                     << tutteLeBolle;
        // Invoice n.4 is row 13, the last, so mid(0, 3) keeps the first three.
        QTest::newRow("debit note") << 1 << "4" << "Fattura n.4" << tutteLeFatture.mid(0, 3) << tutteLeBolle;
    }
    void annullamento()
    {
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, documento);
        AmbienteRistampaAnnullamento ambiente;
        // Article rows are snapshotted so the test can prove no stock is given back.
        const QStringList articoli = ambiente.database.righe(QStringLiteral("SELECT * FROM Articoli ORDER BY IDArticolo"));
        const QStringList proforma = ambiente.database.righe(QStringLiteral("SELECT * FROM Proforma")) +
                                     ambiente.database.righe(QStringLiteral("SELECT * FROM Proforma_Dettagli"));
        frmAnnullamento f;
        f.show();
        // Yes is set before the press so the confirmation question is accepted.
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        annulla(f, tipo, numero);

        // Exactly two messages: the question, then the confirmation; any extra message fails here.
        QCOMPARE(ambiente.dialoghi.testi(), (QStringList{domanda(documento), Annullato}));
        const ui::Messaggio &chiesto = ambiente.dialoghi.messaggi.constFirst();
        QCOMPARE(chiesto.titolo, QStringLiteral("Annullamento documento"));
        QCOMPARE(chiesto.icona, ui::Icona::Domanda);
        QCOMPARE(chiesto.pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().icona, ui::Icona::Informazione);
        QCOMPARE(ambiente.dialoghi.messaggi.constLast().titolo, QStringLiteral("Annullamento documento"));

        // Compared with the "fatture" column of the current _data row.
        QTEST(chiavi(ambiente.database,
                     "SELECT f.IDFattura, (SELECT COALESCE(group_concat(IDRiga), '') FROM (SELECT IDRiga FROM "
                     "Fatture_Dettagli d WHERE d.IDFattura = f.IDFattura ORDER BY IDRiga)), (SELECT "
                     "COALESCE(group_concat(ID), '') FROM Scadenzario s WHERE s.IDDocumento = f.IDFattura) "
                     "FROM Fatture f ORDER BY f.IDFattura"),
              "fatture");
        QTEST(chiavi(ambiente.database,
                     "SELECT b.IDBolla, b.EmessaFattura, b.NumeroFattura, b.DataFattura, (SELECT "
                     "COALESCE(group_concat(IDRiga), '') FROM (SELECT IDRiga FROM Bolle_Dettagli d WHERE "
                     "d.IDBolla = b.IDBolla ORDER BY IDRiga)), COALESCE((SELECT IDFattura FROM "
                     "Fatture_RiferimentoBolle r WHERE r.IDBolla = b.IDBolla), '') FROM Bolle b ORDER BY b.IDBolla"),
              "bolle");
        // The empty list proves lines, instalments and references all went with their header.
        QCOMPARE(orfani(ambiente.database), QStringList());
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT * FROM Articoli ORDER BY IDArticolo")), articoli);
        QCOMPARE(ambiente.database.righe(QStringLiteral("SELECT * FROM Proforma")) +
                     ambiente.database.righe(QStringLiteral("SELECT * FROM Proforma_Dettagli")),
                 proforma);
        // The window keeps its choices for the next document.
        QVERIFY(f.isVisible());
        // The typed text is kept, so a user can cancel the next document without retyping.
        QCOMPARE(casella(&f, QStringLiteral("txtNumeroDocumento"))->text(), numero);
    }

    // The notes an invoice gave back can be cancelled, or invoiced again; the invoice's number is gone.
    void noteLiberateAnnullabili()
    {
        AmbienteRistampaAnnullamento ambiente;
        frmAnnullamento f;
        f.show();
        // Note 5 is still invoiced, so this is refused with no question and needs no answer.
        annulla(f, 0, QStringLiteral("5"));
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        annulla(f, 1, QStringLiteral("2"));
        // Invoice 2 is gone after the first attempt, so the repeat gets the not-found message.
        annulla(f, 1, QStringLiteral("2"));
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        // Freed by the invoice's cancellation, note 5 can now be cancelled once the question is
        // answered Yes.
        annulla(f, 0, QStringLiteral("5"));
        QCOMPARE(ambiente.dialoghi.testi(),
                 (QStringList{QStringLiteral("Impossibile annullare questo documento in quanto esistono documenti figli!"),
                              domanda(QStringLiteral("Fattura n.2")), Annullato, Inesistente,
                              domanda(QStringLiteral("D.D.T. n.5")), Annullato}));
        // A count of 1 shows note 5 was deleted while note 22 was kept.
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM Bolle WHERE IDBolla IN (5, 22)")),
                 QStringLiteral("1"));
        QCOMPARE(orfani(ambiente.database), QStringList());
    }

    // Refusals and a No change nothing, and say no more than the Part's one message.
    void nienteCambia_data()
    {
        // registro is the combo's item data passed through to annulla.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QStringList>("messaggi");
        QTest::newRow("empty") << 0 << "" << 1 << QStringList{"Indicare il numero del documento da annullare!"};
        QTest::newRow("invoiced note") << 0 << "3" << 1
                                       << QStringList{
                                              "Impossibile annullare questo documento in quanto esistono documenti figli!"};
        QTest::newRow("missing note") << 0 << "99" << 1 << QStringList{Inesistente};
        // Note 9 is looked up in register 1 here, so it is reported as missing.
        QTest::newRow("note of register 2 only") << 0 << "9" << 1 << QStringList{Inesistente};
        QTest::newRow("note of 2004 only") << 0 << "10" << 1 << QStringList{Inesistente};
        QTest::newRow("invoice in register 2") << 1 << "1" << 2 << QStringList{Inesistente};
        // Answering No leaves the question as the only message: no confirmation follows.
        QTest::newRow("answered No") << 1 << "2" << 1 << QStringList{domanda(QStringLiteral("Fattura n.2"))};
        QTest::newRow("note, answered No") << 0 << "7" << 1 << QStringList{domanda(QStringLiteral("D.D.T. n.7"))};
    }
    void nienteCambia()
    {
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        QFETCH(int, registro);
        AmbienteRistampaAnnullamento ambiente;
        // A snapshot of all stored data, compared at the end to prove nothing changed.
        const QStringList prima = testarchivio::tuttoMemorizzato(ambiente.database);
        frmAnnullamento f;
        f.show();
        // No is set for every row; rows that are refused before any question never use it.
        ambiente.dialoghi.rispondi(ui::Risposta::No);
        annulla(f, tipo, numero, registro);
        QTEST(ambiente.dialoghi.testi(), "messaggi");
        const ui::Messaggio &m = ambiente.dialoghi.messaggi.constFirst();
        QCOMPARE(m.titolo, QStringLiteral("Annullamento documento"));
        // A question must carry the question icon; any other single message must carry the
        // information icon.
        QCOMPARE(m.icona, m.pulsanti == ui::Pulsanti::SiNo ? ui::Icona::Domanda : ui::Icona::Informazione);
        QCOMPARE(testarchivio::tuttoMemorizzato(ambiente.database), prima);
    }

    // A write that fails undoes the whole cancellation, is shown in the error box and is never
    // followed by "Documento annullato!".
    void fallimento_data()
    {
        // righe is extra SQL handed to the environment so a later write fails or the data is
        // inconsistent.
        QTest::addColumn<QString>("righe");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("numero");
        // The routine name expected in the error text, matched literally at the end of the
        // message.
        QTest::addColumn<QString>("routine");
        // The header's delete refused after the notes were reset and the references deleted.
        QTest::newRow("invoice from notes")
            << "CREATE TRIGGER NoDelete BEFORE DELETE ON Fatture BEGIN SELECT RAISE(ABORT, 'cancellazione rifiutata'); END;"
            << 1 << "2" << "AnnullaFattura ";
        // A note still referenced by an invoice although not marked invoiced.
        QTest::newRow("referenced note")
            << "INSERT INTO Fatture_RiferimentoBolle (IDFattura, DataBolla, IDBolla, NumeroBolla) VALUES "
               "(10, '2005-02-01', 20, 7);"
            << 0 << "7" << "AnnullaDDT";
    }
    void fallimento()
    {
        QFETCH(QString, righe);
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, routine);
        // The environment runs righe on its database before the window opens.
        AmbienteRistampaAnnullamento ambiente(righe);
        const QStringList prima = testarchivio::tuttoMemorizzato(ambiente.database);
        frmAnnullamento f;
        f.show();
        ambiente.dialoghi.rispondi(ui::Risposta::Si);
        annulla(f, tipo, numero);
        // Two messages only: the question and the error, so no "Documento annullato!" is shown.
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 2);
        const ui::Messaggio &errore = ambiente.dialoghi.messaggi.constLast();
        QCOMPARE(errore.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(errore.icona, ui::Icona::Critica);
        QVERIFY2(errore.testo.startsWith(QLatin1String("Attenzione! Operazione annullata a causa dell'errore n.")),
                 qPrintable(errore.testo));
        QVERIFY2(errore.testo.endsWith(QStringLiteral("\nRoutine: %1\nModulo: frmAnnullamento").arg(routine)),
                 qPrintable(errore.testo));
        // Equal to the snapshot means the earlier writes were undone along with the failing one.
        QCOMPARE(testarchivio::tuttoMemorizzato(ambiente.database), prima);
        QVERIFY(f.isVisible());
    }

    // The box takes digits only, typed or pasted, up to the largest 32-bit number: a pasted
    // "12abc" is refused whole, so it can never cancel document 12. Typed, letters and blanks are
    // dropped, a sign or a decimal comma refused with the keys after it, a digit past the range too.
    void numeroDigitato_data()
    {
        // incollato is both the pasted text and the input given straight to NumeroDigitato.
        QTest::addColumn<QString>("incollato");
        // tenuto is what the box holds after the paste; "" means the paste was refused.
        QTest::addColumn<QString>("tenuto");
        QTest::addColumn<int>("numero"); // -1: no number
        QTest::addColumn<QString>("digitato"); // what the box holds once the same text is typed
        // A paste is a whole number, the blanks around it dropped; refused, or a key refused, the box
        // keeps the number it had.
        QTest::newRow("digits") << "12" << "12" << 12 << "12";
        QTest::newRow("leading zeros") << "007" << "007" << 7 << "007";
        QTest::newRow("largest") << "2147483647" << "2147483647" << 2147483647 << "2147483647";
        // 2147483648 is one past the largest signed 32-bit value, so parsing gives no number and
        // the paste is refused.
        QTest::newRow("one more") << "2147483648" << "" << -1 << "";
        // Pasted, the whole text is refused; typed, the letters are dropped and "12" stays.
        QTest::newRow("letters after") << "12abc" << "" << -1 << "12";
        // The parser takes the text as it is and gives no number for it, yet the paste is kept as
        // "12" because the box drops the blank.
        QTest::newRow("blank") << " 12" << "12" << -1 << "12";
        QTest::newRow("sign") << "-12" << "" << -1 << "";
        QTest::newRow("decimal") << "1,5" << "" << -1 << "";
        // Only ASCII digits count as digits; these other digits give no number and are refused.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << "" << -1 << "";
    }
    void numeroDigitato()
    {
        QFETCH(QString, incollato);
        QFETCH(QString, tenuto);
        QFETCH(int, numero);
        // The parser is checked on its own first; value_or(-1) maps no number onto the column's
        // -1.
        const std::optional<qint32> letto = conversione::NumeroDigitato(incollato);
        QCOMPARE(letto.value_or(-1), numero);

        AmbienteRistampaAnnullamento ambiente;
        frmAnnullamento f;
        f.show();
        // The window must be active for the simulated key events to reach the box.
        QApplication::setActiveWindow(&f);
        QLineEdit *box = casella(&f, QStringLiteral("txtNumeroDocumento"));
        incolla(box, incollato);
        QCOMPARE(box->text(), tenuto);
        // The box is cleared so the typed result does not depend on what the paste left.
        scrivi(box, QString());
        digitaDiSeguito(incollato, tastieraSu(box));
        QTEST(box->text(), "digitato");
    }

    // "7abc" pasted over the box's "7" is refused; the same text set by the program is no number at
    // all, so note 7 is never cancelled.
    void incollatoNonAnnullaAltro()
    {
        AmbienteRistampaAnnullamento ambiente;
        const QStringList prima = testarchivio::tuttoMemorizzato(ambiente.database);
        frmAnnullamento f;
        f.show();
        QApplication::setActiveWindow(&f);
        QLineEdit *box = casella(&f, QStringLiteral("txtNumeroDocumento"));
        scrivi(box, QStringLiteral("7"));
        // Tab moves the focus away, so the box holds 7 as its number.
        premi(Qt::Key_Tab, tastieraSu(box)); // the box's number now
        tastieraSu(box);
        // Everything is selected so the paste would replace the whole "7".
        box->selectAll();
        incolla(box, QStringLiteral("7abc"));
        // The paste was refused and the earlier number is intact.
        QCOMPARE(box->text(), QStringLiteral("7"));
        box->setText(QStringLiteral("7abc")); // the program's own text bypasses the box's check
        // Pressing with the program-set text shows the box's refusal and then the empty-number
        // message, so no cancellation is attempted.
        premi(&f, QStringLiteral("cmdShow"));
        QCOMPARE(ambiente.dialoghi.testi(),
                 (QStringList{"Impossibile inserire il testo nel campo \"Numero\": contiene caratteri che il campo non "
                              "accetta.",
                              "Indicare il numero del documento da annullare!"}));
        // The snapshot proves note 7 was not touched.
        QCOMPARE(testarchivio::tuttoMemorizzato(ambiente.database), prima);
    }
};

// Registers the class with the test registry from support/TestRegistry.h so the suite runs it.
QV_REGISTER_TEST(tst_frmAnnullamento);
#include "tst_frmAnnullamento.moc"
