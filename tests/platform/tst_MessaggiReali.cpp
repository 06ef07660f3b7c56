#include "platform/interaction/DialogService.h"
#include "platform/ui/QtDialogService.h"
#include "support/FinestraPrincipale.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace testsupport;

namespace {

// How the user answers the message.
enum class Gesto { Clic, Invio, Spazio, Esc, TastoDiAccesso };

struct CasoRisposta {
    const char *nome;
    ui::Pulsanti pulsanti;
    Gesto gesto;
    const char *pulsante; // the button's text, for a click or its access key
    ui::Risposta attesa;
};

const CasoRisposta CasiRisposta[] = {
    {"OK, click", ui::Pulsanti::Ok, Gesto::Clic, "OK", ui::Risposta::Ok},
    {"OK, Return", ui::Pulsanti::Ok, Gesto::Invio, "", ui::Risposta::Ok},
    {"OK, Space", ui::Pulsanti::Ok, Gesto::Spazio, "", ui::Risposta::Ok},
    {"OK, Esc", ui::Pulsanti::Ok, Gesto::Esc, "", ui::Risposta::Ok},
    {"OK and Annulla, click on OK", ui::Pulsanti::OkAnnulla, Gesto::Clic, "OK", ui::Risposta::Ok},
    {"OK and Annulla, click on Annulla", ui::Pulsanti::OkAnnulla, Gesto::Clic, "Annulla", ui::Risposta::Annulla},
    {"OK and Annulla, Return", ui::Pulsanti::OkAnnulla, Gesto::Invio, "", ui::Risposta::Ok},
    {"OK and Annulla, Space", ui::Pulsanti::OkAnnulla, Gesto::Spazio, "", ui::Risposta::Ok},
    {"OK and Annulla, Esc", ui::Pulsanti::OkAnnulla, Gesto::Esc, "", ui::Risposta::Annulla},
    {"Sì and No, click on Sì", ui::Pulsanti::SiNo, Gesto::Clic, "&Sì", ui::Risposta::Si},
    {"Sì and No, click on No", ui::Pulsanti::SiNo, Gesto::Clic, "&No", ui::Risposta::No},
    {"Sì and No, Return", ui::Pulsanti::SiNo, Gesto::Invio, "", ui::Risposta::Si},
    {"Sì and No, Space", ui::Pulsanti::SiNo, Gesto::Spazio, "", ui::Risposta::Si},
    {"Sì and No, Alt+S", ui::Pulsanti::SiNo, Gesto::TastoDiAccesso, "&Sì", ui::Risposta::Si},
    {"Sì and No, Alt+N", ui::Pulsanti::SiNo, Gesto::TastoDiAccesso, "&No", ui::Risposta::No},
    {"Sì, No and Annulla, click on Annulla", ui::Pulsanti::SiNoAnnulla, Gesto::Clic, "Annulla", ui::Risposta::Annulla},
    {"Sì, No and Annulla, Alt+N", ui::Pulsanti::SiNoAnnulla, Gesto::TastoDiAccesso, "&No", ui::Risposta::No},
    {"Sì, No and Annulla, Esc", ui::Pulsanti::SiNoAnnulla, Gesto::Esc, "", ui::Risposta::Annulla},
};

QAbstractButton *pulsanteDelMessaggio(QWidget *messaggio, const QString &testo)
{
    for (QAbstractButton *pulsante : messaggio->findChildren<QAbstractButton *>())
        if (pulsante->text() == testo && pulsante->isVisible())
            return pulsante;
    qFatal("The message has no button %s", qPrintable(testo));
}

void rispondi(QWidget *messaggio, Gesto gesto, const QString &pulsante)
{
    switch (gesto) {
    case Gesto::Clic:
        clic(pulsanteDelMessaggio(messaggio, pulsante));
        break;
    case Gesto::Invio:
        premi(Qt::Key_Return);
        break;
    case Gesto::Spazio:
        premi(Qt::Key_Space);
        break;
    case Gesto::Esc:
        premi(Qt::Key_Escape);
        break;
    case Gesto::TastoDiAccesso:
        tastoDiAccesso(pulsante.at(1).toLatin1());
        break;
    }
}

// The program's own message box, as the user sees it: over a box of a child window of the main
// window, every filter of the program in place.
class MessaggioVero
{
public:
    MessaggioVero() : m_prima(ui::dialoghi())
    {
        ui::impostaDialoghi(&m_reale);
        auto *contenuto = new QWidget;
        casella = new QLineEdit(contenuto);
        (new QVBoxLayout(contenuto))->addWidget(casella);
        m_principale.area->addSubWindow(contenuto)->show();
    }
    ~MessaggioVero() { ui::impostaDialoghi(&m_prima); }

    bool pronto()
    {
        if (!QTest::qWaitForWindowActive(m_principale.finestra))
            return false;
        casella->setFocus();
        return casella->hasFocus();
    }

    QLineEdit *casella = nullptr;

private:
    ui::QtDialogService m_reale;
    ui::DialogService &m_prima;
    FinestraPrincipale m_principale;
};

} // namespace

// A message of the program answers the user's own input: a click on each of its buttons, Return and
// Space on the button that has the keyboard, Esc where it has a way out, its access keys.
class tst_MessaggiReali : public QObject
{
    Q_OBJECT

private slots:
    void rispostaDellUtente_data()
    {
        QTest::addColumn<int>("pulsanti");
        QTest::addColumn<int>("gesto");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("attesa");
        for (const CasoRisposta &caso : CasiRisposta)
            QTest::addRow("%s", caso.nome) << int(caso.pulsanti) << int(caso.gesto) << QString::fromUtf8(caso.pulsante)
                                           << int(caso.attesa);
    }
    void rispostaDellUtente()
    {
        QFETCH(int, pulsanti);
        QFETCH(int, gesto);
        QFETCH(QString, pulsante);
        QFETCH(int, attesa);
        MessaggioVero banco;
        QVERIFY(banco.pronto());
        bool rimasto = false;
        ProssimaModale utente([&](QWidget *messaggio) {
            QVERIFY(attendiTastiera(messaggio));
            rispondi(messaggio, Gesto(gesto), pulsante);
            // Answered, it goes (an access key presses its button for a moment first); otherwise
            // it is closed here so that the test ends.
            const QPointer<QWidget> aperto(messaggio);
            if (!QTest::qWaitFor([&aperto] { return !aperto || !aperto->isVisible(); })) {
                rimasto = true;
                messaggio->close();
            }
        });
        const ui::Risposta risposta = ui::messaggio(QStringLiteral("Vuoi continuare?"), ui::Icona::Domanda, {},
                                                    ui::Pulsanti(pulsanti), banco.casella);
        QVERIFY(utente.eseguita());
        QVERIFY2(!rimasto, "the message stayed open");
        QCOMPARE(int(risposta), attesa);
        // The keyboard is back in the box the message was over.
        QTRY_VERIFY(banco.casella->hasFocus());
    }

    // Esc and the window manager's close (its close box, Alt+F4) answer a message only where it has
    // a way out: its "Annulla", or its only button. A question of "Sì" and "No" stays open, for one
    // of them to be chosen.
    void senzaUnaViaDUscita_data()
    {
        QTest::addColumn<int>("pulsanti");
        QTest::addColumn<bool>("daGestore"); // the window manager's close, else Esc
        QTest::addColumn<int>("attesa");     // -1: the message stays open
        QTest::newRow("Sì and No, Esc") << int(ui::Pulsanti::SiNo) << false << -1;
        QTest::newRow("Sì and No, close box") << int(ui::Pulsanti::SiNo) << true << -1;
        QTest::newRow("Sì, No and Annulla, close box") << int(ui::Pulsanti::SiNoAnnulla) << true << int(ui::Risposta::Annulla);
        QTest::newRow("OK and Annulla, close box") << int(ui::Pulsanti::OkAnnulla) << true << int(ui::Risposta::Annulla);
        QTest::newRow("OK, close box") << int(ui::Pulsanti::Ok) << true << int(ui::Risposta::Ok);
    }
    void senzaUnaViaDUscita()
    {
        QFETCH(int, pulsanti);
        QFETCH(bool, daGestore);
        QFETCH(int, attesa);
        MessaggioVero banco;
        QVERIFY(banco.pronto());
        bool restato = false;
        ProssimaModale utente([&](QWidget *messaggio) {
            QVERIFY(attendiTastiera(messaggio));
            if (daGestore)
                chiudiDalGestore(messaggio);
            else
                premi(Qt::Key_Escape);
            const QPointer<QWidget> aperto(messaggio);
            QCoreApplication::processEvents();
            restato = aperto && aperto->isVisible();
            // Still open, it is answered by its last button ("No").
            if (restato)
                clic(static_cast<QMessageBox *>(messaggio)->buttons().constLast());
        });
        const ui::Risposta risposta = ui::messaggio(QStringLiteral("Salvare le modifiche?"), ui::Icona::Domanda, {},
                                                    ui::Pulsanti(pulsanti), banco.casella);
        QVERIFY(utente.eseguita());
        QCOMPARE(restato, attesa < 0);
        QCOMPARE(int(risposta), attesa < 0 ? int(ui::Risposta::No) : attesa);
    }
};

QV_REGISTER_TEST(tst_MessaggiReali);
#include "tst_MessaggiReali.moc"
