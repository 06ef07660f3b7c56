#include "support/ComandiFinestra.h"
#include "support/ProssimaModale.h"
#include "support/DatabaseDiProva.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "core/data/clsTabellaCodiciIVA.h"
#include "articles/frmAggiornamentoListino.h"
#include "articles/frmCodiciIva.h"
#include "articles/frmInformazioniDitta.h"
#include "articles/frmInserimentoCodiceIva.h"
#include "articles/frmModalitaPagamento.h"
#include "articles/modRicercaArticolo.h"
#include "core/data/modMain.h"
#include "platform/ui/GrigliaDati.h"

#include <QLineEdit>
#include <QTest>

using namespace testsupport;

namespace {
// Enough payment modes for the grid to need its vertical scroll bar, banks with credit lines in
// the millions and hundreds of millions, articles with 13-digit bar codes, and a VAT code whose
// description in capitals is wider than its column's own width.
const QString Righe = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12) "
    "INSERT INTO ModalitaPagamento (ModalitaPagamento, \"GG-1\", \"GG-2\", \"GG-3\", \"DF-FM\") "
    "SELECT 'RI.BA. 30/60/90 GG D.F.F.M. ' || i, 30, 60, 90, 'FM' FROM n;"
    "INSERT INTO BancheDitta (Banca, Fido, Utilizzato) VALUES "
    "('Banca Popolare dell''Emilia Romagna', 12500000000, 0), ('Credito Cooperativo di Bologna', 1000000000, 0),"
    "('Banca Nazionale', 2500000000000, 0);"
    "INSERT INTO Articoli (CodiceMagazzino, CodiceBarreFornitore, CodiceFornitore, DescrizionePrincipale, IDCodiceIva) VALUES "
    "('A1', '8001234567890', 'F-100', 'Vite', 1), ('A2', '8009876543210', 'F-200', 'Dado', 1);"
    "INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('N', 0, 'OPERAZIONI NON SOGGETTE ART.7');");
} // namespace

// The windows whose size is fixed, or whose lists have widths of their own, show every caption,
// heading and typed text whole.
class tst_TestiInteriArticoli : public QObject
{
    Q_OBJECT

    std::unique_ptr<DatabaseDiProva> m_database;

private slots:
    void init()
    {
        azzeraImpostazioni();
        m_database = std::make_unique<DatabaseDiProva>(Righe);
        m_database->apriComeConnessioneProgramma();
        contesto().tabellaIva = std::make_unique<clsTabellaCodiciIVA>();
    }
    void cleanup()
    {
        contesto().tabellaIva.reset();
        modMain::ChiudiConnessione();
        m_database.reset();
    }

    void finestre_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::newRow("aggiornamento listino") << QStringLiteral("frmAggiornamentoListino");
        QTest::newRow("modalita pagamento") << QStringLiteral("frmModalitaPagamento");
        QTest::newRow("dati azienda") << QStringLiteral("frmInformazioniDitta");
        QTest::newRow("codici IVA") << QStringLiteral("frmCodiciIva");
    }
    void finestre()
    {
        QFETCH(QString, finestra);
        std::unique_ptr<QWidget> aperta;
        if (finestra == QLatin1String("frmAggiornamentoListino"))
            aperta = std::make_unique<frmAggiornamentoListino>();
        else if (finestra == QLatin1String("frmModalitaPagamento"))
            aperta = std::make_unique<frmModalitaPagamento>();
        else if (finestra == QLatin1String("frmCodiciIva"))
            aperta = std::make_unique<frmCodiciIva>();
        else
            aperta = std::make_unique<frmInformazioniDitta>();
        aperta->show();
        QVERIFY(QTest::qWaitForWindowExposed(aperta.get()));
        QCOMPARE(testiTagliati(aperta.get()).join(QStringLiteral(" | ")), QString());
        if (auto *griglia = aperta->findChild<ui::GrigliaDati *>())
            QVERIFY(!colonneOltreLaVista(griglia));
    }

    // The article pick list shows a 13-digit bar code whole.
    void elencoArticoli()
    {
        QStringList tagliati{QStringLiteral("not shown")};
        ProssimaModale elenco([&](QWidget *finestra) {
            tagliati = testiTagliati(finestra);
            chiudiDalGestore(finestra);
        });
        modRicercaArticolo::RicercaArticolo(QString(), 0);
        QVERIFY(elenco.eseguita());
        QCOMPARE(tagliati.join(QStringLiteral(" | ")), QString());
    }

    // The description box of the VAT code dialog holds a description of its full 30 characters.
    void descrizioneCodiceIva()
    {
        frmCodiciIva elenco;
        frmInserimentoCodiceIva dialogo(elenco);
        auto *descrizione = dialogo.findChild<QLineEdit *>(QStringLiteral("txtDescrizione"));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        digita(descrizione, QStringLiteral("Esente art. 10 n.18 DPR 633/72"));
        QCOMPARE(descrizione->text().size(), 30);
        QCOMPARE(testiTagliati(&dialogo).join(QStringLiteral(" | ")), QString());
    }
};

QV_REGISTER_TEST(tst_TestiInteriArticoli);
#include "tst_TestiInteriArticoli.moc"
