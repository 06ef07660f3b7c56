#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiSulTesto.h"
#include "support/GestiUtente.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "documents/CasellaData.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace testsupport;

namespace {

// A date box and a box after it, in a window of their own that has the keyboard.
struct BancoData {
    QWidget finestra;
    CasellaData *data;
    QLineEdit *altra;
    DialoghiScriptati dialoghi;

    explicit BancoData(const QDate &prima)
    {
        finestra.setWindowTitle(QStringLiteral("Prova date"));
        auto *colonna = new QVBoxLayout(&finestra);
        data = new CasellaData(&finestra);
        altra = new QLineEdit(&finestra);
        colonna->addWidget(data);
        colonna->addWidget(altra);
        data->setDate(prima);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        data->setFocus();
    }
    bool pronto() { return QTest::qWaitForWindowActive(&finestra) && data->hasFocus(); }
    QString testo() const { return data->findChild<QLineEdit *>()->text(); }
};

QDate giorno(const char *testo)
{
    return QDate::fromString(QString::fromLatin1(testo), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// A whole date typed over the whole date selected is the date the box holds, whatever date it held
// before; one that does not exist is refused, and the box keeps its date.
class tst_CasellaData : public QObject
{
    Q_OBJECT

private slots:
    void dataIntera_data()
    {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<int>("forma"); // of Ctrl+A
        QTest::addColumn<QString>("digitato"); // "\n" is Enter
        QTest::addColumn<bool>("esce"); // Tab at the end
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("messaggio");
        const int x11 = int(FormaTasto::X11);
        const int senzaTesto = int(FormaTasto::SenzaTesto);
        const int conLettera = int(FormaTasto::ConLettera);
        // The months the issue met: the day typed is one the month held before lacks.
        QTest::newRow("30 over February") << "15/02/2025" << x11 << "30/09/2025" << false << "30/09/2025" << "";
        QTest::newRow("30 over July, September after") << "22/07/2025" << x11 << "30/09/2025" << false << "30/09/2025" << "";
        QTest::newRow("30 December, 15 January of the next year")
            << "30/12/2025" << senzaTesto << "15/01/2026" << false << "15/01/2026" << "";
        QTest::newRow("30 January, 15 February") << "30/01/2027" << conLettera << "15/02/2027" << false << "15/02/2027" << "";
        QTest::newRow("with Enter") << "02/03/2025" << x11 << "15/03/2025\n" << false << "15/03/2025" << "";
        QTest::newRow("with dashes") << "15/02/2025" << x11 << "30-09-2025" << false << "30/09/2025" << "";
        QTest::newRow("short, read on Enter") << "15/02/2025" << x11 << "1/10/25\n" << false << "01/10/2025" << "";
        QTest::newRow("short, read when left") << "15/02/2025" << x11 << "31/1/2026" << true << "31/01/2026" << "";
        QTest::newRow("a day September lacks")
            << "15/02/2025" << x11 << "31/09/2025" << false << "15/02/2025"
            << "La data \"31/09/2025\" non esiste: resta il 15/02/2025.";
        QTest::newRow("29 February of a common year")
            << "30/01/2027" << x11 << "29/02/2027\n" << false << "30/01/2027"
            << "La data \"29/02/2027\" non esiste: resta il 30/01/2027.";
        QTest::newRow("no month, Tab")
            << "30/01/2027" << x11 << "30/" << true << "30/01/2027" << "La data \"30/\" non esiste: resta il 30/01/2027.";
        QTest::newRow("letters are not typed") << "15/02/2025" << x11 << "3a0/0b9/2025" << false << "30/09/2025" << "";
        // The dates every date box takes: from 01/01/0100 on, 1752 and before included.
        QTest::newRow("before 14/09/1752") << "15/02/2025" << x11 << "13/09/1752" << false << "13/09/1752" << "";
        QTest::newRow("the first date taken") << "15/02/2025" << x11 << "01/01/0100" << false << "01/01/0100" << "";
        QTest::newRow("before the dates taken")
            << "15/02/2025" << x11 << "31/12/0099" << false << "15/02/2025"
            << "La data \"31/12/0099\" è fuori dalle date ammesse (dal 01/01/0100 al 31/12/9999): resta il 15/02/2025.";
    }
    void dataIntera()
    {
        QFETCH(QString, prima);
        QFETCH(int, forma);
        QFETCH(QString, digitato);
        QFETCH(bool, esce);
        QFETCH(QString, dopo);
        QFETCH(QString, messaggio);
        BancoData banco(giorno(qPrintable(prima)));
        QVERIFY(banco.pronto());
        QSignalSpy cambi(banco.data, &QDateEdit::dateChanged);
        selezionaTutto(banco.data, FormaTasto(forma));
        digita(banco.data, digitato);
        if (esce)
            premi(Qt::Key_Tab, tastieraSu(banco.data));
        QCoreApplication::processEvents(); // a refusal is shown once the key is over
        QCOMPARE(banco.data->date(), giorno(qPrintable(dopo)));
        QCOMPARE(banco.testo(), dopo);
        // No date but the one typed went out on the way (Enter sends the box's date again).
        for (const QList<QVariant> &cambio : cambi)
            QCOMPARE(cambio.at(0).toDate(), giorno(qPrintable(dopo)));
        if (prima != dopo)
            QVERIFY(!cambi.isEmpty());
        // Tab leaves the box, but for a date to correct.
        QCOMPARE(banco.altra->hasFocus(), esce && messaggio.isEmpty());
        QCOMPARE(banco.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        if (!messaggio.isEmpty()) {
            QCOMPARE(banco.dialoghi.messaggi[0].titolo, QStringLiteral("Prova date"));
            QCOMPARE(banco.dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        }
    }

    // Delete and Backspace over the whole date empty the box for the next one; left empty, or given
    // up with Esc, it keeps the date it had.
    void svuotata_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("fine"); // the key that ends it: Tab, Enter or Esc
        QTest::addColumn<QString>("dopo");
        const int x11 = int(FormaTasto::X11);
        QTest::newRow("Delete, a date typed") << x11 << int(Qt::Key_Delete) << "30/09/2025" << int(Qt::Key_Tab) << "30/09/2025";
        QTest::newRow("Delete without text") << int(FormaTasto::SenzaTesto) << int(Qt::Key_Delete) << "30/09/2025"
                                             << int(Qt::Key_Return) << "30/09/2025";
        QTest::newRow("Backspace, a date typed") << x11 << int(Qt::Key_Backspace) << "30/09/2025" << int(Qt::Key_Tab)
                                                 << "30/09/2025";
        QTest::newRow("Delete, left empty") << x11 << int(Qt::Key_Delete) << "" << int(Qt::Key_Tab) << "15/02/2025";
        QTest::newRow("Delete, Enter on the empty box") << x11 << int(Qt::Key_Delete) << "" << int(Qt::Key_Return) << "15/02/2025";
        QTest::newRow("half a date given up") << x11 << int(Qt::Key_Delete) << "30/0" << int(Qt::Key_Escape) << "15/02/2025";
    }
    void svuotata()
    {
        QFETCH(int, forma);
        QFETCH(int, tasto);
        QFETCH(QString, digitato);
        QFETCH(int, fine);
        QFETCH(QString, dopo);
        BancoData banco(QDate(2025, 2, 15));
        QVERIFY(banco.pronto());
        selezionaTutto(banco.data, FormaTasto(forma));
        if (tasto == Qt::Key_Delete)
            premiCanc(banco.data, FormaTasto(forma));
        else
            premi(Qt::Key_Backspace, tastieraSu(banco.data));
        QCOMPARE(banco.testo(), QString());
        digita(banco.data, digitato);
        QCOMPARE(banco.testo(), digitato);
        premi(Qt::Key(fine), tastieraSu(banco.data));
        QCoreApplication::processEvents();
        QCOMPARE(banco.testo(), dopo);
        QCOMPARE(banco.data->date(), giorno(qPrintable(dopo)));
        QCOMPARE(banco.dialoghi.messaggi.size(), 0);
        QCOMPARE(banco.altra->hasFocus(), fine == Qt::Key_Tab);
    }

    // A whole date pasted over the whole date is read as one typed; a text that is no date is not
    // taken.
    void incollata()
    {
        BancoData banco(QDate(2025, 2, 15));
        QVERIFY(banco.pronto());
        QGuiApplication::clipboard()->setText(QStringLiteral("30/09/2025"));
        selezionaTutto(banco.data);
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_V), tastieraSu(banco.data));
        QCOMPARE(banco.data->date(), QDate(2025, 9, 30));
        QGuiApplication::clipboard()->setText(QStringLiteral("L'anno 2025"));
        selezionaTutto(banco.data);
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_V), tastieraSu(banco.data));
        premi(Qt::Key_Tab, tastieraSu(banco.data));
        QCOMPARE(banco.data->date(), QDate(2025, 9, 30));
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }

    // The box's own menu is not leaving it: half a date typed stays as typed, with no message, while
    // the menu is open and after it, and the typing goes on. The right button is on the text or on
    // the box's own button.
    void menuDellaCasella_data()
    {
        QTest::addColumn<bool>("sulTesto");
        QTest::newRow("on the text") << true;
        QTest::newRow("on the box's button") << false;
    }
    void menuDellaCasella()
    {
        QFETCH(bool, sulTesto);
        BancoData banco(QDate(2025, 2, 15));
        QVERIFY(banco.pronto());
        selezionaTutto(banco.data);
        digita(banco.data, QStringLiteral("30/0"));
        bool aperto = false;
        QString conIlMenu;
        // Looked at, and closed, once it shows: the pointer's move to the box comes before it.
        QTimer attesa;
        attesa.setInterval(5);
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            attesa.stop();
            aperto = true;
            conIlMenu = banco.testo();
            menu->close();
        });
        attesa.start();
        // The right button's click, and the menu it brings.
        QWidget *dove = sulTesto ? static_cast<QWidget *>(banco.data->findChild<QLineEdit *>()) : banco.data;
        const QPoint punto = sulTesto ? QPoint(3, dove->height() / 2) : QPoint(dove->width() - 4, dove->height() / 2);
        clic(dove, punto, {}, Qt::RightButton);
        QCoreApplication::processEvents();
        QVERIFY(aperto);
        QCOMPARE(conIlMenu, QStringLiteral("30/0"));
        QCOMPARE(banco.testo(), QStringLiteral("30/0"));
        QCOMPARE(banco.data->date(), QDate(2025, 2, 15));
        digita(banco.data, QStringLiteral("9/2025"));
        QCOMPARE(banco.data->date(), QDate(2025, 9, 30));
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }

    // A number typed over one part selected alone (by Tab from part to part, by a double-click)
    // changes that part at once, the typing going on until the box is left; a separator, or more
    // digits than the part takes, make what was typed a whole date, read as one when the box is
    // left. Esc gives back the date the box had.
    void unaParteSelezionata_data()
    {
        QTest::addColumn<int>("parte"); // 1 month (Tab from the day), 2 year (double-click)
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("mentre"); // the date while typing goes on: the part's last read
        QTest::addColumn<int>("fine");       // the key that ends it
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("messaggio");
        const int tab = Qt::Key_Tab;
        QTest::newRow("month") << 1 << "03" << "15/03/2025" << tab << "15/03/2025" << "";
        QTest::newRow("month of one digit, Enter") << 1 << "3" << "15/03/2025" << int(Qt::Key_Return) << "15/03/2025" << "";
        QTest::newRow("a whole date over the month") << 1 << "30/09/2026" << "30/09/2026" << tab << "30/09/2026" << "";
        QTest::newRow("month and year over the month")
            << 1 << "11/2026" << "15/11/2025" << tab << "15/02/2025" << "La data \"11/2026\" non esiste: resta il 15/02/2025.";
        QTest::newRow("month 13") << 1 << "13" << "15/01/2025" << tab << "15/02/2025"
                                  << "La data \"15/13/2025\" non esiste: resta il 15/02/2025.";
        QTest::newRow("month given up with Esc") << 1 << "03" << "15/03/2025" << int(Qt::Key_Escape) << "15/02/2025" << "";
        QTest::newRow("year") << 2 << "2027" << "15/02/2027" << tab << "15/02/2027" << "";
        QTest::newRow("year of two digits") << 2 << "27" << "15/02/2027" << tab << "15/02/2027" << "";
        QTest::newRow("five digits over the year")
            << 2 << "20255" << "15/02/2025" << tab << "15/02/2025" << "La data \"20255\" non esiste: resta il 15/02/2025.";
    }
    void unaParteSelezionata()
    {
        QFETCH(int, parte);
        QFETCH(QString, digitato);
        QFETCH(int, fine);
        BancoData banco(QDate(2025, 2, 15));
        QVERIFY(banco.pronto());
        QWindow *finestra = tastieraSu(banco.data);
        if (parte == 1) {
            premi(Qt::Key_Home, finestra);
            premi(Qt::Key_Tab, finestra);
        } else {
            auto *testo = banco.data->findChild<QLineEdit *>();
            doppioClic(testo, puntoDelConfine(testo, 7));
        }
        digita(banco.data, digitato);
        QTEST(banco.data->date().toString(QStringLiteral("dd/MM/yyyy")), "mentre");
        premi(Qt::Key(fine), tastieraSu(banco.data));
        QCoreApplication::processEvents();
        QTEST(banco.testo(), "dopo");
        QFETCH(QString, messaggio);
        QCOMPARE(banco.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        QCOMPARE(banco.altra->hasFocus(), fine == Qt::Key_Tab && messaggio.isEmpty());
    }

    // The arrows step the date typed, once it is read.
    void frecceSullaDataDigitata()
    {
        BancoData banco(QDate(2025, 2, 15));
        QVERIFY(banco.pronto());
        selezionaTutto(banco.data);
        digita(banco.data, QStringLiteral("15/6/2026"));
        QVERIFY(banco.data->inDigitazione());
        premi(Qt::Key_Down, tastieraSu(banco.data));
        QCOMPARE(banco.data->date(), QDate(2025, 6, 15));
        QVERIFY(!banco.data->inDigitazione());
        QVERIFY(banco.dialoghi.messaggi.isEmpty());
    }
};

QV_REGISTER_TEST(tst_CasellaData);
#include "tst_CasellaData.moc"
