#include "support/CartellaProgrammaProvvisoria.h"
#include "support/ComandiFinestra.h"
#include "support/FinestraPrincipale.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"

#include "AmbienteRistampaAnnullamento.h"
#include "conversion/frmRistampa.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/data/PagineAnteprima.h"
#include "platform/report/Report.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <QSpinBox>
#include <QTimer>

using namespace testsupport;
using testconversione::AmbienteRistampaAnnullamento;

namespace {

// The preview that holds the press until it closes, when there is one.
report::FinestraAnteprima *anteprimaModale()
{
    auto *anteprima = qobject_cast<report::FinestraAnteprima *>(QApplication::activeModalWidget());
    return anteprima && anteprima->isVisible() ? anteprima : nullptr;
}

// The preview on the screen, when there is one.
report::FinestraAnteprima *anteprimaAperta()
{
    for (QWidget *finestra : QApplication::topLevelWidgets())
        if (auto *anteprima = qobject_cast<report::FinestraAnteprima *>(finestra); anteprima && anteprima->isVisible())
            return anteprima;
    return nullptr;
}

// The heading and the number a preview shows on its first page.
QString descrivi(const report::FinestraAnteprima *anteprima)
{
    QString titolo, numero;
    for (const report::TestoDisegnato &t : anteprima->pagine()->documento().testiPagina(1)) {
        if (t.controllo == QLatin1String("lblTitolo") || t.controllo == QLatin1String("Label5"))
            titolo = t.testo;
        else if (t.controllo == QLatin1String("Text6"))
            numero = t.testo;
    }
    return titolo + QLatin1Char('|') + numero;
}

void scegli(frmRistampa *f, int tipo, const QString &numero, int registro = 1)
{
    controllo<QComboBox>(f, QStringLiteral("cboTipoDocumento"))->setCurrentIndex(tipo);
    auto *registri = controllo<QComboBox>(f, QStringLiteral("cmbRegistro"));
    registri->setCurrentIndex(registri->findData(registro));
    scrivi(f, QStringLiteral("txtNumeroDocumento"), numero);
}

// "&Stampa" pressed: what the preview it opened showed ("" when none), then the preview closed.
// The immediate invoice's preview holds the press until it is closed; the others are left open
// beside the window.
QString stampa(frmRistampa *f)
{
    QString visto;
    // Connected after the window's own handler: true once the press has done.
    bool fatta = false;
    auto *pulsante = controllo<QPushButton>(f, QStringLiteral("cmdShow"));
    const QMetaObject::Connection finePressione =
        QObject::connect(pulsante, &QPushButton::clicked, [&fatta] { fatta = true; });
    QTimer attesa;
    attesa.setInterval(5);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
        report::FinestraAnteprima *anteprima = anteprimaModale();
        if (anteprima && !fatta) {
            visto = QStringLiteral("attesa|") + descrivi(anteprima);
            anteprima->reject();
        }
    });
    attesa.start();
    premi(f, QStringLiteral("cmdShow"));
    attesa.stop();
    QObject::disconnect(finePressione);
    if (report::FinestraAnteprima *anteprima = anteprimaAperta()) {
        visto = descrivi(anteprima);
        anteprima->close();
    }
    return visto;
}

} // namespace

class tst_frmRistampa : public QObject
{
    Q_OBJECT

private slots:
    void apertura()
    {
        AmbienteRistampaAnnullamento ambiente;
        frmRistampa f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Ristampa documento"));
        auto *tipi = controllo<QComboBox>(&f, QStringLiteral("cboTipoDocumento"));
        QCOMPARE(tipi->currentText(), QStringLiteral("Documento di Trasporto"));
        QCOMPARE(tipi->count(), 3);
        QCOMPARE(tipi->itemText(2), QStringLiteral("Preventivo di Spesa"));
        auto *registri = controllo<QComboBox>(&f, QStringLiteral("cmbRegistro"));
        QCOMPARE(registri->currentIndex(), 0);
        QCOMPARE(registri->currentData().toInt(), 1);
        QCOMPARE(casella(&f, QStringLiteral("txtNumeroDocumento"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Each kind reaches its own print and heading; a credit or debit note keeps its kind's title.
    void ristampa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("delivery note") << 0 << "7" << "DOCUMENTO DI TRASPORTO|7";
        QTest::newRow("invoice, modal preview") << 1 << "1" << "attesa|FATTURA IMMEDIATA|1";
        QTest::newRow("deferred invoice") << 1 << "2" << "FATTURA|2";
        QTest::newRow("credit note") << 1 << "3" << "NOTA DI CREDITO|3";
        QTest::newRow("debit note") << 1 << "0004" << "NOTA DI DEBITO|4";
        QTest::newRow("pro-forma") << 2 << "1" << "PREVENTIVO DI SPESA|1";
    }
    void ristampa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        AmbienteRistampaAnnullamento ambiente;
        const QStringList prima = testarchivio::tuttoMemorizzato(ambiente.database);
        frmRistampa f;
        f.show();
        scegli(&f, tipo, numero);
        QString visto = stampa(&f);
        visto.replace(QRegularExpression(QStringLiteral("\\|(\\d+)\\D.*$")), QStringLiteral("|\\1"));
        QTEST(visto, "atteso");
        QCOMPARE(ambiente.dialoghi.testi(), QStringList());
        // The window stays with its choices, for the next document.
        QVERIFY(f.isVisible());
        QCOMPARE(controllo<QComboBox>(&f, QStringLiteral("cboTipoDocumento"))->currentIndex(), tipo);
        QCOMPARE(casella(&f, QStringLiteral("txtNumeroDocumento"))->text(), numero);
        QCOMPARE(testarchivio::tuttoMemorizzato(ambiente.database), prima);
    }

    // Opened from the menu, modal over the main window, the window stays usable while a delivery
    // note's preview (modeless) is open: another number typed and "&Stampa" again show that note.
    void usabileConLAnteprimaAperta()
    {
        AmbienteRistampaAnnullamento ambiente;
        FinestraPrincipale principale;
        QStringList viste;
        bool modale = false;
        ProssimaModale ristampa([&](QWidget *finestra) {
            QVERIFY(attendiTastiera(finestra));
            for (const QString numero : {QStringLiteral("7"), QStringLiteral("5")}) {
                clic(casella(finestra, QStringLiteral("txtNumeroDocumento")));
                premi(QKeyCombination(Qt::ControlModifier, Qt::Key_A), finestra->windowHandle());
                digita(numero, finestra->windowHandle());
                clic(controllo<QPushButton>(finestra, QStringLiteral("cmdShow")));
                report::FinestraAnteprima *anteprima = report::layout(QStringLiteral("arptDDTvb")).finestraAnteprima();
                if (!anteprima)
                    break;
                modale = modale || anteprima->isModal();
                viste << descrivi(anteprima).replace(QRegularExpression(QStringLiteral("\\|(\\d+)\\D.*$")), QStringLiteral("|\\1"));
            }
            chiudiDalGestore(finestra);
        });
        ui::apri<frmRistampa>(ui::ModoApertura::Modale);
        QVERIFY(ristampa.eseguita());
        if (report::FinestraAnteprima *anteprima = report::layout(QStringLiteral("arptDDTvb")).finestraAnteprima())
            anteprima->close();
        QCOMPARE(viste.join(u','), QStringLiteral("DOCUMENTO DI TRASPORTO|7,DOCUMENTO DI TRASPORTO|5"));
        QVERIFY(!modale);
    }

    // A stored logo that is no picture (the bytes a FIFO once gave) never stops a reprint: it is
    // said once, and the document prints without it.
    void logoIlleggibile_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("invoice, modal preview") << "1" << "attesa|FATTURA IMMEDIATA|1";
        QTest::newRow("credit note") << "3" << "NOTA DI CREDITO|3";
    }
    void logoIlleggibile()
    {
        QFETCH(QString, numero);
        AmbienteRistampaAnnullamento ambiente;
        CartellaProgrammaProvvisoria programma;
        QVERIFY(programma.scriviLogo(QStringLiteral("logo.gif"), "17 byte dal FIFO!"));
        frmRistampa f;
        f.show();
        scegli(&f, 1, numero);
        QString visto = stampa(&f);
        visto.replace(QRegularExpression(QStringLiteral("\\|(\\d+)\\D.*$")), QStringLiteral("|\\1"));
        QTEST(visto, "atteso");
        QCOMPARE(ambiente.dialoghi.testi(),
                 QStringList{QStringLiteral("Il file %1 non contiene un'immagine leggibile.\nLa stampa prosegue senza questo logo.")
                                 .arg(programma.logo(QStringLiteral("logo.gif")))});
    }

    // Nothing printed for a number missing in that kind, register or year, or no number at all.
    void rifiuti_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("messaggio");
        const QString inesistente = QStringLiteral("Documento inesistente!");
        QTest::newRow("empty") << 0 << "" << 1 << "Indicare il numero del documento da stampare!";
        QTest::newRow("note of register 2 only") << 0 << "9" << 1 << inesistente;
        QTest::newRow("note of 2004 only") << 0 << "10" << 1 << inesistente;
        QTest::newRow("invoice number as a note") << 0 << "2" << 1 << inesistente;
        QTest::newRow("invoice in register 2") << 1 << "1" << 2 << inesistente;
        QTest::newRow("pro-forma 2") << 2 << "2" << 1 << inesistente;
    }
    void rifiuti()
    {
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        QFETCH(int, registro);
        AmbienteRistampaAnnullamento ambiente;
        frmRistampa f;
        f.show();
        scegli(&f, tipo, numero, registro);
        QCOMPARE(stampa(&f), QString());
        QTEST(ambiente.dialoghi.testi().join(QString()), "messaggio");
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = ambiente.dialoghi.messaggi.constFirst();
        QCOMPARE(m.titolo, QStringLiteral("Stampa documenti"));
        QCOMPARE(m.icona, ui::Icona::Informazione);
        QCOMPARE(m.pulsanti, ui::Pulsanti::Ok);
        QVERIFY(f.isVisible());
    }

    // The number box takes what a document number can be and says why it refuses the rest,
    // naming the box: a digit typed beyond the largest number, a pasted text beyond its length.
    void numeroOltreIlLimite_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("resta");
        QTest::addColumn<QString>("messaggio");
        const QString nelCampo = QStringLiteral("Impossibile inserire il testo nel campo \"Numero\": ");
        QTest::newRow("the largest") << "2147483647" << "" << "2147483647" << "";
        // Refused, the box keeps the number it had.
        QTest::newRow("typed beyond it") << "2147483648" << "" << "" << nelCampo + "un numero non puo' superare 2147483647.";
        QTest::newRow("pasted beyond it") << "" << "2147483648" << "" << nelCampo + "un numero non puo' superare 2147483647.";
        QTest::newRow("forty digits pasted") << "12" << QString(40, QLatin1Char('9')) << "12"
                                             << nelCampo + "un numero non puo' superare 2147483647.";
    }
    void numeroOltreIlLimite()
    {
        QFETCH(QString, digitato);
        QFETCH(QString, incollato);
        QFETCH(QString, messaggio);
        AmbienteRistampaAnnullamento ambiente;
        frmRistampa f;
        f.show();
        QLineEdit *numero = casella(&f, QStringLiteral("txtNumeroDocumento"));
        digita(numero, digitato);
        if (!incollato.isEmpty()) {
            premi(Qt::Key_Tab, tastieraSu(numero)); // left: what was typed is the box's number
            incollaTesto(numero, incollato);
        }
        QCoreApplication::processEvents();
        QTEST(numero->text(), "resta");
        QCOMPARE(ambiente.dialoghi.testi(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        if (!messaggio.isEmpty())
            QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Ristampa documento"));
    }

    // A print that fails says why, and the window goes on printing.
    void stampaFallita()
    {
        AmbienteRistampaAnnullamento ambiente;
        ambiente.database.apriSeparata()->esegui(QStringLiteral("DROP TABLE Proforma_Dettagli"));
        frmRistampa f;
        f.show();
        scegli(&f, 2, QStringLiteral("1"));
        QCOMPARE(stampa(&f), QString());
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi.constFirst().icona, ui::Icona::Critica);
        QVERIFY2(ambiente.dialoghi.messaggi.constFirst().testo.contains(QLatin1String("Proforma_Dettagli")),
                 qPrintable(ambiente.dialoghi.messaggi.constFirst().testo));
        QVERIFY(f.isVisible());
        scegli(&f, 0, QStringLiteral("7"));
        QCOMPARE(stampa(&f), QStringLiteral("DOCUMENTO DI TRASPORTO|7"));
    }

    // Opened modally as the menu opens it, the window still lets the user work in the preview it
    // opens (here: a click reaches it), and is usable again once it closes.
    void anteprimaUsabileSopraLaFinestraModale()
    {
        AmbienteRistampaAnnullamento ambiente;
        QApplication::setActiveWindow(ambiente.principale.finestra);
        bool primaDelClic = true, dopoIlClic = false;
        bool finestraDiNuovoAttiva = false;
        bool anteprimaDavanti = false;
        ProssimaModale utente([&](QWidget *finestra) {
            // Whatever happens here, the window closes, so that the test never waits on it.
            const auto chiudi = qScopeGuard([finestra] { static_cast<QDialog *>(finestra)->reject(); });
            auto *f = qobject_cast<frmRistampa *>(finestra);
            if (!f)
                return;
            scegli(f, 0, QStringLiteral("7"));
            premi(f, QStringLiteral("cmdShow"));
            report::FinestraAnteprima *anteprima = anteprimaAperta();
            if (!anteprima)
                return;
            const auto chiudiAnteprima = qScopeGuard([anteprima] { anteprima->close(); });
            anteprimaDavanti = QTest::qWaitForWindowExposed(anteprima);
            // A click on the page box, through the window system, where a window blocked by a
            // modal one gets nothing: the box takes the focus.
            auto *pagina = anteprima->findChild<QSpinBox *>(QStringLiteral("spnPagina"));
            pagina->clearFocus();
            primaDelClic = anteprima->focusWidget() == pagina;
            clic(pagina);
            dopoIlClic = anteprima->focusWidget() == pagina;
            chiudiDalGestore(anteprima);
            finestraDiNuovoAttiva = QApplication::activeModalWidget() == f;
        });
        ui::apri(ui::fabbrica<frmRistampa>(), ui::ModoApertura::Modale, ambiente.principale.finestra);
        QVERIFY(utente.eseguita());
        QVERIFY(anteprimaDavanti);
        QVERIFY(!primaDelClic);
        QVERIFY(dopoIlClic);
        QVERIFY(finestraDiNuovoAttiva);
        QCOMPARE(ambiente.dialoghi.testi(), QStringList());
    }
};

QV_REGISTER_TEST(tst_frmRistampa);
#include "tst_frmRistampa.moc"
