/*
 * Tests the document-type chooser reached from the main menu. Each test builds a fresh document
 * environment, opens the chooser through its menu entry, picks a radio option by index, then
 * confirms or cancels with a key or a button. Afterwards it checks which of the chooser and the
 * entry window is still open, and the entry window's kind and title. The helpers find options by
 * an indexed object name, so option indices are the contract these tests pin down.
 */
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "AmbienteDocumenti.h"
#include "app/MenuPrincipale.h"
#include "documents/frmEmissioneDocumento.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/ui/AperturaFinestre.h"

#include <QRadioButton>
#include <QTest>

using namespace testsupport;
using testdocumenti::AmbienteDocumenti;

namespace {

// Opens every menu entry named mnuEmettiDocumento with that entry's own mode, using the main
// window as parent. It then waits and looks up the open chooser; callers check the result for
// null.
frmSelezioneDocumento *apriScelta(AmbienteDocumenti &ambiente)
{
    const auto voci = MenuPrincipale::Voci();
    for (const auto &voce : voci)
        if (voce.nome == QLatin1String("mnuEmettiDocumento"))
            ui::apri(voce.finestra, voce.modo, ambiente.principale.finestra);
    // Lets pending window work finish, so the lookup below sees the window the menu opened.
    AmbienteFinestre::attendi();
    return ambiente.aperta<frmSelezioneDocumento>();
}

QRadioButton *opzione(const QWidget *scelta, int i)
{
    // Option i is found by its object name, so index 4 looks up optTipoDocumento_4.
    return controllo<QRadioButton>(scelta, QStringLiteral("optTipoDocumento_%1").arg(i));
}

void scegli(const QWidget *scelta, int i)
{
    // Selects option i with a click, as a user would, rather than by setting its checked state.
    clicSulSegno(opzione(scelta, i));
}

} // namespace

class tst_frmSelezioneDocumento : public QObject
{
    Q_OBJECT

private slots:
    // The menu entry "&Nuovo documento" shows the chooser with the immediate invoice chosen: Enter
    // opens the entry window for it and the chooser goes.
    void invioApreLaFattura()
    {
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        QVERIFY(scelta);
        QCOMPARE(scelta->windowTitle(), QStringLiteral("Emissione documento"));
        QVERIFY(opzione(scelta, 0)->isChecked());
        QCOMPARE(opzione(scelta, 0)->text(), QStringLiteral("Fattura Immediata / Accompagnatoria"));
        QCOMPARE(testiTagliati(scelta).join(QStringLiteral(" | ")), QString());

        // Enter reaches the focused option with no button pressed, so it fires the chooser's
        // default action.
        premi(Qt::Key_Return, tastieraSu(opzione(scelta, 0)));
        AmbienteFinestre::attendi();
        QVERIFY(!ambiente.aperta<frmSelezioneDocumento>());
        auto *documento = ambiente.aperta<frmEmissioneDocumento>();
        QVERIFY(documento);
        QCOMPARE(documento->windowTitle(), QStringLiteral("Fattura"));
        // Option indices and document types differ: index 0 yields type 2, and the data table maps
        // index 2 to type 1.
        QCOMPARE(documento->TipoDocumento(), 2);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // Each row pairs an option index with its expected type and title. Index 0 is covered above,
    // and index 1 is disabled.
    void ogniTipo_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("delivery note") << 2 << 1 << "Documento di Trasporto";
        QTest::newRow("pro-forma") << 3 << 3 << "Preventivo di Spesa";
        QTest::newRow("credit note") << 4 << 4 << "Nota di credito";
        QTest::newRow("debit note") << 5 << 5 << "Nota di debito";
    }
    void ogniTipo()
    {
        QFETCH(int, indice);
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        scegli(scelta, indice);
        // cmdAzioni_1 confirms, while cmdAzioni_0 cancels, as the test on Enter over Annulla
        // shows.
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        AmbienteFinestre::attendi();
        QVERIFY(!ambiente.aperta<frmSelezioneDocumento>());
        auto *documento = ambiente.aperta<frmEmissioneDocumento>();
        QVERIFY(documento);
        QTEST(documento->TipoDocumento(), "tipo");
        QTEST(documento->windowTitle(), "titolo");
    }

    // A conversion with no window plugged in cannot be chosen.
    void conversioniNonDisponibili()
    {
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        // Only options 1, 6 and 7 must be disabled; every other index up to NumeroOpzioni must be
        // enabled.
        for (int i = 0; i < frmSelezioneDocumento::NumeroOpzioni; ++i)
            QCOMPARE(opzione(scelta, i)->isEnabled(), i != 1 && i != 6 && i != 7);
    }

    // Enter on "&Annulla" is "&Annulla".
    void invioSuAnnulla()
    {
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        auto *annulla = controllo<QPushButton>(scelta, QStringLiteral("cmdAzioni_0"));
        premi(Qt::Key_Return, tastieraSu(annulla));
        AmbienteFinestre::attendi();
        QVERIFY(!ambiente.aperta<frmSelezioneDocumento>());
        QVERIFY(!ambiente.aperta<frmEmissioneDocumento>());
    }

    // Escape after choosing option 4 discards the choice: neither the chooser nor an entry window
    // may remain.
    void escChiudeSenzaAprire()
    {
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        scegli(scelta, 4);
        premi(Qt::Key_Escape, tastieraSu(opzione(scelta, 4)));
        AmbienteFinestre::attendi();
        QVERIFY(!ambiente.aperta<frmSelezioneDocumento>());
        QVERIFY(!ambiente.aperta<frmEmissioneDocumento>());
    }

    // An entry window already open keeps its kind: the chooser brings it forward as it is.
    void documentoApertoRestaComE()
    {
        AmbienteDocumenti ambiente;
        frmSelezioneDocumento *scelta = apriScelta(ambiente);
        scegli(scelta, 4);
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        auto *documento = ambiente.aperta<frmEmissioneDocumento>();
        QVERIFY(documento);

        // The chooser is reopened while the credit note window (type 4) is still open. Choosing
        // the delivery note must bring back that same window unchanged.
        scelta = apriScelta(ambiente);
        QVERIFY(scelta);
        scegli(scelta, 2);
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        QCOMPARE(ambiente.aperta<frmEmissioneDocumento>(), documento);
        QCOMPARE(documento->TipoDocumento(), 4);
        QCOMPARE(documento->windowTitle(), QStringLiteral("Nota di credito"));
        QVERIFY(!ambiente.aperta<frmSelezioneDocumento>());
    }
};

QV_REGISTER_TEST(tst_frmSelezioneDocumento);
#include "tst_frmSelezioneDocumento.moc"
