#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/PressioneSenzaUscita.h"
#include "support/ScritturaGriglia.h"
#include "support/TestRegistry.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "articles/frmAggiornamentoListino.h"
#include "articles/frmCodiciIva.h"
#include "articles/frmModalitaPagamento.h"
#include "core/data/modMain.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"
#include "platform/ui/RegistroFinestre.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace testsupport;

namespace {
ui::Fabbrica fabbricaDi(const QString &finestra)
{
    if (finestra == QLatin1String("frmCodiciIva"))
        return ui::fabbrica<frmCodiciIva>();
    if (finestra == QLatin1String("frmAggiornamentoListino"))
        return ui::fabbrica<frmAggiornamentoListino>();
    return ui::fabbrica<frmModalitaPagamento>();
}
} // namespace

// The child windows with a fixed border and no control box, as they stand in the main window:
// their frame offers no button and no resize, their own button closes them, and a close that
// comes from the frame goes through the window's own checks.
class tst_CorniciFisse : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteFinestre> m_ambiente;
    QMdiArea *m_area = nullptr;

    QMdiSubWindow *apri(const QString &finestra)
    {
        QWidget *aperta = ui::apri(fabbricaDi(finestra), ui::ModoApertura::Figlia, m_ambiente->principale.finestra);
        AmbienteFinestre::attendi();
        return aperta ? qobject_cast<QMdiSubWindow *>(aperta->parentWidget()) : nullptr;
    }

private slots:
    void init()
    {
        m_ambiente = std::make_unique<AmbienteFinestre>();
        m_area = m_ambiente->principale.area;
        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
    }
    void cleanup()
    {
        m_ambiente.reset();
        contesto().tabellaIva.reset();
    }

    void corniceEChiusura_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("chiudi");
        QTest::newRow("codici IVA") << QStringLiteral("frmCodiciIva") << QStringLiteral("cmdAzioni_1");
        QTest::newRow("aggiornamento listino") << QStringLiteral("frmAggiornamentoListino") << QStringLiteral("cmdAzioni");
        QTest::newRow("modalita pagamento") << QStringLiteral("frmModalitaPagamento") << QStringLiteral("cmdAzioni_0");
    }
    void corniceEChiusura()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, chiudi);
        QMdiSubWindow *cornice = apri(finestra);
        QVERIFY(cornice);
        QVERIFY(cornice->isVisible());
        const Qt::WindowFlags bordi = cornice->windowFlags();
        QVERIFY(bordi.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(bordi.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType pulsante : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY2(!bordi.testFlag(pulsante), qPrintable(QString::number(pulsante, 16)));
        QCOMPARE(cornice->minimumSize(), cornice->maximumSize());

        premi(cornice->widget(), chiudi);
        AmbienteFinestre::attendi();
        QVERIFY(!ui::RegistroFinestre::istanza().aperta(*fabbricaDi(finestra).classe));
        QVERIFY(m_area->subWindowList().isEmpty());
        QCOMPARE(m_ambiente->dialoghi.testi(), QStringList());
    }

    // The frame closed from outside (the main window closing its children) keeps a row the database
    // refuses on screen, as "&Chiudi" does; once mended, the same close writes it and ends the window.
    void modalitaPagamentoChiusaDallaCornice()
    {
        modMain::ConnessioneDB().esegui(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON ModalitaPagamento WHEN NEW.\"GG-1\" > 365 "
                                                       "BEGIN SELECT RAISE(ABORT, 'troppi giorni'); END;"));
        const DialoghiScriptati &dialoghi = m_ambiente->dialoghi;
        QMdiSubWindow *cornice = apri(QStringLiteral("frmModalitaPagamento"));
        QVERIFY(cornice);
        auto *griglia = cornice->widget()->findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        ui::ModelloTabellaDati *modello = griglia->modello();
        int riga = 0;
        while (riga < modello->righeDati() && modello->chiave(riga) != std::optional<qint64>(1))
            ++riga;
        QVERIFY(riga < modello->righeDati());
        QVERIFY(scriviNellaCella(griglia, modello->index(riga, 1), QStringLiteral("400"), false));

        m_area->closeAllSubWindows();
        AmbienteFinestre::attendi();
        QCOMPARE(m_area->subWindowList().size(), 1);
        QVERIFY(cornice->isVisible());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("troppi giorni")));

        QVERIFY(scriviNellaCella(griglia, modello->index(riga, 1), QStringLiteral("90")));
        cornice->close(); // the main window closing it: the frame has no close button of its own
        AmbienteFinestre::attendi();
        QVERIFY(m_area->subWindowList().isEmpty());
        QCOMPARE(m_ambiente->database.valore(QStringLiteral("SELECT \"GG-1\" FROM ModalitaPagamento WHERE IDModalitaPagamento = 1")),
                 QStringLiteral("90"));
    }

    // A number the grid refuses still in its cell's editor, then "&Chiudi" pressed by its access key
    // or by an assistive tool: the message naming the column ends the action, and the window stays
    // whole, the number in the editor to be corrected; corrected, the button closes the window.
    void chiusuraConCellaRifiutata_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("access key") << int(Pressione::TastoDiAccesso);
        QTest::newRow("assistive press") << int(Pressione::Accessibilita);
    }
    void chiusuraConCellaRifiutata()
    {
        QFETCH(int, modo);
        QMdiSubWindow *cornice = apri(QStringLiteral("frmModalitaPagamento"));
        QVERIFY(cornice);
        QWidget *f = cornice->widget();
        auto *griglia = controllo<ui::GrigliaDati>(f, QStringLiteral("DataGrid1"));
        const QModelIndex giorni = griglia->model()->index(0, 1);
        const QString giorniMemorizzati = QStringLiteral(
            "SELECT group_concat(g, ' ') FROM (SELECT IFNULL(\"GG-1\", '-') AS g FROM ModalitaPagamento ORDER BY IDModalitaPagamento)");
        const QString memorizzati = m_ambiente->database.valore(giorniMemorizzati);
        QVERIFY(scriviNellaCella(griglia, giorni, QStringLiteral("-5"), false));
        auto *chiudi = controllo<QPushButton>(f, QStringLiteral("cmdAzioni_0"));
        QVERIFY(premiSenzaUscire(f, chiudi, Pressione(modo)));
        QTest::qWait(50); // a window closed would be gone by now
        QCOMPARE(m_ambiente->dialoghi.testi(),
                 QStringList{"La colonna GG-1 accetta un numero di giorni da 0 a 3652058: una rata non scade prima "
                             "della data da cui si contano i giorni."});
        QVERIFY(m_area->subWindowList().contains(cornice));
        QVERIFY(cornice->isVisible());
        QVERIFY(f->isVisible());
        auto *editore = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editore && griglia->isAncestorOf(editore));
        QCOMPARE(editore->text(), QStringLiteral("-5"));
        QCOMPARE(m_ambiente->database.valore(giorniMemorizzati), memorizzati);
        editore->setText(QStringLiteral("45"));
        QVERIFY(premiSenzaUscire(f, chiudi, Pressione(modo)));
        AmbienteFinestre::attendi();
        QVERIFY(!m_area->subWindowList().contains(cornice));
        QCOMPARE(m_ambiente->dialoghi.messaggi.size(), 1);
    }
};

QV_REGISTER_TEST(tst_CorniciFisse);
#include "tst_CorniciFisse.moc"
