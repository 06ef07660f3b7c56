#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TastiDiModifica.h"
#include "support/TestiTagliati.h"
#include "support/TestRegistry.h"

#include "documents/GrigliaScadenze.h"
#include "documents/data/TestoData.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include "core/CasellaData.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

using namespace testsupport;
using documenti::ElencoScadenze;

namespace {

QTableView *vista(const GrigliaScadenze &g)
{
    return controllo<QTableView>(&g, QStringLiteral("Griglia"));
}

QPoint centro(const GrigliaScadenze &g, int riga, int colonna)
{
    QTableView *v = vista(g);
    return v->visualRect(v->model()->index(riga - 1, colonna)).center();
}

void clic(const GrigliaScadenze &g, int riga, int colonna)
{
    testsupport::clic(vista(g)->viewport(), centro(g, riga, colonna));
}

// As the mouse sends it: a click, then the second press that makes it double.
void doppioClic(const GrigliaScadenze &g, int riga, int colonna)
{
    testsupport::doppioClic(vista(g)->viewport(), centro(g, riga, colonna));
}

QWidget *aFuoco()
{
    return QApplication::focusWidget();
}

// A click on the cell, the first key typed on the grid (which opens the editor), the rest in the
// editor that took the focus.
void scriviNellaCella(const GrigliaScadenze &g, int riga, int colonna, const QString &testo)
{
    clic(g, riga, colonna);
    digita(vista(g), testo.left(1));
    digita(aFuoco(), testo.mid(1));
}

QStringList salvati(const QSignalSpy &spia)
{
    QStringList celle;
    for (const QList<QVariant> &argomenti : spia)
        celle << QStringLiteral("%1,%2").arg(argomenti.at(0).toInt()).arg(argomenti.at(1).toInt());
    return celle;
}

// The grid in an active window of its own, with scripted dialogs and the Salva events recorded.
struct Banco {
    DialoghiScriptati dialoghi;
    GrigliaScadenze griglia;
    QSignalSpy salva{&griglia, &GrigliaScadenze::Salva};

    // Rows from TAB-separated items.
    explicit Banco(const QStringList &righe = {}, int colonne = ElencoScadenze::ColonneDocumento)
    {
        griglia.setCols(colonne);
        for (const QString &voce : righe)
            griglia.AddItem(voce);
        griglia.resize(1200, 300);
        griglia.show();
        QApplication::setActiveWindow(&griglia);
    }
    bool pronto() { return QTest::qWaitForWindowActive(&griglia); }
    QString cella(int riga, int colonna) const { return griglia.elenco().testo(riga, colonna); }
};

const QStringList TreRighe{"0\t15/01/2024\t10,00", "0\t15/02/2024\t20,00", "0\t15/03/2024\t30,00"};

} // namespace

class tst_GrigliaScadenze : public QObject
{
    Q_OBJECT

private slots:
    // What is typed shows in the cell at once, in the amount format, with the Saldo following;
    // Enter closes the box and saves the cell. A key the column refuses opens the box empty.
    void importoDigitato_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("cella");
        QTest::addColumn<QString>("saldo");
        QTest::newRow("5 on Avere") << 2 << "5" << "5" << "5,00" << "-5,00";
        QTest::newRow("decimals on Avere") << 2 << "12,5" << "12,5" << "12,50" << "2,50";
        QTest::newRow("a letter inside the box is refused") << 2 << "1a2" << "12" << "12,00" << "2,00";
        QTest::newRow("thousands") << 2 << "1234" << "1234" << "1.234,00" << "1.224,00";
        QTest::newRow("a letter on Dare empties it") << 3 << "x" << "" << "" << "30,00";
        QTest::newRow("Dare replaced") << 3 << "2,25" << "2,25" << "2,25" << "27,75";
        QTest::newRow("a balance beyond what one amount holds")
            << 3 << "-922337203685477" << "-922337203685477" << "-922.337.203.685.477,00" << "922.337.203.685.507,00";
    }
    void importoDigitato()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00")});
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, colonna, testo);
        auto *box = casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna));
        QCOMPARE(aFuoco(), box);
        QVERIFY(box->isVisible());
        QTEST(box->text(), "casella");
        QTEST(banco.cella(1, colonna), "cella");
        QTEST(banco.cella(1, 4), "saldo");
        QVERIFY(banco.griglia.Modificato());
        QVERIFY(banco.salva.isEmpty());
        digita(box, QStringLiteral("\n"));
        QVERIFY(!box->isVisible());
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("1,%1").arg(colonna)});
        QTEST(banco.cella(1, colonna), "cella");
    }

    // An amount box takes only what a cell can hold, as every amount box does: a key that would
    // make the amount too long, or beyond what an amount column holds, is refused with a message
    // naming the column, titled with the window's caption; the box and the cell keep the amount
    // they had, which is what the cell saves.
    void importoOltreIlLimite_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("cella");
        QTest::addColumn<QString>("messaggio");
        const QString valore = QStringLiteral("un importo deve essere compreso tra -922.337.203.685.477,58 e 922.337.203.685.477,58.");
        QTest::newRow("one digit too many on Avere") << 2 << "9223372036854775" << "30,00" << "\"Avere\": " + valore;
        QTest::newRow("a decimal too many on Dare") << 3 << "-922337203685477,59" << "10,00" << "\"Dare\": " + valore;
        QTest::newRow("longer than any amount") << 2 << QString(24, QLatin1Char('0')) << "30,00"
                                                << "\"Avere\": un importo non puo' superare i 23 caratteri.";
    }
    void importoOltreIlLimite()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00")});
        banco.griglia.setWindowTitle(QStringLiteral("Scadenze fatture - Anno 2024"));
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, colonna, testo);
        QCoreApplication::processEvents();
        auto *box = casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna));
        QTEST(box->text(), "cella");
        QTEST(banco.cella(1, colonna), "cella");
        QCOMPARE(banco.dialoghi.testi(), QStringList{"Impossibile inserire il testo nel campo " + messaggio});
        QCOMPARE(banco.dialoghi.messaggi.constFirst().titolo, QStringLiteral("Scadenze fatture - Anno 2024"));
        digita(box, QStringLiteral("\n"));
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("1,%1").arg(colonna)});
        QTEST(banco.cella(1, colonna), "cella");
    }

    // The editors of the amounts and of the date of payment take Delete and every other editing
    // key as a box without filter does, and the cell follows the box: Ctrl+A and Delete empty it,
    // the balance follows, and the emptied cell is what is saved. On the grid itself Delete types
    // nothing: no editor opens.
    void tastiDiModificaNegliEditori_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("saldo"); // once the cell is emptied
        QTest::newRow("Avere") << 2 << "1.234,50" << "-10,00";
        QTest::newRow("Dare") << 3 << "-7,25" << "30,00";
        QTest::newRow("date of payment") << 5 << "05/03/2004" << "20,00";
    }
    void tastiDiModificaNegliEditori()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, saldo);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00\t\t20/01/2024")});
        QVERIFY(banco.pronto());
        clic(banco.griglia, 1, colonna);
        premiCanc(vista(banco.griglia));
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QVERIFY(!banco.griglia.Modificato());
        premi(Qt::Key_Return, tastieraSu(vista(banco.griglia)));
        auto *box = casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna));
        QCOMPARE(aFuoco(), box);
        QCOMPARE(differenzeDaCasellaLibera(box, testo).join(QLatin1Char('\n')), QString());
        QCOMPARE(aFuoco(), box);
        selezionaTutto(box);
        premiCanc(box);
        QCOMPARE(box->text(), QString());
        QCOMPARE(banco.cella(1, colonna), QString());
        QCOMPARE(banco.cella(1, 4), saldo);
        digita(box, QStringLiteral("\n"));
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("1,%1").arg(colonna)});
        QCOMPARE(banco.cella(1, colonna), QString());
    }

    // A date of payment is taken in the forms a date is typed in, and shown in the grid's own.
    void dataPagamento_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("cella");
        QTest::newRow("short date") << "1/3/2024" << "01/03/2024";
        QTest::newRow("dashes and a short year") << "15-03-24" << "15/03/2024";
        QTest::newRow("letters are refused") << "1x/3/2024" << "01/03/2024";
    }
    void dataPagamento()
    {
        QFETCH(QString, testo);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t\t\t20/01/2024")});
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, 5, testo + QLatin1Char('\n'));
        QVERIFY(!casella(&banco.griglia, QStringLiteral("casella_5"))->isVisible());
        QTEST(banco.cella(1, 5), "cella");
        QCOMPARE(salvati(banco.salva), QStringList{"1,5"});
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }

    // The key filter of a cell's box names it by its column, as the amount limit does.
    void filtroNominaLaColonna_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Avere") << 2 << "Avere";
        QTest::newRow("Dare") << 3 << "Dare";
        QTest::newRow("date of payment") << 5 << "Data Pagamento";
    }
    void filtroNominaLaColonna()
    {
        QFETCH(int, colonna);
        QFETCH(QString, nome);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00")});
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, colonna, QStringLiteral("1"));
        incollaTesto(aFuoco(), QStringLiteral("1x"));
        QCoreApplication::processEvents();
        QCOMPARE(banco.dialoghi.testi(), QStringList{QStringLiteral("Impossibile inserire il testo nel campo \"%1\": "
                                                                    "contiene caratteri che il campo non accetta.")
                                                         .arg(nome)});
    }

    // An amount the column cannot take is refused with the amount boxes' message: a key that can
    // never make one at once, a text that is none (a lone minus, a point that groups nothing) on
    // Enter or an arrow; the box keeps the focus, on the amount it had, selected for the next try,
    // and nothing is saved until what is typed reads.
    void testoNonAccettato_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("corretto");  // typed in its place
        QTest::addColumn<QString>("salvata");   // the cell then saved
        // The keys are typed faster than a refusal's message comes; Enter follows, where a key
        // refused brought none.
        const QString chiave = QStringLiteral("Impossibile inserire il testo nel campo \"%1\": %2.");
        const QString lettura = QStringLiteral("Attenzione! Il campo \"%1\" non accetta \"%2\": %3.\nIl campo resta \"%4\".");
        QTest::newRow("two commas") << 2 << "12,5,3" << chiave.arg("Avere", "il campo accetta una sola virgola, prima dei decimali")
                                    << "12,53" << "12,53";
        QTest::newRow("English form") << 2 << "1,234.56" << chiave.arg("Avere", "il campo accetta al massimo 2 cifre decimali")
                                      << "1.234,56" << "1.234,56";
        QTest::newRow("a lone minus") << 3 << "-" << lettura.arg("Dare", "-", "non e' un importo (si scrive 1.234,56)", "10,00")
                                      << "-1" << "-1,00";
        QTest::newRow("a minus inside") << 3 << "1-2" << chiave.arg("Dare", "il segno meno va prima del numero") << ""
                                        << "";
        QTest::newRow("a point that groups nothing")
            << 2 << "1.5" << lettura.arg("Avere", "1.5", "il punto separa le migliaia (1.234,56), la virgola i decimali", "30,00")
            << "1,5" << "1,50";
        QTest::newRow("a half with a point")
            << 3 << "0.500" << lettura.arg("Dare", "0.500", "il punto separa le migliaia (1.234,56), la virgola i decimali", "10,00")
            << "0,5" << "0,50";
    }
    void testoNonAccettato()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        QFETCH(QString, corretto);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00")});
        banco.griglia.setWindowTitle(QStringLiteral("Emissione documento"));
        QVERIFY(banco.pronto());
        const QString cella = banco.cella(1, colonna);
        clic(banco.griglia, 1, colonna);
        digita(vista(banco.griglia), testo.left(1));
        digitaDiSeguito(testo.mid(1));
        if (banco.dialoghi.messaggi.isEmpty())
            premi(Qt::Key_Return);
        auto *box = casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna));
        QVERIFY(box->isVisible());
        QCOMPARE(aFuoco(), box);
        QCOMPARE(box->text(), cella);
        QCOMPARE(box->selectedText(), cella); // ready to be typed over
        QCOMPARE(banco.cella(1, colonna), cella);
        QVERIFY(banco.salva.isEmpty());
        // Told once the box has finished with the key.
        QTRY_COMPARE(banco.dialoghi.testi(), QStringList{messaggio});
        QCOMPARE(banco.dialoghi.messaggi[0].titolo, QStringLiteral("Emissione documento"));
        scrivi(box, corretto);
        digita(box, QStringLiteral("\n"));
        QVERIFY(!box->isVisible());
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("1,%1").arg(colonna)});
        QTEST(banco.cella(1, colonna), "salvata");
        QCOMPARE(banco.dialoghi.messaggi.size(), 1);
    }

    // Both date cells take what is typed as every date box does, from the key that opened the editor
    // on: a date that does not exist, read by Enter, Tab or an arrow, is refused with the date box's
    // message and the editor shows again the cell's date, selected, which the cell keeps, with the
    // keyboard for another date; Esc gives up what was typed, silently.
    void dataRifiutataNellaCella_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("messaggio"); // {cella}: the cell's date
        const QString nonEsiste = QStringLiteral("La data \"%1\" non esiste: resta il {cella}.");
        for (const auto &[colonna, nome] : {std::pair{int(ElencoScadenze::ColScadenza), "due date"},
                                            std::pair{int(ElencoScadenze::ColDataPagamento), "payment date"}}) {
            for (const auto &[tasto, come] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Tab, "Tab"},
                                              std::pair{Qt::Key_Down, "Down"}})
                QTest::addRow("%s, 31/02/27, %s", nome, come) << colonna << "31/02/27" << int(tasto)
                                                              << nonEsiste.arg(QStringLiteral("31/02/27"));
            QTest::addRow("%s, a day only", nome) << colonna << "12" << int(Qt::Key_Return) << nonEsiste.arg(QStringLiteral("12"));
            QTest::addRow("%s, a year of one digit", nome) << colonna << "1/1/1" << int(Qt::Key_Return)
                                                           << nonEsiste.arg(QStringLiteral("1/1/1"));
            QTest::addRow("%s, given up with Esc", nome) << colonna << "31/02" << int(Qt::Key_Escape) << "";
        }
    }
    void dataRifiutataNellaCella()
    {
        QFETCH(int, colonna);
        QFETCH(int, tasto);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t\t\t20/01/2024"), QStringLiteral("0\t15/02/2024")});
        QVERIFY(banco.pronto());
        const QString cella = banco.cella(1, colonna);
        testsupport::clic(vista(banco.griglia)->viewport(), centro(banco.griglia, 1, colonna));
        QFETCH(QString, digitato);
        testsupport::digita(digitato);
        QWidget *editore = aFuoco();
        premi(Qt::Key(tasto));
        QCoreApplication::processEvents(); // a refusal is told once the key is over
        QFETCH(QString, messaggio);
        QCOMPARE(banco.dialoghi.testi(),
                 messaggio.isEmpty() ? QStringList() : QStringList{messaggio.replace(QLatin1String("{cella}"), cella)});
        QCOMPARE(aFuoco(), editore);
        QVERIFY(editore->isVisible());
        auto *testo = qobject_cast<QLineEdit *>(editore);
        QCOMPARE(testo->text(), cella);
        QCOMPARE(testo->selectedText(), cella);
        QCOMPARE(banco.cella(1, colonna), cella);
        QCOMPARE(banco.griglia.Row(), 1);
        QVERIFY(banco.salva.isEmpty());

        testsupport::digita(QStringLiteral("28/02/2027"));
        premi(Qt::Key_Return);
        QVERIFY(!editore->isVisible());
        QCOMPARE(banco.cella(1, colonna), QStringLiteral("28/02/2027"));
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("1,%1").arg(colonna)});
        QCOMPARE(banco.dialoghi.messaggi.size(), messaggio.isEmpty() ? 0 : 1);
    }

    // Left by the focus for another control, a box whose text its column cannot take drops it: the
    // cell shows again what it held when the box opened (what the host stores), its balance with it,
    // nothing is saved, and once the focus has settled the message says why and what the cell
    // keeps. The host's check before it reads the grid stops on an open box with such a text, which
    // gives way to the cell's value, as in every box.
    void testoNonAccettatoLasciandoLaCasella_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("cella");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("tenuto"); // by the box after the host's check
        QTest::newRow("payment date that does not exist")
            << 2 << 5 << "31/02/2027" << "" << "La data \"31/02/2027\" non esiste: il campo resta vuoto." << "";
        QTest::newRow("payment date before the dates taken")
            << 2 << 5 << "01/01/0099" << ""
            << "La data \"01/01/0099\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): il campo resta vuoto."
            << "";
        QTest::newRow("stored amount typed over")
            << 1 << 2 << "0.500" << "30,00"
            << "Attenzione! Il campo \"Avere\" non accetta \"0.500\": il punto separa le migliaia (1.234,56), la "
               "virgola i decimali.\nIl campo resta \"30,00\"."
            << "30,00";
    }
    void testoNonAccettatoLasciandoLaCasella()
    {
        QFETCH(int, riga);
        QFETCH(int, colonna);
        QFETCH(QString, digitato);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00"), QStringLiteral("0\t15/02/2024\t20,00")});
        QVERIFY(banco.pronto());
        const QString saldo = banco.cella(riga, ElencoScadenze::ColSaldo);
        scriviNellaCella(banco.griglia, riga, colonna, digitato);
        controllo<QPushButton>(&banco.griglia, QStringLiteral("Command1"))->setFocus(Qt::MouseFocusReason);
        QVERIFY(!casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna))->isVisible());
        QTEST(banco.cella(riga, colonna), "cella");
        QCOMPARE(banco.cella(riga, ElencoScadenze::ColSaldo), saldo);
        QVERIFY(banco.salva.isEmpty());
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
        QCoreApplication::processEvents();
        QFETCH(QString, messaggio);
        QCOMPARE(banco.dialoghi.testi(), QStringList{messaggio});
        QVERIFY(banco.griglia.CelleLeggibili());

        scriviNellaCella(banco.griglia, riga, colonna, digitato);
        QVERIFY(!banco.griglia.CelleLeggibili());
        QCoreApplication::processEvents();
        QCOMPARE(banco.dialoghi.messaggi.size(), 2);
        QCOMPARE(aFuoco(), casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna)));
        QTEST(casella(&banco.griglia, QStringLiteral("casella_%1").arg(colonna))->text(), "tenuto");
        scrivi(aFuoco(), QString());
        digita(aFuoco(), QStringLiteral("\n"));
        QVERIFY(banco.griglia.CelleLeggibili());
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("%1,%2").arg(riga).arg(colonna)});
        QCOMPARE(banco.cella(riga, colonna), QString());
    }

    // Saldo, and the schedule window's columns 7 and above, refuse editing with a message naming
    // the column and showing the cell; Modificato stays as it was.
    void campoNonModificabile_data()
    {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("tastiera");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("Saldo, double click") << 4 << false << "Saldo :\n20,00";
        QTest::newRow("Saldo, a digit") << 4 << true << "Saldo :\n20,00";
        QTest::newRow("column 8, double click") << 8 << false << "Cliente :\nROSSI MARIO";
        QTest::newRow("column 8, a letter") << 8 << true << "Cliente :\nROSSI MARIO";
    }
    void campoNonModificabile()
    {
        QFETCH(int, colonna);
        QFETCH(bool, tastiera);
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00\t10,00\t\t\t\t\tROSSI MARIO")}, ElencoScadenze::ColonneScadenzario);
        QVERIFY(banco.pronto());
        banco.griglia.setTextMatrix(0, 8, QStringLiteral("Cliente"));
        if (tastiera) {
            clic(banco.griglia, 1, colonna);
            digita(vista(banco.griglia), QStringLiteral("5"));
        } else {
            doppioClic(banco.griglia, 1, colonna);
        }
        QCOMPARE(banco.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = banco.dialoghi.messaggi[0];
        QTEST(m.testo, "messaggio");
        QCOMPARE(m.titolo, QStringLiteral("Campo Non modificabile"));
        QCOMPARE(m.icona, ui::Icona::Informazione);
        QCOMPARE(m.pulsanti, ui::Pulsanti::Ok);
        QVERIFY(!banco.griglia.Modificato());
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QVERIFY(banco.salva.isEmpty());
    }

    // A click, Enter or Space on the flag toggles it and saves it; elsewhere they do not.
    void saldatoCambia()
    {
        Banco banco({QStringLiteral("-1\t15/01/2024\t30,00"), QStringLiteral("0\t15/02/2024")});
        QVERIFY(banco.pronto());
        clic(banco.griglia, 2, 0);
        QCOMPARE(banco.griglia.TextMatrix(2, 0), QVariant(true));
        QCOMPARE(salvati(banco.salva), QStringList{"2,0"});
        QVERIFY(banco.griglia.Modificato());
        premi(Qt::Key_Up, tastieraSu(vista(banco.griglia)));
        premi(Qt::Key_Return, tastieraSu(vista(banco.griglia)));
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(false));
        premi(Qt::Key_Space, tastieraSu(vista(banco.griglia)));
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(true));
        QCOMPARE(salvati(banco.salva), (QStringList{"2,0", "1,0", "1,0"}));
        // On another column Enter opens that column's editor and ticks nothing.
        clic(banco.griglia, 1, 2);
        premi(Qt::Key_Return, tastieraSu(vista(banco.griglia)));
        QCOMPARE(aFuoco(), casella(&banco.griglia, QStringLiteral("casella_2")));
        QCOMPARE(casella(&banco.griglia, QStringLiteral("casella_2"))->text(), QStringLiteral("30,00"));
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(true));
        QCOMPARE(banco.salva.size(), 3);
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }

    // The due date is picked in a calendar over the cell: an empty cell shows today at once, the
    // picked date follows into the cell, and leaving the picker saves it.
    void dataScadenza()
    {
        Banco banco({QStringLiteral("0\t\t30,00"), QStringLiteral("0\t15/02/2024")});
        QVERIFY(banco.pronto());
        doppioClic(banco.griglia, 1, 1);
        auto *calendario = controllo<CasellaData>(&banco.griglia, QStringLiteral("DTPicker1_1"));
        QVERIFY(calendario->isVisible());
        QCOMPARE(aFuoco(), calendario);
        QCOMPARE(banco.cella(1, 1), documenti::TestoData(QDate::currentDate()));
        QVERIFY(banco.griglia.Modificato());
        calendario->setDate(QDate(2024, 3, 31));
        QCOMPARE(banco.cella(1, 1), QStringLiteral("31/03/2024"));
        QVERIFY(banco.salva.isEmpty());
        clic(banco.griglia, 2, 2); // leaving it
        QVERIFY(!calendario->isVisible());
        QCOMPARE(salvati(banco.salva), QStringList{"1,1"});

        // A digit typed on a due date opens the picker on the cell's own date, typed over with the
        // digit; the date typed after it is read whole, and Enter closes it.
        clic(banco.griglia, 2, 1);
        digita(vista(banco.griglia), QStringLiteral("3"));
        QCOMPARE(aFuoco(), calendario);
        QCOMPARE(calendario->date(), QDate(2024, 2, 15));
        QCOMPARE(calendario->text(), QStringLiteral("3"));
        digita(calendario, QStringLiteral("/3/24"));
        premi(Qt::Key_Return, tastieraSu(calendario));
        QVERIFY(!calendario->isVisible());
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QCOMPARE(salvati(banco.salva), (QStringList{"1,1", "2,1"}));
        QCOMPARE(banco.cella(2, 1), QStringLiteral("03/03/2024"));
    }

    // While a cell is edited its editor shows all it holds: the due date's picker, arrow and all,
    // fits its column; an amount box keeps to its cell as the column widens with what is typed.
    void editoriATestoIntero()
    {
        Banco banco(TreRighe);
        QVERIFY(banco.pronto());
        QTableView *tabella = vista(banco.griglia);
        clic(banco.griglia, 2, ElencoScadenze::ColScadenza);
        premi(Qt::Key_Return, tastieraSu(tabella));
        auto *calendario = controllo<CasellaData>(&banco.griglia, QStringLiteral("DTPicker1_1"));
        QCOMPARE(aFuoco(), calendario);
        QCOMPARE(testiTagliati(&banco.griglia).join(QLatin1Char('\n')), QString());
        premi(Qt::Key_Return, tastieraSu(calendario));

        scriviNellaCella(banco.griglia, 2, ElencoScadenze::ColAvere, QStringLiteral("1234567890,12"));
        QCOMPARE(banco.cella(2, ElencoScadenze::ColAvere), QStringLiteral("1.234.567.890,12"));
        QCOMPARE(aFuoco()->geometry(), tabella->visualRect(tabella->model()->index(1, ElencoScadenze::ColAvere)));
        QCOMPARE(testiTagliati(&banco.griglia).join(QLatin1Char('\n')), QString());
    }

    // Right at the end of the text goes on to the next column, saving the cell left; inside the
    // text it only moves the caret. Left at the start goes back. Saldo refuses.
    void frecceDestraESinistra()
    {
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00")});
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, 2, QStringLiteral("123"));
        auto *avere = casella(&banco.griglia, QStringLiteral("casella_2"));
        auto *dare = casella(&banco.griglia, QStringLiteral("casella_3"));
        premi(Qt::Key_Left, tastieraSu(avere));
        premi(Qt::Key_Right, tastieraSu(avere));
        QCOMPARE(aFuoco(), avere);
        QCOMPARE(avere->cursorPosition(), 3);
        QVERIFY(banco.salva.isEmpty());
        premi(Qt::Key_Right, tastieraSu(avere));
        QCOMPARE(aFuoco(), dare);
        QVERIFY(!avere->isVisible());
        QCOMPARE(salvati(banco.salva), QStringList{"1,2"});
        QCOMPARE(banco.griglia.Col(), 3);
        premi(Qt::Key_Left, tastieraSu(dare));
        QCOMPARE(aFuoco(), avere);
        QCOMPARE(avere->text(), QStringLiteral("123,00"));
        QCOMPARE(salvati(banco.salva), (QStringList{"1,2", "1,3"}));
        // From Dare, Right reaches Saldo: refused, and Dare saved.
        premi(Qt::Key_End, tastieraSu(avere));
        premi(Qt::Key_Right, tastieraSu(avere));
        premi(Qt::Key_Right, tastieraSu(dare));
        QCOMPARE(banco.dialoghi.testi(), QStringList{"Saldo :\n123,00"});
        QCOMPARE(salvati(banco.salva), (QStringList{"1,2", "1,3", "1,2", "1,3"}));
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QVERIFY(!dare->isVisible());
    }

    // Up or Down moves the box to the same column of the next row: the row left keeps what was
    // typed and is saved, and the box shows the new row's cell.
    void frecceSuEGiu_data()
    {
        QTest::addColumn<int>("partenza");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("arrivo");
        QTest::newRow("up from row 3") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("down from row 1") << 1 << int(Qt::Key_Down) << 2;
    }
    void frecceSuEGiu()
    {
        QFETCH(int, partenza);
        QFETCH(int, tasto);
        QFETCH(int, arrivo);
        Banco banco(TreRighe);
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, partenza, 2, QStringLiteral("7"));
        auto *avere = casella(&banco.griglia, QStringLiteral("casella_2"));
        premi(Qt::Key(tasto), tastieraSu(avere));
        QCOMPARE(salvati(banco.salva), QStringList{QStringLiteral("%1,2").arg(partenza)});
        QCOMPARE(banco.cella(partenza, 2), QStringLiteral("7,00"));
        QCOMPARE(banco.griglia.Row(), arrivo);
        QCOMPARE(aFuoco(), avere);
        QCOMPARE(avere->text(), QStringLiteral("20,00"));
        // The box now edits the new row.
        digita(avere, QStringLiteral("4\n"));
        QCOMPARE(banco.cella(arrivo, 2), QStringLiteral("4,00"));
        QCOMPARE(banco.cella(partenza, 2), QStringLiteral("7,00"));
        QCOMPARE(salvati(banco.salva), (QStringList{QStringLiteral("%1,2").arg(partenza), QStringLiteral("%1,2").arg(arrivo)}));
    }

    // Leaving a row upwards checks its date of payment as any other way of leaving it does: one
    // that does not exist gives way to the cell's, in the box on the same row.
    void frecciaSuControllaLaData()
    {
        Banco banco(TreRighe);
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 2, 5, QStringLiteral("31/02"));
        premi(Qt::Key_Up);
        QCoreApplication::processEvents();
        QCOMPARE(banco.dialoghi.testi(), QStringList{"La data \"31/02\" non esiste: il campo resta vuoto."});
        QCOMPARE(banco.griglia.Row(), 2);
        QCOMPARE(casella(&banco.griglia, QStringLiteral("casella_5"))->text(), QString());
        QVERIFY(banco.salva.isEmpty());
        scrivi(aFuoco(), QStringLiteral("28/02"));
        premi(Qt::Key_Up);
        QCOMPARE(banco.cella(2, 5), QStringLiteral("28/02/%1").arg(QDate::currentDate().year()));
        QCOMPARE(salvati(banco.salva), QStringList{"2,5"});
        QCOMPARE(banco.griglia.Row(), 1);
        // No row above the first: the key does nothing.
        premi(Qt::Key_Up);
        QCOMPARE(banco.griglia.Row(), 1);
        QCOMPARE(aFuoco(), casella(&banco.griglia, QStringLiteral("casella_5")));
    }

    void elimina_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QList<int>>("eventi");
        QTest::addColumn<QStringList>("restano"); // the due dates left
        QTest::addColumn<bool>("modificato");
        const QStringList tre{"15/01/2024", "15/02/2024", "15/03/2024"};
        QTest::newRow("schedule layout, three rows") << 13 << 3 << 2 << true << "Elimino la scadenza del 15/02/2024 ?"
                                                     << QList<int>{42} << QStringList{tre[0], tre[2]} << true;
        QTest::newRow("schedule layout, one row") << 13 << 1 << 1 << true << "Elimino la scadenza del 15/01/2024 ?"
                                                  << QList<int>{41} << QStringList{} << true;
        QTest::newRow("document layout, three rows") << 6 << 3 << 3 << true << "Elimino la scadenza del 15/03/2024 ?"
                                                     << QList<int>{} << QStringList{tre[0], tre[1]} << true;
        QTest::newRow("document layout, one row") << 6 << 1 << 1 << true << "Elimino la scadenza del 15/01/2024 ?"
                                                  << QList<int>{} << QStringList{} << true;
        QTest::newRow("no rows") << 13 << 0 << 0 << true << "Elimino la scadenza del Scadenza ?" << QList<int>{}
                                 << QStringList{} << true;
        QTest::newRow("cancelled") << 13 << 3 << 2 << false << "Elimino la scadenza del 15/02/2024 ?" << QList<int>{}
                                   << tre << false;
        // Not stored yet: nothing to delete but the row.
        QTest::newRow("schedule layout, row without ID") << 13 << 3 << 3 << true << "Elimino la scadenza del 15/03/2024 ?"
                                                         << QList<int>{} << QStringList{tre[0], tre[1]} << true;
    }
    void elimina()
    {
        QFETCH(int, colonne);
        QFETCH(int, righe);
        QFETCH(int, corrente);
        QFETCH(bool, conferma);
        QStringList voci = TreRighe.mid(0, righe);
        if (colonne > 6)
            for (int r = 0; r < voci.size() && r < 2; ++r)
                voci[r] += QStringLiteral("\t\t\t\t\t\t\t\t\t%1").arg(41 + r);
        Banco banco(voci, colonne);
        QVERIFY(banco.pronto());
        QSignalSpy elimina(&banco.griglia, &GrigliaScadenze::Elimina);
        if (corrente > 0)
            clic(banco.griglia, corrente, 1);
        if (!conferma)
            banco.dialoghi.rispondi(ui::Risposta::Annulla);
        premi(&banco.griglia, QStringLiteral("Command2"));
        QCOMPARE(banco.dialoghi.messaggi.size(), 1);
        QTEST(banco.dialoghi.messaggi[0].testo, "domanda");
        QCOMPARE(banco.dialoghi.messaggi[0].titolo, QStringLiteral("Elimina Scadenza"));
        QCOMPARE(banco.dialoghi.messaggi[0].icona, ui::Icona::Domanda);
        QCOMPARE(banco.dialoghi.messaggi[0].pulsanti, ui::Pulsanti::OkAnnulla);
        QList<int> eventi;
        for (const QList<QVariant> &argomenti : elimina)
            eventi << argomenti.at(0).toInt();
        QTEST(eventi, "eventi");
        QStringList restano;
        for (int r = 1; r < banco.griglia.Rows(); ++r)
            restano << banco.cella(r, 1);
        QTEST(restano, "restano");
        QTEST(banco.griglia.Modificato(), "modificato");
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QVERIFY(banco.salva.isEmpty());
    }

    // "&Aggiungi" appends an unpaid row, makes its due date current and saves it; the schedule does
    // not count as changed for that.
    void aggiungi()
    {
        Banco banco({QStringLiteral("-1\t15/01/2024\t30,00")});
        QVERIFY(banco.pronto());
        premi(&banco.griglia, QStringLiteral("Command1"));
        QCOMPARE(banco.griglia.Rows(), 3);
        QCOMPARE(banco.griglia.TextMatrix(2, 0), QVariant(false));
        QVERIFY(banco.griglia.TextMatrix(2, 1).isNull());
        QCOMPARE(banco.griglia.Row(), 2);
        QCOMPARE(banco.griglia.Col(), 1);
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QCOMPARE(salvati(banco.salva), QStringList{"2,1"});
        QVERIFY(!banco.griglia.Modificato());
        QCOMPARE(vista(banco.griglia)->rowHeight(1), ui::twipInPixelY(350));
    }

    // Locked, the grid takes no click, key or double click and both buttons are disabled; the host
    // still writes into it.
    void bloccata()
    {
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00")});
        QVERIFY(banco.pronto());
        banco.griglia.setLocked(true);
        QVERIFY(banco.griglia.Locked());
        QVERIFY(!controllo<QPushButton>(&banco.griglia, QStringLiteral("Command1"))->isEnabled());
        QVERIFY(!controllo<QPushButton>(&banco.griglia, QStringLiteral("Command2"))->isEnabled());
        clic(banco.griglia, 1, 0);
        premi(Qt::Key_Space, tastieraSu(vista(banco.griglia)));
        premi(Qt::Key_Return, tastieraSu(vista(banco.griglia)));
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(false));
        for (int colonna : {1, 2, 4, 5}) {
            clic(banco.griglia, 1, colonna);
            digita(vista(banco.griglia), QStringLiteral("5"));
            premi(Qt::Key_Return, tastieraSu(vista(banco.griglia)));
            doppioClic(banco.griglia, 1, colonna);
        }
        QCOMPARE(aFuoco(), vista(banco.griglia));
        QCOMPARE(banco.cella(1, 2), QStringLiteral("30,00"));
        QVERIFY(banco.salva.isEmpty());
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
        QVERIFY(!banco.griglia.Modificato());
        banco.griglia.setTextMatrix(1, 2, QStringLiteral("40,00"));
        banco.griglia.setTextMatrix(1, 0, true);
        QCOMPARE(banco.cella(1, 2), QStringLiteral("40,00"));
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(true));

        banco.griglia.setLocked(false);
        clic(banco.griglia, 1, 0);
        QCOMPARE(banco.griglia.TextMatrix(1, 0), QVariant(false));
    }

    // Locking while an editor is open closes it, saving the cell.
    void bloccataConUnEditoreAperto()
    {
        Banco banco({QStringLiteral("0\t15/01/2024\t30,00")});
        QVERIFY(banco.pronto());
        scriviNellaCella(banco.griglia, 1, 2, QStringLiteral("8"));
        banco.griglia.setLocked(true);
        QVERIFY(!casella(&banco.griglia, QStringLiteral("casella_2"))->isVisible());
        QCOMPARE(salvati(banco.salva), QStringList{"1,2"});
        QCOMPARE(banco.cella(1, 2), QStringLiteral("8,00"));

        // A text the column cannot take is dropped, the cell as it was: the host is done with the grid.
        banco.griglia.setLocked(false);
        scriviNellaCella(banco.griglia, 1, 2, QStringLiteral("-"));
        banco.griglia.setLocked(true);
        QCoreApplication::processEvents();
        QVERIFY(!casella(&banco.griglia, QStringLiteral("casella_2"))->isVisible());
        QCOMPARE(banco.cella(1, 2), QStringLiteral("8,00"));
        QCOMPARE(salvati(banco.salva), QStringList{"1,2"});
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }

    // The host's members: rows of the standard height, the current row following AddItem, a
    // colour on the current row only.
    void membriDellHost()
    {
        Banco banco;
        QVERIFY(banco.pronto());
        QCOMPARE(banco.griglia.Row(), 0);
        banco.griglia.setRows(4);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(vista(banco.griglia)->rowHeight(r), ui::twipInPixelY(350));
        QCOMPARE(banco.griglia.Row(), 1);
        clic(banco.griglia, 3, 2);
        banco.griglia.setForeColor(Qt::red);
        for (int r = 1; r < 4; ++r)
            QCOMPARE(banco.griglia.elenco().colore(r, 5), r == 3 ? QColor(Qt::red) : QColor());
        QCOMPARE(banco.griglia.ForeColor(), vista(banco.griglia)->palette().color(QPalette::Text));
        banco.griglia.AddItem(QStringLiteral("0\t01/05/2024\t1"));
        QCOMPARE(banco.griglia.Row(), 4);
        QCOMPARE(banco.griglia.Col(), 2);
        QCOMPARE(banco.griglia.Text(), QStringLiteral("1,00"));
        banco.griglia.setColWidth(1, 2880);
        QCOMPARE(vista(banco.griglia)->columnWidth(1), ui::twipInPixelX(2880));
        QVERIFY(banco.salva.isEmpty());
    }

    // A year's schedule loaded at once: every column as wide as its widest cell as drawn, wherever
    // that row lies (here the last of 1,500, past what the view samples by itself), texts with
    // narrow letters or a letter beyond Latin-1 included.
    void colonneAlTestoPiuLargo()
    {
        Banco banco({}, ElencoScadenze::ColonneScadenzario);
        std::vector<ElencoScadenze::RigaCaricata> righe(1500);
        for (std::size_t r = 0; r < righe.size(); ++r)
            righe[r].celle = QStringList({QString(), QStringLiteral("01/01/2024"), QStringLiteral("1,00"), QString(),
                                          QString(), QString(), QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
                                          QStringLiteral("1"), QString(), QStringLiteral("lll"), QString()});
        righe.back().celle[6] = QStringLiteral("RATA WWW");
        righe.back().celle[9] = QStringLiteral("ÆØÅ Ŵŵ MMMMMMMMMMMMMMMMMMMM");
        righe.back().celle[2] = QStringLiteral("1.234.567,00");
        for (int c : {2, 6, 9})
            banco.griglia.setColWidth(c, 100);
        banco.griglia.caricaRighe(righe);
        QTableView *tabella = vista(banco.griglia);
        for (int c : {2, 6, 9}) {
            int attesa = 0;
            for (int r = 0; r < int(righe.size()); ++r)
                attesa = std::max(attesa, tabella->sizeHintForIndex(tabella->model()->index(r, c)).width() + 1);
            QVERIFY2(tabella->columnWidth(c) >= attesa, qPrintable(QString::number(c)));
            QCOMPARE(tabella->columnWidth(c), std::max({attesa, tabella->horizontalHeader()->sectionSizeHint(c),
                                                        ui::twipInPixelX(banco.griglia.ColWidth(c))}));
        }
    }

    // The schedule's rows, in the colours of their state, the current cell, a paid one and a text
    // too wide for its column (elided, on one line) look exactly as the style paints them.
    void comeLoStile()
    {
        Banco banco({}, ElencoScadenze::ColonneScadenzario);
        QVERIFY(banco.pronto());
        const QColor colori[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xC0), QColor(0, 0x80, 0), QColor()};
        std::vector<ElencoScadenze::RigaCaricata> righe;
        for (int r = 0; r < 8; ++r)
            righe.push_back({r == 3, {QString(), QStringLiteral("15/0%1/2024").arg(r + 1), QStringLiteral("1.234,50"), QString(),
                                      QString(), QString(), QStringLiteral("Rata %1").arg(r + 1), QString::number(r + 1),
                                      QStringLiteral("01/01/2024"), QStringLiteral("Rossi Mario S.r.l."), QStringLiteral("Ri.Ba.")},
                             colori[r % 4]});
        righe[5].celle[6] = QStringLiteral("Una descrizione della rata molto più lunga della sua colonna");
        banco.griglia.caricaRighe(righe);
        QTableView *tabella = vista(banco.griglia);
        tabella->setColumnWidth(6, 80);
        clic(banco.griglia, 2, 9);
        const QImage programma = tabella->viewport()->grab().toImage();
        tabella->setItemDelegate(new QStyledItemDelegate(tabella));
        QCOMPARE(programma, tabella->viewport()->grab().toImage());
    }

    // The document's instalments: every heading ("Saldato", "Data Pagamento") and every amount shown whole.
    void intestazioniETestiInteri()
    {
        Banco banco;
        std::vector<documenti::Scadenza> scadenze(2);
        scadenze[0].data = QDate(2024, 1, 31);
        scadenze[0].avere = Valuta::daCentesimi(123456789012);
        scadenze[1].data = QDate(2024, 2, 29);
        scadenze[1].avere = Valuta::daCentesimi(-98765432109);
        scadenze[1].saldato = true;
        scadenze[1].dataPagamento = QDate(2024, 3, 1);
        banco.griglia.elenco().caricaScadenze(scadenze);
        QCOMPARE(testiTagliati(&banco.griglia), QStringList());
        // A width set afterwards is still the least, never narrower than the heading.
        banco.griglia.setColWidth(ElencoScadenze::ColSaldato, 100);
        QCOMPARE(testiTagliati(&banco.griglia), QStringList());
        // A heading renamed is measured again: wider, then back to its own width.
        const int saldo = vista(banco.griglia)->columnWidth(ElencoScadenze::ColSaldo);
        banco.griglia.setTextMatrix(0, ElencoScadenze::ColSaldo, QStringLiteral("Saldo della rata, in euro e centesimi"));
        QCOMPARE(testiTagliati(&banco.griglia), QStringList());
        QVERIFY(vista(banco.griglia)->columnWidth(ElencoScadenze::ColSaldo) > saldo);
        banco.griglia.setTextMatrix(0, ElencoScadenze::ColSaldo, QStringLiteral("Saldo"));
        banco.griglia.setColWidth(ElencoScadenze::ColSaldo, 1000);
        QCOMPARE(vista(banco.griglia)->columnWidth(ElencoScadenze::ColSaldo), saldo);
    }
};

QV_REGISTER_TEST(tst_GrigliaScadenze);
#include "tst_GrigliaScadenze.moc"
