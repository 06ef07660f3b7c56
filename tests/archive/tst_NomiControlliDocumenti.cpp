/*
 * Opens each document window on the unbilled delivery note data and checks what the accessibility
 * layer reports for it. Every focusable control must have a trimmed, non-empty name that differs
 * from its tooltip and is unique within its group box, and every tab caption must be named the
 * same way. Controls without a label of their own must have exact names, and the D.D.T. editor's
 * tabs must have exact captions. Pasting a discount over 100 must bring a refusal that names the
 * box. The helpers collect controls across all tab pages, find a control's enclosing frame, and
 * paste then wait.
 */
#include "support/ComandiFinestra.h"
#include "support/TestRegistry.h"

#include "AmbienteModificaFattura.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;
using namespace testarchivio;

namespace {

QString nomeAccessibileDi(QWidget *controllo)
{
    QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(controllo);
    // Without an interface a marker text is returned instead of dereferencing null, so the marker
    // shows in the failure output of the comparisons.
    return interfaccia ? interfaccia->text(QAccessible::Name) : QStringLiteral("<nessuna interfaccia>");
}

// Every control of the window that takes the focus, on any of its tabs: a control that hands the
// focus on to another is left out, and so is one the window hides.
QList<QWidget *> controlliConFuoco(QWidget *finestra)
{
    // QTabWidget hides its pages that are not current, so visibility is judged only up to a
    // control's own page. Otherwise every control on a tab not shown would be dropped.
    QList<QWidget *> pagine;
    for (QTabWidget *schede : finestra->findChildren<QTabWidget *>())
        for (int i = 0; i < schede->count(); ++i)
            pagine << schede->widget(i);
    const auto mostrato = [&](const QWidget *w) {
        for (QWidget *pagina : pagine)
            if (pagina->isAncestorOf(w))
                return w->isVisibleTo(pagina);
        // Controls on no tab page are judged against the whole window.
        return w->isVisibleTo(finestra);
    };
    QList<QWidget *> controlli;
    for (QWidget *w : finestra->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && mostrato(w))
            controlli << w;
    return controlli;
}

// The frame a control sits in, where the user tells it from its neighbours.
const QWidget *corniceDi(const QWidget *controllo, const QWidget *finestra)
{
    // Walks up the parents, stopping before the window, so the innermost group box wins.
    for (const QWidget *w = controllo->parentWidget(); w && w != finestra; w = w->parentWidget())
        if (qobject_cast<const QGroupBox *>(w))
            return w;
    // Controls outside any group box all share the window as their frame, so their names must be
    // unique across it.
    return finestra;
}

void incollaNellaCasella(QLineEdit *casella, const QString &testo)
{
    incollaTesto(casella, testo);
    // Waiting after the paste lets its effects, such as the refusal message, happen before the
    // caller reads the box and the dialogs.
    AmbienteModificaFattura::attendi();
}

} // namespace

class tst_NomiControlliDocumenti : public QObject
{
    Q_OBJECT

    static void finestre()
    {
        QTest::addColumn<int>("finestra");
        QTest::newRow("entry window, delivery note") << int(EmissioneBolla);
        QTest::newRow("entry window, invoice") << int(EmissioneFattura);
        QTest::newRow("invoice editor") << int(EditorFattura);
        QTest::newRow("pro-forma editor") << int(EditorProforma);
        QTest::newRow("D.D.T. editor") << int(EditorBolla);
    }

private slots:
    // What a screen reader announces for each control the user reaches: a name of its own, not a
    // hint, with no stray blanks, and within its frame told apart from the others. A combo is left
    // out of the last check: on this platform it is announced by its value, its label coming as
    // a relation.
    void ogniControlloHaIlSuoNome_data() { finestre(); }
    void ogniControlloHaIlSuoNome()
    {
        QFETCH(int, finestra);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        QVERIFY(f);
        const QList<QWidget *> controlli = controlliConFuoco(f);
        // A lower bound, so a search that finds almost nothing cannot pass by having nothing to
        // check.
        QVERIFY(controlli.size() > 30);
        // For each frame, the names already seen and the objectName that took each one, so a clash
        // can report both controls.
        QHash<const QWidget *, QHash<QString, QString>> nomiPerCornice;
        for (QWidget *controllo : controlli) {
            const QString nome = nomeAccessibileDi(controllo);
            const QString chi = controllo->objectName() + QStringLiteral(": \"") + nome + QLatin1Char('"');
            QVERIFY2(!nome.isEmpty(), qPrintable(chi));
            QVERIFY2(nome == nome.trimmed(), qPrintable(chi));
            // A name equal to the tooltip means the hint is being read as the name.
            QVERIFY2(nome != controllo->toolTip(), qPrintable(chi));
            if (qobject_cast<QComboBox *>(controllo))
                continue;
            QHash<QString, QString> &nomi = nomiPerCornice[corniceDi(controllo, f)];
            QVERIFY2(!nomi.contains(nome), qPrintable(chi + QStringLiteral(" as ") + nomi.value(nome)));
            nomi.insert(nome, controllo->objectName());
        }
        for (QTabBar *barra : f->findChildren<QTabBar *>()) {
            QAccessibleInterface *schede = QAccessible::queryAccessibleInterface(barra);
            for (int i = 0; i < barra->count(); ++i) {
                // Each tab of the bar is read as the bar's accessible child at the same position.
                const QString nome = schede->child(i)->text(QAccessible::Name);
                QVERIFY2(!nome.isEmpty() && nome == nome.trimmed(), qPrintable(QLatin1Char('"') + nome + QLatin1Char('"')));
            }
        }
    }

    // The controls without a label of their own, or sharing one, by the names they are given.
    void nomiDatiAiControlli_data()
    {
        QTest::addColumn<int>("finestra");
        QTest::addColumn<QStringList>("nomi"); // objectName=name
        // Shared by all three windows. The entry window adds "%" to its discount names where the
        // invoice editor does not.
        const QStringList cliente{"txtCliente_1=Ragione sociale (seconda riga)", "txtScontoAssociato_0=Sconti 1",
                                  "txtScontoAssociato_1=Sconti 2", "txtScontoAssociato_2=Sconti 3",
                                  "cmdClear=Azzera destinazione", "lvwDettagli=Righe del documento"};
        QTest::newRow("entry window") << int(EmissioneFattura)
                                      << cliente + QStringList{"txtSconto_0=Sconti % 1", "txtSconto_1=Sconti % 2",
                                                               "txtSconto_2=Sconti % 3", "Griglia=Scadenze"};
        QTest::newRow("invoice editor") << int(EditorFattura)
                                        << cliente + QStringList{"txtSconto_0=Sconti 1", "txtSconto_1=Sconti 2",
                                                                 "txtSconto_2=Sconti 3",
                                                                 "lvwDocumenti=Documenti di trasporto collegati"};
        QTest::newRow("D.D.T. editor") << int(EditorBolla) << cliente;
    }
    void nomiDatiAiControlli()
    {
        QFETCH(int, finestra);
        QFETCH(QStringList, nomi);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        QVERIFY(f);
        QStringList letti;
        for (const QString &voce : nomi) {
            // Takes the objectName before the first '='.
            const QString oggetto = voce.section(QLatin1Char('='), 0, 0);
            QWidget *controllo = nullptr;
            // Several widgets may share an objectName, such as a container and the box inside it.
            // Only focusable ones count, and the last one in findChildren's order is kept.
            for (QWidget *w : f->findChildren<QWidget *>(oggetto))
                if (w->focusPolicy() & Qt::TabFocus)
                    controllo = w;
            QVERIFY2(controllo, qPrintable(oggetto));
            letti << oggetto + QLatin1Char('=') + nomeAccessibileDi(controllo);
        }
        // Comparing whole lists reports every wrong name at once.
        QCOMPARE(letti, nomi);
    }

    // The D.D.T. editor's tabs read as they show, without the blank the captions once began with.
    void schedeDelDDT()
    {
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, EditorBolla);
        QTabBar *barra = controllo<QTabWidget>(f, QStringLiteral("SSTabDocumento"))->tabBar();
        QAccessibleInterface *schede = QAccessible::queryAccessibleInterface(barra);
        QStringList nomi;
        for (int i = 0; i < barra->count(); ++i)
            nomi << schede->child(i)->text(QAccessible::Name);
        QCOMPARE(nomi, (QStringList{"Intestazione", "Corpo documento", "Dati spedizione"}));
    }

    // A text too long for the second or third discount box is refused naming the box, as the first.
    void testoRifiutatoNominaLoSconto_data()
    {
        QTest::addColumn<int>("finestra");
        QTest::addColumn<int>("sconto");
        QTest::addColumn<QString>("nome");
        QTest::newRow("entry window, first") << int(EmissioneFattura) << 0 << "Sconti % 1";
        QTest::newRow("entry window, second") << int(EmissioneFattura) << 1 << "Sconti % 2";
        QTest::newRow("entry window, third") << int(EmissioneFattura) << 2 << "Sconti % 3";
        QTest::newRow("invoice editor, second") << int(EditorFattura) << 1 << "Sconti 2";
        QTest::newRow("D.D.T. editor, third") << int(EditorBolla) << 2 << "Sconti 3";
    }
    void testoRifiutatoNominaLoSconto()
    {
        QFETCH(int, finestra);
        QFETCH(int, sconto);
        QFETCH(QString, nome);
        AmbienteModificaFattura ambiente(testarchivio::BolleNonFatturate);
        QWidget *f = apriFinestraDocumento(ambiente, finestra);
        // The editors open read-only and need "&Modifica" before the discount boxes are enabled;
        // the entry window is editable at once.
        if (finestra != EmissioneFattura)
            premi(f, QStringLiteral("cmdDocumento_0")); // "&Modifica"
        // Each tab widget is moved to its second page, where the discount boxes sit.
        for (QTabWidget *schede : f->findChildren<QTabWidget *>())
            schede->setCurrentIndex(1); // the lines
        AmbienteModificaFattura::attendi();
        QLineEdit *casellaSconto = casella(f, QStringLiteral("txtSconto_%1").arg(sconto));
        QVERIFY(casellaSconto->isEnabled());
        // The refused paste must leave the box's earlier text untouched.
        const QString prima = casellaSconto->text();
        // Earlier messages are dropped, so the comparison sees only the one the paste causes.
        ambiente.dialoghi.messaggi.clear();
        // "1234" is above the 100 limit the message states.
        incollaNellaCasella(casellaSconto, QStringLiteral("1234"));
        QCOMPARE(casellaSconto->text(), prima);
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{QStringLiteral("Impossibile inserire il testo nel campo \"%1\": un numero non puo' "
                                            "superare 100.")
                                 .arg(nome)});
    }
};

QV_REGISTER_TEST(tst_NomiControlliDocumenti);
#include "tst_NomiControlliDocumenti.moc"
