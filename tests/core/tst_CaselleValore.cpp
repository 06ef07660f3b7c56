#include "support/ComandiFinestra.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiSulTesto.h"
#include "support/GestiUtente.h"
#include "support/TastiDiModifica.h"
#include "support/TestRegistry.h"

#include "core/CasellaData.h"
#include "core/CasellaImporto.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace testsupport;

namespace {

// A card with the boxes of every kind, each with its label, and a box after them.
struct BancoValori {
    QWidget finestra;
    CasellaData *data = new CasellaData(&finestra);
    CasellaData *dataTesto = new CasellaData(CasellaData::Genere::Testo, &finestra);
    CasellaImporto *importo = CasellaImporto::importo(&finestra, 7);
    CasellaImporto *sconto = CasellaImporto::numeroIntero(&finestra, 100);
    QLineEdit *altra = new QLineEdit(&finestra);
    DialoghiScriptati dialoghi;

    BancoValori()
    {
        finestra.setWindowTitle(QStringLiteral("Emissione documento"));
        auto *colonna = new QVBoxLayout(&finestra);
        const std::pair<const char *, QWidget *> campi[] = {
            {"Data &documento", data}, {"Data &pagamento", dataTesto}, {"&Quantità", importo}, {"&Sconti", sconto}};
        for (const auto &[nome, campo] : campi) {
            auto *etichetta = new QLabel(QString::fromUtf8(nome), &finestra);
            etichetta->setBuddy(campo);
            colonna->addWidget(etichetta);
            colonna->addWidget(campo);
        }
        colonna->addWidget(altra);
        data->setDate(QDate(2025, 2, 15));
        dataTesto->setText(QStringLiteral("20/02/2025"));
        importo->setText(QStringLiteral("13,64"));
        sconto->setText(QStringLiteral("7"));
        finestra.show();
        QApplication::setActiveWindow(&finestra);
    }
    bool pronta() { return QTest::qWaitForWindowActive(&finestra); }
};

// The calendar's button beside the text, as an assistive tool finds it: by its name.
QToolButton *pulsanteCalendario(const QLineEdit *data)
{
    for (QToolButton *pulsante : data->findChildren<QToolButton *>())
        if (pulsante->isVisible() && pulsante->accessibleName() == QLatin1String("Calendario"))
            return pulsante;
    qFatal("%s has no calendar button", qPrintable(data->objectName()));
}

void lasciaFinireValori()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// What an input method hands over, a text and no keys: the platform's input context sends it
// straight to the box with the keyboard, not through the window.
void componiValore(QLineEdit *campo, const QString &testo)
{
    tastieraSu(campo);
    QInputMethodEvent composto;
    composto.setCommitString(testo);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composto);
}

} // namespace

// The value boxes as the windows use them: what the one table of every window's boxes does not try
// (ValoriDigitati): the ways a refused key is told and what follows it, the calendar, Tab and the
// wheel, the keys that edit as in any text box.
class tst_CaselleValore : public QObject
{
    Q_OBJECT

private slots:
    // A key that can never make a value is refused with one message naming the box and why, however
    // it arrives (typed faster than the message comes, pasted, composed): the box shows the value
    // it had, all selected, and the next key begins a new value.
    void chiaveRifiutata_data()
    {
        QTest::addColumn<bool>("sconto"); // the whole-number box, else the quantity
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("motivo");
        const QString intero = QStringLiteral("il campo accetta solo numeri interi (le cifre da 0 a 9)");
        QTest::newRow("a comma in a whole number") << true << "1,5" << intero;
        QTest::newRow("a point in a whole number") << true << "1.5" << intero;
        QTest::newRow("a minus in a whole number") << true << "-5" << intero;
        QTest::newRow("thousands in a whole number") << true << "1.000" << intero;
        QTest::newRow("above the largest") << true << "150" << "un numero non puo' superare 100";
        QTest::newRow("a second comma") << false << "12,5,0" << "il campo accetta una sola virgola, prima dei decimali";
        QTest::newRow("a third decimal") << false << "1,234" << "il campo accetta al massimo 2 cifre decimali";
        QTest::newRow("longer than the box") << false << "1.234,56" << "un importo non puo' superare i 7 caratteri";
    }
    void chiaveRifiutata()
    {
        QFETCH(bool, sconto);
        QFETCH(QString, testo);
        QFETCH(QString, motivo);
        const QString nome = sconto ? QStringLiteral("Sconti") : QStringLiteral("Quantità");
        for (const char *via : {"typed", "pasted", "composed"}) {
            BancoValori scheda;
            QVERIFY(scheda.pronta());
            QLineEdit *box = sconto ? static_cast<QLineEdit *>(scheda.sconto) : scheda.importo;
            const QString prima = box->text();
            fai(Gesto::CtrlA, box);
            if (via == QLatin1String("typed"))
                digitaDiSeguito(testo, tastieraSu(box));
            else if (via == QLatin1String("pasted"))
                incollaTesto(box, testo);
            else
                componiValore(box, testo);
            lasciaFinireValori();
            QCOMPARE(scheda.dialoghi.testi(),
                     QStringList{QStringLiteral("Impossibile inserire il testo nel campo \"%1\": %2.").arg(nome, motivo)});
            QCOMPARE(scheda.dialoghi.messaggi.first().titolo, QStringLiteral("Emissione documento"));
            QCOMPARE(box->text(), prima);
            QCOMPARE(box->selectedText(), prima);
            QCOMPARE(QApplication::focusWidget(), box);
            digita(box, QStringLiteral("2"));
            QCOMPARE(box->text(), QStringLiteral("2"));
        }
    }

    // The program's own text beyond what a box takes is shown as it is, and nothing said.
    void testoDelProgramma()
    {
        BancoValori scheda;
        scheda.sconto->setText(QStringLiteral("150"));
        scheda.importo->setText(QStringLiteral("1.234.567,89"));
        lasciaFinireValori();
        QCOMPARE(scheda.sconto->text(), QStringLiteral("150"));
        QCOMPARE(scheda.importo->text(), QStringLiteral("1.234.567,89"));
        QVERIFY(scheda.dialoghi.messaggi.isEmpty());
    }

    // Keys that type no character (Delete, Backspace, Ctrl+A, undo, the arrows...) edit a value box
    // exactly as a free one.
    void tastiDiModifica()
    {
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        QCOMPARE(differenzeDaCasellaLibera(scheda.importo, QStringLiteral("-1.234,5")).join(QLatin1Char('\n')), QString());
        QCOMPARE(differenzeDaCasellaLibera(scheda.sconto, QStringLiteral("100")).join(QLatin1Char('\n')), QString());
        QCOMPARE(differenzeDaCasellaLibera(scheda.data, QStringLiteral("15/02/2025")).join(QLatin1Char('\n')), QString());
        QVERIFY(!scheda.data->acceptDrops() && !scheda.importo->acceptDrops());
    }

    // What is typed in a date box is read on Enter, Tab, or as the box is left: the date typed, told
    // once; one that does not exist refused with the date boxes' message, the box on the date it had,
    // Tab staying in it.
    void dataLetta_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("fine");
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("Enter") << "30/9/25" << int(Qt::Key_Return) << "30/09/2025" << "";
        QTest::newRow("Tab") << "5.3.2027" << int(Qt::Key_Tab) << "05/03/2027" << "";
        QTest::newRow("does not exist, Tab") << "31/9/2025" << int(Qt::Key_Tab) << "15/02/2025"
                                             << "La data \"31/9/2025\" non esiste: resta il 15/02/2025.";
        QTest::newRow("before the dates taken") << "31/12/0099" << int(Qt::Key_Return) << "15/02/2025"
                                                << "La data \"31/12/0099\" è fuori dalle date ammesse (dal 01/01/0100 al "
                                                   "31/12/9999): resta il 15/02/2025.";
        QTest::newRow("left empty") << "" << int(Qt::Key_Tab) << "15/02/2025" << "";
        QTest::newRow("half a date, Esc") << "30/0" << int(Qt::Key_Escape) << "15/02/2025" << "";
    }
    void dataLetta()
    {
        QFETCH(QString, digitato);
        QFETCH(int, fine);
        QFETCH(QString, dopo);
        QFETCH(QString, messaggio);
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        QSignalSpy cambi(scheda.data, &CasellaData::dateChanged);
        fai(Gesto::CtrlA, scheda.data);
        premi(Qt::Key_Delete, tastieraSu(scheda.data));
        digita(scheda.data, digitato);
        premi(Qt::Key(fine), tastieraSu(scheda.data));
        lasciaFinireValori();
        QCOMPARE(scheda.data->text(), dopo);
        QCOMPARE(scheda.data->date(), QDate::fromString(dopo, QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(cambi.size(), dopo == QLatin1String("15/02/2025") ? 0 : 1);
        QCOMPARE(scheda.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        if (!messaggio.isEmpty())
            QCOMPARE(scheda.dialoghi.messaggi.first().icona, ui::Icona::Esclamazione);
        // Tab leaves the box, but for a date to correct.
        QCOMPARE(scheda.dataTesto->hasFocus(), fine == Qt::Key_Tab && messaggio.isEmpty());
    }

    // A text date box may be left empty: that is its value.
    void dataTestoVuota()
    {
        BancoValori scheda;
        fai(Gesto::CtrlA, scheda.dataTesto);
        premi(Qt::Key_Delete, tastieraSu(scheda.dataTesto));
        premi(Qt::Key_Tab, tastieraSu(scheda.dataTesto));
        lasciaFinireValori();
        QCOMPARE(scheda.dataTesto->text(), QString());
        QVERIFY(scheda.dialoghi.messaggi.isEmpty());
    }

    // The calendar, opened by Alt+Down, F4 or its button, writes a whole date; a key typed while it
    // is open goes to the box, and what was typed is the date. A text date box has none: Alt+Down
    // changes nothing there.
    void calendario_data()
    {
        QTest::addColumn<QString>("apertura");
        QTest::addColumn<QString>("poi");
        QTest::addColumn<QString>("dopo");
        QTest::newRow("Alt+Down, a date typed") << "Alt+Down" << "1/10/2026\n" << "01/10/2026";
        QTest::newRow("F4, a date typed") << "F4" << "1/10/2026\n" << "01/10/2026";
        QTest::newRow("its button, a date typed") << "button" << "1/10/2026\n" << "01/10/2026";
        QTest::newRow("Alt+Down, Right, Return") << "Alt+Down" << ">\n" << "16/02/2025";
        QTest::newRow("a click on a day") << "button" << "click" << "16/02/2025";
        QTest::newRow("Esc") << "Alt+Down" << "esc" << "15/02/2025";
    }
    void calendario()
    {
        QFETCH(QString, apertura);
        QFETCH(QString, poi);
        QFETCH(QString, dopo);
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        QWindow *tastiera = tastieraSu(scheda.data);
        if (apertura == QLatin1String("Alt+Down"))
            premi(QKeyCombination(Qt::AltModifier, Qt::Key_Down), tastiera);
        else if (apertura == QLatin1String("F4"))
            premi(Qt::Key_F4, tastiera);
        else
            clic(pulsanteCalendario(scheda.data));
        QVERIFY(QTest::qWaitFor([&] { return scheda.data->calendarioAperto(); }));
        auto *calendario = scheda.data->findChild<QCalendarWidget *>();
        if (poi == QLatin1String("click")) {
            auto *giorni = calendario->findChild<QAbstractItemView *>();
            const QAbstractItemModel *modello = giorni->model();
            QModelIndex sedici;
            for (int r = 0; r < modello->rowCount() && !sedici.isValid(); ++r)
                for (int c = 0; c < modello->columnCount(); ++c)
                    if (modello->index(r, c).data().toInt() == 16 && r > 1) {
                        sedici = modello->index(r, c);
                        break;
                    }
            clic(giorni->viewport(), giorni->visualRect(sedici).center());
        } else if (poi == QLatin1String("esc")) {
            premi(Qt::Key_Escape);
        } else if (poi == QLatin1String(">\n")) {
            premi(Qt::Key_Right);
            premi(Qt::Key_Return);
        } else {
            digita(poi);
        }
        lasciaFinireValori();
        QVERIFY(!scheda.data->calendarioAperto());
        QCOMPARE(scheda.data->text(), dopo);
        QCOMPARE(scheda.data->date(), QDate::fromString(dopo, QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(QApplication::focusWidget(), scheda.data);
        QVERIFY(scheda.dialoghi.messaggi.isEmpty());

        // Where there is no calendar, Alt+Down does nothing.
        premi(QKeyCombination(Qt::AltModifier, Qt::Key_Down), tastieraSu(scheda.dataTesto));
        lasciaFinireValori();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(scheda.dataTesto->text(), QStringLiteral("20/02/2025"));
    }

    // The wheel changes no value, whether the box has the keyboard or not; Up and Down step the
    // date's part the caret is in, in the box with the keyboard only.
    void rotellaEFrecce()
    {
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        tastieraSu(scheda.altra);
        for (QLineEdit *box : {static_cast<QLineEdit *>(scheda.data), static_cast<QLineEdit *>(scheda.importo)}) {
            const QString prima = box->text();
            rotella(box, box->rect().center(), 3);
            rotella(box, box->rect().center(), -2);
            QCOMPARE(box->text(), prima);
        }
        QWindow *tastiera = tastieraSu(scheda.data);
        premi(Qt::Key_Home, tastiera);
        for (int i = 0; i < 4; ++i)
            premi(Qt::Key_Right, tastiera); // into the month
        premi(Qt::Key_Up, tastiera);
        QCOMPARE(scheda.data->text(), QStringLiteral("15/03/2025"));
        QCOMPARE(scheda.data->date(), QDate(2025, 3, 15));
        rotella(scheda.data, scheda.data->rect().center(), 2);
        QCOMPARE(scheda.data->text(), QStringLiteral("15/03/2025"));
        QVERIFY(scheda.dialoghi.messaggi.isEmpty());
    }

    // A double-click selects the part of a date under it, or a whole amount; a third click, the
    // whole date.
    void doppioClicSullaParte()
    {
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        doppioClic(scheda.data, puntoDelConfine(scheda.data, 4));
        QCOMPARE(scheda.data->selectedText(), QStringLiteral("02"));
        doppioClic(scheda.importo, puntoDelConfine(scheda.importo, 4));
        QCOMPARE(scheda.importo->selectedText(), QStringLiteral("13,64"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        triploClic(scheda.data, puntoDelConfine(scheda.data, 1));
        QCOMPARE(scheda.data->selectedText(), QStringLiteral("15/02/2025"));
    }

    // The box's own menu is not leaving it: half a date typed stays while it is open, and the typing
    // goes on after it; its "Paste" pastes a whole value.
    void menuDellaCasella()
    {
        BancoValori scheda;
        QVERIFY(scheda.pronta());
        fai(Gesto::CtrlA, scheda.data);
        digita(scheda.data, QStringLiteral("30/0"));
        QString conIlMenu;
        QTimer attesa;
        attesa.setInterval(5);
        QObject::connect(&attesa, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                attesa.stop();
                conIlMenu = scheda.data->text();
                menu->close();
            }
        });
        attesa.start();
        clic(scheda.data, QPoint(3, scheda.data->height() / 2), {}, Qt::RightButton);
        QVERIFY(QTest::qWaitFor([&] { return !conIlMenu.isEmpty(); }));
        QCOMPARE(conIlMenu, QStringLiteral("30/0"));
        digita(scheda.data, QStringLiteral("9/2025\n"));
        QCOMPARE(scheda.data->date(), QDate(2025, 9, 30));
        QCOMPARE(incollaDalMenu(scheda.importo, QStringLiteral(" 1.234,5 ")), QStringLiteral("13,64"));
        lasciaFinireValori();
        QCOMPARE(scheda.importo->text(), QStringLiteral("1.234,5"));
        QVERIFY(scheda.dialoghi.messaggi.isEmpty());
    }
};

QV_REGISTER_TEST(tst_CaselleValore);
#include "tst_CaselleValore.moc"
