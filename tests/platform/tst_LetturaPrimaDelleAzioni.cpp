#include "platform/ui/AzioniFerme.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/TempoDegliEventi.h"
#include "support/ChiamataAssistivaFinta.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestraPrincipale.h"
#include "support/GestiUtente.h"
#include "support/PressioneSenzaUscita.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace testsupport;

namespace {

// A box read before an action, as a date box is: each new text read is noted (read again, it finds
// nothing new); "no" it refuses, as a date box refuses a date that does not exist.
class CasellaCheLegge : public QLineEdit
{
public:
    CasellaCheLegge(QStringList &diario, QWidget *genitore) : QLineEdit(genitore), m_diario(diario) {}

protected:
    bool event(QEvent *evento) override
    {
        if (evento->type() != ui::LetturaCampo::tipo())
            return QLineEdit::event(evento);
        if (text() == QLatin1String("no"))
            static_cast<ui::LetturaCampo *>(evento)->rifiuta();
        else if (text() != m_letto)
            m_diario << QStringLiteral("letta ") + text();
        m_letto = text();
        return true;
    }

private:
    QStringList &m_diario;
    QString m_letto;
};

enum class Via {
    TastoDiAccesso,
    Accessibilita,
    ClicDalCodice,
    ClicSenzaFuoco,
    SchedaColMouse,
    SchedaColTasto,
    Scorciatoia,
    SpuntaDallAssistente,
    SpuntaPremuta,
    VoceDallAssistente,
};

// Each way an action comes, with or without the area's precedence for its windows' access keys,
// and what the window notes when it runs.
struct CasoVia {
    const char *nome;
    Via via;
    bool precedenza;
    const char *azione;
};
const CasoVia CasiVia[] = {
    {"access key", Via::TastoDiAccesso, false, "esegui"},
    {"access key, area's precedence", Via::TastoDiAccesso, true, "esegui"},
    {"assistive press", Via::Accessibilita, false, "esegui"},
    // The program's own click, as the access keys' precedence gives it.
    {"click from the code", Via::ClicDalCodice, false, "esegui"},
    {"click on a button that takes no focus", Via::ClicSenzaFuoco, false, "senza fuoco"},
    {"tab by the mouse", Via::SchedaColMouse, false, "scheda"},
    {"tab by its access key", Via::SchedaColTasto, false, "scheda"},
    {"tab by its access key, area's precedence", Via::SchedaColTasto, true, "scheda"},
    {"an action's shortcut", Via::Scorciatoia, false, "azione"},
    {"assistive toggle of a check box", Via::SpuntaDallAssistente, false, "spunta"},
    {"click from the code on a check box", Via::SpuntaPremuta, false, "spunta"},
    {"assistive press of a menu's entry", Via::VoceDallAssistente, false, "azione"},
};

// A child window of the main window's area: the box with the keyboard, a button that takes the
// focus and one that does not, a check box, two tabs and an action with a shortcut; what each does
// is noted by its handler, connected as the program connects its handlers.
struct BancoAzioni {
    FinestraPrincipale principale;
    QStringList diario;
    QWidget *finestra = new QWidget;
    CasellaCheLegge *casella = new CasellaCheLegge(diario, finestra);
    QPushButton *esegui = new QPushButton(QStringLiteral("&Esegui"), finestra);
    QPushButton *senzaFuoco = new QPushButton(QStringLiteral("Senza fuoco"), finestra);
    QCheckBox *spunta = new QCheckBox(QStringLiteral("S&punta"), finestra);
    QTabWidget *schede = new QTabWidget(finestra);
    QAction *azione = new QAction(QStringLiteral("Azione"), finestra);

    explicit BancoAzioni(bool precedenza)
    {
        if (precedenza)
            ui::precedenzaTastiAccesso(principale.area);
        senzaFuoco->setFocusPolicy(Qt::NoFocus);
        schede->addTab(new QWidget, QStringLiteral("&Uno"));
        schede->addTab(new QWidget, QStringLiteral("&Due"));
        azione->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        finestra->addAction(azione);
        auto *colonna = new QVBoxLayout(finestra);
        for (QWidget *w : std::initializer_list<QWidget *>{casella, esegui, senzaFuoco, spunta, schede})
            colonna->addWidget(w);
        const auto nota = [this](const char *testo) { return [this, testo] { diario << QString::fromLatin1(testo); }; };
        ui::collega(esegui, &QPushButton::clicked, finestra, nota("esegui"), QStringLiteral("esegui"));
        ui::collega(senzaFuoco, &QPushButton::clicked, finestra, nota("senza fuoco"), QStringLiteral("senzaFuoco"));
        ui::collega(spunta, &QCheckBox::toggled, finestra, nota("spunta"), QStringLiteral("spunta"));
        ui::collega(schede, &QTabWidget::currentChanged, finestra, nota("scheda"), QStringLiteral("scheda"));
        ui::collega(azione, &QAction::triggered, finestra, nota("azione"), QStringLiteral("azione"));
        principale.area->addSubWindow(finestra)->show();
    }
    bool pronto()
    {
        if (!attendiTastiera(principale.finestra))
            return false;
        casella->setFocus();
        return casella->hasFocus();
    }

    void agisci(Via via)
    {
        QTabBar *linguette = schede->tabBar();
        switch (via) {
        case Via::TastoDiAccesso:
            QVERIFY(premiSenzaUscire(finestra, esegui, Pressione::TastoDiAccesso));
            break;
        case Via::Accessibilita:
            QVERIFY(premiSenzaUscire(finestra, esegui, Pressione::Accessibilita));
            break;
        case Via::ClicDalCodice:
            esegui->click();
            break;
        case Via::ClicSenzaFuoco:
            clic(senzaFuoco);
            break;
        case Via::SchedaColMouse:
            clic(linguette, linguette->tabRect(1).center());
            break;
        case Via::SchedaColTasto:
            tastoDiAccesso('D');
            break;
        case Via::Scorciatoia:
            premi(QKeyCombination(Qt::ControlModifier, Qt::Key_K));
            break;
        case Via::SpuntaDallAssistente:
            cambiatoDallAssistente(spunta);
            break;
        case Via::SpuntaPremuta:
            spunta->click();
            break;
        case Via::VoceDallAssistente:
            sceltoDallAssistente(azione);
            break;
        }
        if (!InputInFila::attivo())
            QCoreApplication::processEvents();
    }
};

// `azione` done while a message over `campo` is open, or while a refusal of `campo` is on its way
// to its message (before the event loop runs again); the message then shown and answered.
void sottoUnMessaggio(testsupport::DialoghiScriptati &dialoghi, QWidget *campo, bool inArrivo,
                      const std::function<void()> &azione)
{
    const auto messaggio = [campo] {
        ui::messaggio(QStringLiteral("Letto"), ui::Icona::Informazione, {}, ui::Pulsanti::Ok, campo);
    };
    if (inArrivo) {
        // What came in one go with what was refused: it reaches the program before the message.
        const InputInFila tuttoInsieme;
        ui::spiegaRifiuto(campo, messaggio);
        azione();
    } else {
        dialoghi.mentreAperto(azione);
        messaggio();
    }
    QCoreApplication::processEvents();
}

// What comes right after the access key of "&Chiudi", whose click asks a question at once: in one
// go with it, read by the program while the question is open.
enum class DopoLaDomanda {
    // Alt still held, the next button's key.
    Accordo,
    // An assistive tool's press of the next button.
    Assistente,
};

// A window whose "&Chiudi" asks a question, beside a box, "&Registra" and "S&punta", each noting
// what it does: a child window of the main window's area, or a modal dialog of its own.
struct BancoDomanda {
    FinestraPrincipale principale;
    QStringList diario;
    QWidget *finestra;
    QLineEdit *casella;
    QPushButton *chiudi;
    QPushButton *registra;
    QCheckBox *spunta;

    explicit BancoDomanda(bool figlia)
    {
        if (figlia) {
            ui::precedenzaTastiAccesso(principale.area);
            finestra = new QWidget;
        } else {
            auto *dialogo = new QDialog(principale.finestra);
            dialogo->setModal(true);
            finestra = dialogo;
        }
        casella = new QLineEdit(finestra);
        chiudi = new QPushButton(QStringLiteral("&Chiudi"), finestra);
        registra = new QPushButton(QStringLiteral("&Registra"), finestra);
        spunta = new QCheckBox(QStringLiteral("S&punta"), finestra);
        auto *colonna = new QVBoxLayout(finestra);
        for (QWidget *w : std::initializer_list<QWidget *>{casella, chiudi, registra, spunta})
            colonna->addWidget(w);
        chiudi->setDefault(!figlia);
        ui::collega(chiudi, &QPushButton::clicked, finestra, [this] {
            ui::messaggio(QStringLiteral("Salvare?"), ui::Icona::Domanda, {}, ui::Pulsanti::SiNo, casella);
            diario << QStringLiteral("chiudi");
        }, QStringLiteral("chiudi"));
        ui::collega(registra, &QPushButton::clicked, finestra, [this] { diario << QStringLiteral("registra"); },
                    QStringLiteral("registra"));
        ui::collega(spunta, &QCheckBox::toggled, finestra, [this] { diario << QStringLiteral("spunta"); },
                    QStringLiteral("spunta"));
        if (figlia)
            principale.area->addSubWindow(finestra)->show();
        else
            finestra->show();
    }
    bool pronto()
    {
        if (!attendiTastiera(finestra))
            return false;
        tastieraSu(casella);
        return casella->hasFocus();
    }
};

} // namespace

// An action that leaves the keyboard in a box has the box read first, whatever way it is reached;
// a box that refuses what it holds stops it and keeps the keyboard.
class tst_LetturaPrimaDelleAzioni : public QObject
{
    Q_OBJECT

private slots:
    void casellaLettaPrima_data()
    {
        QTest::addColumn<int>("via");
        QTest::addColumn<bool>("precedenza"); // the area gives its windows' access keys precedence
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("diario");
        for (const CasoVia &caso : CasiVia) {
            QTest::addRow("%s", caso.nome) << int(caso.via) << caso.precedenza << "12"
                                           << QStringList{"letta 12", QString::fromLatin1(caso.azione)};
            QTest::addRow("%s, refused", caso.nome) << int(caso.via) << caso.precedenza << "no" << QStringList();
        }
    }
    void casellaLettaPrima()
    {
        QFETCH(int, via);
        QFETCH(bool, precedenza);
        QFETCH(QString, testo);
        BancoAzioni banco(precedenza);
        QVERIFY(banco.pronto());
        banco.casella->setText(testo);
        banco.agisci(Via(via));
        QTEST(banco.diario, "diario");
        if (testo == QLatin1String("no")) {
            QVERIFY(banco.casella->hasFocus());
            // What the held action changed is put back: the check box shows what the window holds.
            QVERIFY(!banco.spunta->isChecked());
        }
        // Refused, the button is free for the next press (the program's own click, which leaves the
        // keyboard in the box, as the access keys' precedence gives it).
        banco.casella->setFocus();
        banco.casella->setText(QStringLiteral("13"));
        banco.esegui->click();
        QCOMPARE(banco.diario.mid(banco.diario.size() - 2), (QStringList{"letta 13", "esegui"}));
    }

    // While a message is open over the box, or a box's refusal is on its way to one, no action
    // reaches the window, whatever way it comes, and nothing is read. Answered, everything acts again.
    void nienteSottoUnMessaggio_data()
    {
        QTest::addColumn<int>("via");
        QTest::addColumn<bool>("precedenza");
        QTest::addColumn<bool>("inArrivo"); // the refusal's message still to show, or open
        QTest::addColumn<QString>("azione");
        for (const CasoVia &caso : CasiVia) {
            QTest::addRow("%s, message open", caso.nome) << int(caso.via) << caso.precedenza << false << caso.azione;
            QTest::addRow("%s, refusal on its way", caso.nome) << int(caso.via) << caso.precedenza << true << caso.azione;
        }
    }
    void nienteSottoUnMessaggio()
    {
        QFETCH(int, via);
        QFETCH(bool, precedenza);
        QFETCH(bool, inArrivo);
        testsupport::DialoghiScriptati dialoghi;
        BancoAzioni banco(precedenza);
        QVERIFY(banco.pronto());
        banco.casella->setText(QStringLiteral("12"));
        sottoUnMessaggio(dialoghi, banco.casella, inArrivo, [&banco, via] { banco.agisci(Via(via)); });
        QCOMPARE(dialoghi.testi(), QStringList{"Letto"});
        QCOMPARE(banco.diario, QStringList());
        QVERIFY(banco.casella->hasFocus());
        QVERIFY(!banco.spunta->isChecked());
        banco.agisci(Via(via));
        QFETCH(QString, azione);
        QCOMPARE(banco.diario, (QStringList{"letta 12", azione}));
    }

    // An access key clicks its button with the key: "&Chiudi"'s question is open before anything
    // typed or pressed right after Alt+C is read, and that does not act under it (a mark it would
    // change stays as it was). The button then acts when pressed on its own.
    void nienteDopoLaDomanda_data()
    {
        QTest::addColumn<bool>("figlia");
        QTest::addColumn<int>("dopo");
        QTest::addColumn<QString>("seguente"); // the button worked right after Alt+C
        QTest::newRow("dialog, Alt+C then R") << false << int(DopoLaDomanda::Accordo) << "registra";
        QTest::newRow("dialog, Alt+C then P onto a check box") << false << int(DopoLaDomanda::Accordo) << "spunta";
        QTest::newRow("dialog, Alt+C then an assistive press") << false << int(DopoLaDomanda::Assistente) << "registra";
        QTest::newRow("child window, Alt+C then R") << true << int(DopoLaDomanda::Accordo) << "registra";
        QTest::newRow("child window, Alt+C then an assistive press") << true << int(DopoLaDomanda::Assistente)
                                                                        << "registra";
    }
    void nienteDopoLaDomanda()
    {
        QFETCH(bool, figlia);
        QFETCH(int, dopo);
        QFETCH(QString, seguente);
        testsupport::DialoghiScriptati dialoghi;
        dialoghi.mostraComeFinestre(false);
        BancoDomanda banco(figlia);
        QVERIFY(banco.pronto());
        QAbstractButton *pulsante = seguente == QLatin1String("spunta") ? static_cast<QAbstractButton *>(banco.spunta)
                                                                       : banco.registra;
        QWindow *tastiera = finestraConTastiera();
        const QPointer<QAbstractButton> premuto(pulsante);
        // Queued before Alt+C reaches the program: read once that key has been handled.
        QMetaObject::invokeMethod(
            qApp,
            [premuto, tastiera, dopo] {
                if (!premuto)
                    return;
                if (DopoLaDomanda(dopo) == DopoLaDomanda::Accordo)
                    premiBattutoAlle(QKeySequence::mnemonic(premuto->text())[0], ui::tempoDegliEventi(), tastiera);
                else
                    premutoDallAssistente(premuto);
            },
            Qt::QueuedConnection);
        {
            const InputInFila altC;
            tastoDiAccesso('C', tastiera);
        }
        QCoreApplication::processEvents();
        QCOMPARE(dialoghi.testi(), QStringList{"Salvare?"});
        QCOMPARE(banco.diario.join(u' '), QStringLiteral("chiudi"));
        QVERIFY(!banco.spunta->isChecked());

        // On its own, with nothing held, it acts.
        banco.diario.clear();
        tastieraSu(banco.casella);
        premiColTastoDiAccesso(pulsante);
        QCOMPARE(banco.diario, QStringList{seguente});
        QCOMPARE(banco.spunta->isChecked(), pulsante == banco.spunta);
    }

    // Program code that an assistive tool's call sets going, however it is connected, is the
    // program's: a mark it sets stays, and the mark's handler runs, even while a box refuses what it
    // holds or a message is open, which hold the tool's own action.
    void segnoDelProgrammaInUnaChiamata_data()
    {
        QTest::addColumn<bool>("conMessaggio"); // else the box refuses what it holds
        QTest::newRow("box refusing") << false;
        QTest::newRow("message open") << true;
    }
    void segnoDelProgrammaInUnaChiamata()
    {
        QFETCH(bool, conMessaggio);
        testsupport::DialoghiScriptati dialoghi;
        BancoAzioni banco(false);
        QVERIFY(banco.pronto());
        // The program's reaction to the entry, connected plainly as the bridge's own listeners are.
        QObject::connect(banco.azione, &QAction::triggered, banco.finestra, [&banco] { banco.spunta->setChecked(true); });
        if (conMessaggio) {
            banco.casella->setText(QStringLiteral("12"));
            sottoUnMessaggio(dialoghi, banco.casella, false, [&banco] { sceltoDallAssistente(banco.azione); });
        } else {
            banco.casella->setText(QStringLiteral("no"));
            sceltoDallAssistente(banco.azione);
            QCoreApplication::processEvents();
        }
        QCOMPARE(banco.diario.join(u' '), QStringLiteral("spunta"));
        QVERIFY(banco.spunta->isChecked());
    }

    // The window that holds the box a message is over does not close under the message (the
    // message would go with it, and the code waiting for its answer); answered, it closes.
    void finestraNonSiChiudeSottoUnMessaggio_data()
    {
        QTest::addColumn<bool>("inArrivo");
        QTest::newRow("message open") << false;
        QTest::newRow("refusal on its way") << true;
    }
    void finestraNonSiChiudeSottoUnMessaggio()
    {
        QFETCH(bool, inArrivo);
        testsupport::DialoghiScriptati dialoghi;
        BancoAzioni banco(false);
        QVERIFY(banco.pronto());
        bool chiusa = true;
        // The program's own close, as a window's handler asks it.
        sottoUnMessaggio(dialoghi, banco.casella, inArrivo, [&banco, &chiusa] { chiusa = banco.finestra->close(); });
        QVERIFY(!chiusa);
        QVERIFY(banco.finestra->isVisible());
        QVERIFY(banco.finestra->close());
    }

    // A real message box over the box: its own button answers it, while a button of the window
    // below, pressed meanwhile, and the window's close do nothing.
    void messaggioVeroSopraLaFinestra()
    {
        ui::QtDialogService reale;
        ui::DialogService &prima = ui::dialoghi();
        ui::impostaDialoghi(&reale);
        BancoAzioni banco(true);
        QVERIFY(banco.pronto());
        bool chiusa = true;
        bool rimasto = false;
        testsupport::ProssimaModale risposta([&banco, &chiusa, &rimasto](QWidget *modale) {
            QVERIFY(attendiTastiera(modale));
            // What reaches the window below: a click on its button, an assistive tool's press and
            // toggle, the window manager's close.
            clic(banco.esegui);
            premutoDallAssistente(banco.esegui);
            cambiatoDallAssistente(banco.spunta);
            chiudiDalGestore(banco.finestra);
            chiusa = !banco.finestra->isVisible();
            if (auto *box = qobject_cast<QMessageBox *>(modale))
                clic(box->button(QMessageBox::Ok));
            // Answered, it goes; otherwise it is closed here, so that the test ends.
            const QPointer<QWidget> aperto(modale);
            if (!QTest::qWaitFor([&aperto] { return !aperto || !aperto->isVisible(); })) {
                rimasto = true;
                modale->close();
            }
        });
        const ui::Risposta risposta_ =
            ui::messaggio(QStringLiteral("Aperto"), ui::Icona::Informazione, {}, ui::Pulsanti::Ok, banco.casella);
        ui::impostaDialoghi(&prima);
        QVERIFY(risposta.eseguita());
        QVERIFY2(!rimasto, "the message stayed open");
        QCOMPARE(risposta_, ui::Risposta::Ok);
        QCOMPARE(banco.diario, QStringList());
        QVERIFY(!banco.spunta->isChecked());
        QVERIFY(!chiusa);
        QVERIFY(banco.finestra->isVisible());
    }

    // The session's end while a real message is open: the message stays for the user to answer, and
    // neither the window below it nor a window of the program's own beside them closes.
    void fineSessioneSottoUnMessaggio()
    {
        ui::QtDialogService reale;
        ui::DialogService &prima = ui::dialoghi();
        ui::impostaDialoghi(&reale);
        BancoAzioni banco(true);
        QVERIFY(banco.pronto());
        QWidget libera;
        libera.resize(200, 100);
        libera.show();
        QStringList restate;
        testsupport::ProssimaModale risposta([&](QWidget *modale) {
            QVERIFY(attendiTastiera(modale));
            fineDellaSessione();
            QCoreApplication::processEvents();
            const std::pair<const char *, QWidget *> finestre[] = {
                {"message", modale}, {"window below", banco.principale.finestra}, {"window beside", &libera}};
            for (const auto &[nome, finestra] : finestre)
                if (finestra->isVisible())
                    restate << QString::fromLatin1(nome);
            if (modale->isVisible())
                clic(static_cast<QMessageBox *>(modale)->button(QMessageBox::Ok));
        });
        ui::messaggio(QStringLiteral("Aperto"), ui::Icona::Informazione, {}, ui::Pulsanti::Ok, banco.casella);
        ui::impostaDialoghi(&prima);
        QVERIFY(risposta.eseguita());
        QCOMPARE(restate.join(u','), QStringLiteral("message,window below,window beside"));
        QVERIFY(libera.isVisible());
    }

    // The box's own popup is not an action on it: nothing is read while one is open.
    void nullaConUnPopupAperto()
    {
        BancoAzioni banco(false);
        QVERIFY(banco.pronto());
        banco.casella->setText(QStringLiteral("no"));
        QWidget popup(banco.casella, Qt::Popup);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QVERIFY(ui::leggiCampoAttivo());
        popup.close();
        QVERIFY(!ui::leggiCampoAttivo());
    }
};

QV_REGISTER_TEST(tst_LetturaPrimaDelleAzioni);
#include "tst_LetturaPrimaDelleAzioni.moc"
