#include "platform/ui/AzioniFerme.h"
#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/QtDialogService.h"
#include "support/ChiamataAssistivaFinta.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestraPrincipale.h"
#include "support/GestiUtente.h"
#include "support/PressioneSenzaUscita.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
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
