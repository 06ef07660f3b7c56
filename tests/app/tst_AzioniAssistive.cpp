#include "app/MenuPrincipale.h"
#include "articles/frmInformazioniDitta.h"
#include "articles/frmLogo.h"
#include "articles/frmModalitaPagamento.h"
#include "core/data/ContestoProgramma.h"
#include "core/frmMain.h"
#include "customers/frmRegistraCliente.h"
#include "customers/frmRegistraComune.h"
#include "documents/frmEmissioneDocumento.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/interaction/DialogService.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/ControlliFinestra.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/RegistroFinestre.h"
#include "support/ChiamataAssistivaFinta.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/FinestreAperte.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace testsupport;

namespace {

template <class T>
T *figlio(const QWidget *finestra, const QString &nome)
{
    auto *trovato = finestra->findChild<T *>(nome);
    if (!trovato)
        qFatal("no %s", qPrintable(nome));
    return trovato;
}

template <class T>
bool aperta()
{
    const QList<QWidget *> aperte = ui::RegistroFinestre::istanza().aperte();
    return std::any_of(aperte.begin(), aperte.end(), [](QWidget *w) {
        auto *cornice = qobject_cast<QMdiSubWindow *>(w);
        return qobject_cast<T *>(cornice ? cornice->widget() : w);
    });
}

// The payment modes' grid with a number of days typed into a cell and not yet read: the cell's
// editor has the keyboard.
struct GrigliaConGiorniDigitati {
    frmModalitaPagamento *finestra = ui::apri<frmModalitaPagamento>(ui::ModoApertura::Figlia);
    ui::GrigliaDati *griglia = figlio<ui::GrigliaDati>(finestra, QStringLiteral("DataGrid1"));

    explicit GrigliaConGiorniDigitati(const QString &giorni)
    {
        const QModelIndex cella = griglia->modello()->index(0, 1);
        doppioClic(griglia->viewport(), griglia->visualRect(cella).center());
        QWidget *editore = griglia->indexWidget(cella);
        if (!editore)
            qFatal("the cell opened no editor");
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), tastieraSu(editore));
        digita(giorni, tastieraSu(editore));
    }
};

} // namespace

// An assistive tool's press, toggle or choice reaches the program as a call posted to the
// accessibility bridge, with no window of the window system's in between: what it does to a window
// under a message, or while a box refuses what it holds, does not act, and the check mark it
// changed is put back.
class tst_AzioniAssistive : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;
    std::unique_ptr<DialoghiScriptati> m_dialoghi;
    QPointer<frmMain> m_principale; // goes with the windows left open

private slots:
    void init()
    {
        chiudiFinestreAperte();
        azzeraImpostazioni();
        m_database = std::make_unique<DatabaseDiProva>(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"));
        m_database->apriComeConnessioneProgramma();
        m_dialoghi = std::make_unique<DialoghiScriptati>();
        m_principale = new frmMain(MenuPrincipale::Voci());
        m_principale->show();
        QVERIFY(attendiTastiera(m_principale));
    }
    void cleanup()
    {
        chiudiFinestreAperte();
        delete m_principale;
        m_dialoghi.reset();
        m_database.reset();
    }

    // A check box or a radio button toggled by the tool while a message is open over its window:
    // its mark stays, and its handler does not run (what it governs stays as it was). Once the
    // message is answered, the same toggle acts.
    void segnoSottoUnMessaggio_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("governato"); // enabled only with the mark on
        QTest::newRow("customer card, VAT exempt") << "frmRegistraCliente" << "chkEsenteIva" << "txtEstremiEsenzioneIVA";
        QTest::newRow("company data, logo on the documents") << "frmInformazioniDitta" << "optStampa_1" << "";
    }
    void segnoSottoUnMessaggio()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, controllo);
        QFETCH(QString, governato);
        QWidget *aperta = finestra == QLatin1String("frmRegistraCliente")
                              ? static_cast<QWidget *>(ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia))
                              : ui::apri<frmInformazioniDitta>(ui::ModoApertura::Figlia);
        auto *segno = figlio<QAbstractButton>(aperta, controllo);
        ui::mostraSchedeDi(segno); // its tab in front, where it is usable
        QVERIFY(segno->isEnabled());
        // The other radio button of the pair is the one on.
        QAbstractButton *altro = controllo.startsWith(QLatin1String("opt")) ? figlio<QAbstractButton>(aperta, QStringLiteral("optStampa_0"))
                                                                            : nullptr;
        if (altro)
            altro->setChecked(true);
        const auto stato = [&] {
            QStringList parti{segno->isChecked() ? QStringLiteral("on") : QStringLiteral("off")};
            if (altro)
                parti << (altro->isChecked() ? QStringLiteral("other on") : QStringLiteral("other off"));
            if (!governato.isEmpty())
                parti << (figlio<QWidget>(aperta, governato)->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
            return parti;
        };
        const QStringList prima = stato();
        m_dialoghi->mentreAperto([segno] { cambiatoDallAssistente(segno); });
        ui::messaggio(QStringLiteral("Aperto"), ui::Icona::Informazione, {}, ui::Pulsanti::Ok, aperta);
        QCoreApplication::processEvents();
        QCOMPARE(stato(), prima);

        cambiatoDallAssistente(segno);
        QVERIFY(segno->isChecked());
        if (altro)
            QVERIFY(!altro->isChecked());
        if (!governato.isEmpty())
            QVERIFY(figlio<QWidget>(aperta, governato)->isEnabled());
    }

    // An option or a check box toggled by the tool does what a click on it does: the window applies
    // the choice it shows.
    void spuntaComeUnClic_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("document-kind chooser, credit note") << "chooser";
        QTest::newRow("customer card, supplier") << "card";
        QTest::newRow("logo window, border") << "logo";
    }
    void spuntaComeUnClic()
    {
        QFETCH(QString, caso);
        if (caso == QLatin1String("chooser")) {
            auto *scelta = ui::apri<frmSelezioneDocumento>(ui::ModoApertura::Figlia);
            QVERIFY(attendiTastiera(scelta));
            cambiatoDallAssistente(figlio<QAbstractButton>(scelta, QStringLiteral("optTipoDocumento_4")));
            clic(figlio<QAbstractButton>(scelta, QStringLiteral("cmdAzioni_1")));
            QVERIFY(aperta<frmEmissioneDocumento>());
            QCOMPARE(ui::RegistroFinestre::istanza().aperte().constLast()->windowTitle(), QStringLiteral("Nota di credito"));
        } else if (caso == QLatin1String("card")) {
            auto *scheda = ui::apri<frmRegistraCliente>(ui::ModoApertura::Figlia);
            auto *fornitore = figlio<QAbstractButton>(scheda, QStringLiteral("Option2"));
            auto *cliente = figlio<QAbstractButton>(scheda, QStringLiteral("Option1"));
            cambiatoDallAssistente(fornitore);
            QVERIFY(fornitore->isChecked());
            // The chosen kind's caption is the one in red.
            QCOMPARE(fornitore->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QVERIFY(cliente->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        } else {
            frmLogo logo;
            logo.show();
            QVERIFY(attendiTastiera(&logo));
            auto *bordo = figlio<QAbstractButton>(&logo, QStringLiteral("chkBordo"));
            auto *ombra = figlio<QWidget>(&logo, QStringLiteral("picShadow"));
            const bool prima = bordo->isChecked();
            cambiatoDallAssistente(bordo);
            QCOMPARE(bordo->isChecked(), !prima);
            QCOMPARE(ombra->isVisible(), !prima);
            contesto().ombreggiatura = prima;
        }
    }

    // "&Chiudi" pressed by the tool while the grid's cell holds a number it refuses: the tool's call
    // ends at once (the message comes after it, as every box's), and the window stays with nothing
    // written.
    void chiudiConCellaRifiutata()
    {
        const QString giorni = m_database->valore(QStringLiteral("SELECT \"GG-1\" FROM ModalitaPagamento ORDER BY IDModalitaPagamento LIMIT 1"));
        GrigliaConGiorniDigitati griglia(QStringLiteral("trenta"));
        auto *chiudi = figlio<QAbstractButton>(griglia.finestra, QStringLiteral("cmdAzioni_0"));
        bool chiamataFinita = false;
        bool dopoLaChiamata = false;
        m_dialoghi->mentreAperto([&] { dopoLaChiamata = chiamataFinita; });
        const QPointer<QAbstractButton> premuto(chiudi);
        chiamataAssistiva([&] {
            QAccessible::queryAccessibleInterface(premuto)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            chiamataFinita = true;
        });
        QVERIFY(QTest::qWaitFor([&premuto] { return !premuto || !premuto->isDown(); }));
        QCoreApplication::processEvents();
        QCOMPARE(m_dialoghi->messaggi.size(), 1);
        QVERIFY(dopoLaChiamata);
        QVERIFY(griglia.finestra->isVisible());
        QCOMPARE(m_database->valore(QStringLiteral("SELECT \"GG-1\" FROM ModalitaPagamento ORDER BY IDModalitaPagamento LIMIT 1")),
                 giorni);
    }

    // "&Chiudi" of "Dati Azienda" (a modal window) pressed by the tool after a change: the press
    // clicks at once, as a click does, so the question is asked within the tool's call and no click
    // comes later, under the question or after it.
    void pressioneCliccaSubito()
    {
        m_dialoghi->rispondi(ui::Risposta::No);
        QStringList chiestoNellaChiamata;
        ProssimaModale ditta([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            QLineEdit *nome = figlio<QLineEdit>(finestra, QStringLiteral("txtAnagrafica_0"));
            digita(QStringLiteral("x"), tastieraSu(nome));
            auto *chiudi = figlio<QAbstractButton>(finestra, QStringLiteral("Command1_1"));
            {
                // The call already on its way: carried out now, with nothing else after it.
                const InputInFila nellaChiamata;
                premutoDallAssistente(chiudi);
                chiestoNellaChiamata = m_dialoghi->testi();
            }
            if (!QTest::qWaitFor([finestra] { return !finestra->isVisible(); }))
                finestra->close(); // so that the test ends
        });
        ui::apri<frmInformazioniDitta>(ui::ModoApertura::Modale);
        QVERIFY(ditta.eseguita());
        QCOMPARE(chiestoNellaChiamata, QStringList{"Alcuni dati sono stati variati. Salvare le modifiche?"});
        QCOMPARE(m_dialoghi->testi(), chiestoNellaChiamata);
    }

    // An entry of the main menu pressed by the tool while a box's refusal is told: nothing opens
    // under the message; once it is answered, the entry opens its window.
    void vocePrincipaleSottoUnRifiuto()
    {
        GrigliaConGiorniDigitati griglia(QStringLiteral("trenta"));
        QAction *comuni = m_principale->findChild<QAction *>(QStringLiteral("mnuComuni"));
        QVERIFY(comuni);
        m_dialoghi->mentreAperto([comuni] { sceltoDallAssistente(comuni); });
        // Leaving the cell has it read: refused, its message is shown.
        premi(Qt::Key_Tab);
        QTRY_COMPARE(m_dialoghi->messaggi.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!aperta<frmRegistraComune>());

        // The cell corrected, the same entry opens its window.
        premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        digita(QStringLiteral("30\t"));
        sceltoDallAssistente(comuni);
        QVERIFY(aperta<frmRegistraComune>());
    }
};

QV_REGISTER_TEST(tst_AzioniAssistive);
#include "tst_AzioniAssistive.moc"
