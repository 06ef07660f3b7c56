/*
 * Tests ui::collega and ui::gestisci, which run a window's handler so that an exception thrown in
 * it is shown as an error box naming the window class and the routine. DialoghiScriptati records
 * the boxes that would be shown. init installs an observer on QuorvelApplication that logs
 * anything reaching the application's net, and cleanup puts back the previous one, so each test
 * can assert that the log stays empty. FinestraDiProva supplies handlers that throw on request.
 */
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"

#include "platform/Errore.h"
#include "platform/interaction/MessaggiErrore.h"
#include "platform/ui/GestoriProtetti.h"
#include "platform/ui/QuorvelApplication.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <stdexcept>

using namespace testsupport;

// A window whose handlers fail on request.
class FinestraDiProva : public QWidget
{
    Q_OBJECT
public:
    // Counts every call, then throws the program's Errore 3022 only while errore is set, so one
    // click can fail and the next succeed.
    void cmdProva_Click()
    {
        ++chiamate;
        if (errore)
            throw Errore(3022, QStringLiteral("Il valore indicato è già presente in archivio."));
    }
    // Records each index it receives and throws a standard exception, not an Errore, on index 2.
    void cmbProva_Click(int indice)
    {
        indici << indice;
        if (indice == 2)
            throw std::runtime_error("out of range");
    }

    bool errore = false;
    int chiamate = 0;
    QList<int> indici;
};

class tst_GestoriProtetti : public QObject
{
    Q_OBJECT

    QStringList m_intercettati;
    ui::QuorvelApplication::Osservatore m_precedente;

    // Flattens box i to title|icon|text so a whole message compares in one QCOMPARE. If fewer
    // boxes were shown, value(i) gives an empty Messaggio and the comparison fails.
    static QString box(const DialoghiScriptati &dialoghi, int i)
    {
        const ui::Messaggio &m = dialoghi.messaggi.value(i);
        return m.titolo + QLatin1Char('|') + QString::number(int(m.icona)) + QLatin1Char('|') + m.testo;
    }
    // Builds the box the wrapper is expected to show: the fixed title, the critical icon, and
    // ui::testoErrore's text for the number, the description, the class FinestraDiProva and the
    // routine.
    static QString atteso(int numero, const QString &descrizione, const QString &routine)
    {
        return QStringLiteral("Errore - Quorvel|%1|").arg(int(ui::Icona::Critica)) +
               ui::testoErrore(numero, descrizione, QStringLiteral("FinestraDiProva"), routine);
    }

private slots:
    // Whatever reaches the application's net is recorded here, so that each test can say none did.
    void init()
    {
        m_intercettati.clear();
        // impostaOsservatore returns the observer it replaces, which is kept so cleanup can
        // restore it.
        m_precedente = ui::QuorvelApplication::impostaOsservatore([this](const QString &e) { m_intercettati << e; });
    }
    void cleanup() { ui::QuorvelApplication::impostaOsservatore(m_precedente); }

    void erroreDelGestoreMostratoDalGestore()
    {
        DialoghiScriptati dialoghi;
        FinestraDiProva finestra;
        auto *pulsante = new QPushButton(&finestra);
        ui::collega(pulsante, &QPushButton::clicked, &finestra, &FinestraDiProva::cmdProva_Click, QStringLiteral("cmdProva_Click"));
        finestra.show();
        finestra.errore = true;
        clic(pulsante);
        finestra.errore = false;
        clic(pulsante); // the window goes on

        QCOMPARE(finestra.chiamate, 2);
        // Only the failing click shows a box; the second click runs without one, as chiamate
        // reaching 2 shows.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(box(dialoghi, 0),
                 atteso(3022, QStringLiteral("Il valore indicato è già presente in archivio."), QStringLiteral("cmdProva_Click")));
        QCOMPARE(m_intercettati, QStringList());
    }

    // The handler gets the signal's arguments it takes, as with connect, from a member or a lambda.
    void argomentiDelSegnale()
    {
        DialoghiScriptati dialoghi;
        FinestraDiProva finestra;
        auto *combo = new QComboBox(&finestra);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QList<QString> testi;
        ui::collega(combo, &QComboBox::currentIndexChanged, &finestra, &FinestraDiProva::cmbProva_Click,
                    QStringLiteral("cmbProva_Click"));
        ui::collega(combo, &QComboBox::currentTextChanged, &finestra, [&](const QString &testo) { testi << testo; },
                    QStringLiteral("cmbProva_Change"));
        // Moving to index 1 and then 2 fires both signals twice, and only the second
        // currentIndexChanged throws.
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(2);

        QCOMPARE(finestra.indici, QList<int>({1, 2}));
        QCOMPARE(testi, QList<QString>({QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(dialoghi.messaggi.size(), 1); // any exception, not only the program's own
        // A standard exception is reported with number 0 and its what() text.
        QCOMPARE(box(dialoghi, 0), atteso(0, QStringLiteral("out of range"), QStringLiteral("cmbProva_Click")));
        QCOMPARE(m_intercettati, QStringList());
    }

    // The same for the work of an overridden event function.
    void lavoroDiUnaFunzioneDiEvento()
    {
        DialoghiScriptati dialoghi;
        FinestraDiProva finestra;
        // gestisci returns true when the work finishes, and false when it threw and the error was
        // shown.
        QVERIFY(ui::gestisci(&finestra, QStringLiteral("CercaArticolo"), [&] { finestra.cmdProva_Click(); }));
        finestra.errore = true;
        QVERIFY(!ui::gestisci(&finestra, QStringLiteral("CercaArticolo"), [&] { finestra.cmdProva_Click(); }));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(box(dialoghi, 0),
                 atteso(3022, QStringLiteral("Il valore indicato è già presente in archivio."), QStringLiteral("CercaArticolo")));
    }
};

QV_REGISTER_TEST(tst_GestoriProtetti);
#include "tst_GestoriProtetti.moc"
