#include "platform/ui/LetturaPrimaDelleAzioni.h"
#include "platform/ui/PrecedenzaTastiAccesso.h"
#include "support/FinestraPrincipale.h"
#include "support/PressioneSenzaUscita.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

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

enum class Via { TastoDiAccesso, Accessibilita, ClicDalCodice, ClicSenzaFuoco, SchedaColMouse, SchedaColTasto, Scorciatoia };

// A child window of the main window's area: the box with the keyboard, a button that takes the
// focus and one that does not, two tabs and an action with a shortcut; what each does is noted.
struct BancoAzioni {
    FinestraPrincipale principale;
    QStringList diario;
    QWidget *finestra = new QWidget;
    CasellaCheLegge *casella = new CasellaCheLegge(diario, finestra);
    QPushButton *esegui = new QPushButton(QStringLiteral("&Esegui"), finestra);
    QPushButton *senzaFuoco = new QPushButton(QStringLiteral("Senza fuoco"), finestra);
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
        for (QWidget *w : std::initializer_list<QWidget *>{casella, esegui, senzaFuoco, schede})
            colonna->addWidget(w);
        QObject::connect(esegui, &QPushButton::clicked, [this] { diario << QStringLiteral("esegui"); });
        QObject::connect(senzaFuoco, &QPushButton::clicked, [this] { diario << QStringLiteral("senza fuoco"); });
        QObject::connect(schede, &QTabWidget::currentChanged, [this] { diario << QStringLiteral("scheda"); });
        QObject::connect(azione, &QAction::triggered, [this] { diario << QStringLiteral("azione"); });
        principale.area->addSubWindow(finestra)->show();
    }
    bool pronto()
    {
        if (!QTest::qWaitForWindowActive(principale.finestra))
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
            QTest::mouseClick(senzaFuoco, Qt::LeftButton);
            break;
        case Via::SchedaColMouse:
            QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(1).center());
            break;
        case Via::SchedaColTasto:
            QTest::keyClick(finestra, Qt::Key_D, Qt::AltModifier);
            break;
        case Via::Scorciatoia:
            QTest::keyClick(finestra, Qt::Key_K, Qt::ControlModifier);
            break;
        }
        QCoreApplication::processEvents();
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
        struct Caso {
            const char *nome;
            Via via;
            bool precedenza;
            const char *azione;
        };
        const Caso casi[] = {
            {"access key", Via::TastoDiAccesso, false, "esegui"},
            {"access key, area's precedence", Via::TastoDiAccesso, true, "esegui"},
            {"assistive press", Via::Accessibilita, false, "esegui"},
            {"click from the code", Via::ClicDalCodice, false, "esegui"},
            {"click on a button that takes no focus", Via::ClicSenzaFuoco, false, "senza fuoco"},
            {"tab by the mouse", Via::SchedaColMouse, false, "scheda"},
            {"tab by its access key", Via::SchedaColTasto, false, "scheda"},
            {"tab by its access key, area's precedence", Via::SchedaColTasto, true, "scheda"},
            {"an action's shortcut", Via::Scorciatoia, false, "azione"},
        };
        for (const Caso &caso : casi) {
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
        if (testo == QLatin1String("no"))
            QVERIFY(banco.casella->hasFocus());
        // Refused, the button is free for the next press.
        QVERIFY(!banco.esegui->signalsBlocked());
        banco.casella->setFocus();
        banco.casella->setText(QStringLiteral("13"));
        banco.esegui->click();
        QCOMPARE(banco.diario.mid(banco.diario.size() - 2), (QStringList{"letta 13", "esegui"}));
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
