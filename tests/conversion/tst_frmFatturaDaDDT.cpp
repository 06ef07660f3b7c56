#include "support/AlberoAiNomi.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/NomiLunghi.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"
#include "support/StanzaAllaDescrizione.h"
#include "support/TestiTagliati.h"

#include "AmbienteConversione.h"
#include "app/PreparaApplicazione.h"
#include "archive/frmModificaFattura.h"
#include "conversion/frmFatturaDaDDT.h"
#include "core/data/modMain.h"
#include "documents/data/TestoData.h"
#include "documents/frmSelezioneDocumento.h"
#include "platform/db/Connection.h"
#include "platform/ui/AperturaFinestre.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace testsupport;
using testconversione::AmbienteConversione;
using testconversione::righeElenco;

namespace {

// NERI ANNA (4) and her forty delivery notes of December 2005, register 1, each invoiced on the 31st:
// more than the list shows at once.
const QString NoteFatturate = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (4, 'NERI ANNA', 'C');"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento, Tipo,"
    " CausaleTrasporto, EmessaFattura, NumeroFattura, DataFattura) "
    "SELECT 100 + i, 100 + i, 2005, 1, 4, '2005-12-01', 'V', 'VENDITA', 'S', 1000 + i, '2005-12-31' FROM n;");

class AmbienteFatturaDaDDT : public AmbienteConversione
{
public:
    explicit AmbienteFatturaDaDDT(const QString &righe = {}) : AmbienteConversione(righe)
    {
        QApplication::setActiveWindow(principale.finestra);
        finestra = new frmFatturaDaDDT(principale.finestra);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        attendi();
        albero = controllo<QTreeView>(finestra, QStringLiteral("tvwClienti"));
        elenco = controllo<QTreeView>(finestra, QStringLiteral("lvwBolleCliente"));
        emetti = controllo<QPushButton>(finestra, QStringLiteral("cmdShow"));
    }
    ~AmbienteFatturaDaDDT()
    {
        if (finestra)
            finestra->close();
        attendi();
    }

    QModelIndex nodo(const QString &testo, const QModelIndex &sotto) const
    {
        const QAbstractItemModel *m = albero->model();
        for (int r = 0; r < m->rowCount(sotto); ++r)
            if (m->index(r, 0, sotto).data().toString() == testo)
                return m->index(r, 0, sotto);
        return {};
    }
    QModelIndex radice() const { return albero->model()->index(0, 0); }
    QModelIndex cliente(const QString &nome) const { return nodo(nome, radice()); }

    void clic(const QModelIndex &n)
    {
        QVERIFY(n.isValid());
        if (n.parent().isValid())
            albero->expand(n.parent());
        albero->scrollTo(n);
        testsupport::clic(albero->viewport(), albero->visualRect(n).center());
    }

    // The user's tick: the row made current, then the space bar on its check box.
    void spunta(int riga)
    {
        elenco->setCurrentIndex(elenco->model()->index(riga, 0));
        premi(Qt::Key_Space, tastieraSu(elenco));
    }
    QList<int> spuntate() const
    {
        QList<int> righe;
        for (int r = 0; r < elenco->model()->rowCount(); ++r)
            if (elenco->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                righe << r;
        return righe;
    }
    QStringList colori() const
    {
        QStringList c;
        for (int r = 0; r < elenco->model()->rowCount(); ++r)
            c << elenco->model()->index(r, 3).data(Qt::ForegroundRole).value<QColor>().name();
        return c;
    }
    // A command of the list's pop-up menu, opened by the right button below the rows.
    void comando(const char *nome)
    {
        auto *azione = finestra->findChild<QAction *>(QString::fromLatin1(nome));
        QVERIFY2(azione, nome);
        QWidget *sotto = elenco->viewport();
        testsupport::clic(sotto, QPoint(5, sotto->height() - 5), {}, Qt::RightButton);
        clicNelMenu(azione);
    }
    QString etichetta() const { return controllo<QLabel>(finestra, QStringLiteral("lblCliente"))->text(); }

    QPointer<frmFatturaDaDDT> finestra;
    QTreeView *albero = nullptr;
    QTreeView *elenco = nullptr;
    QPushButton *emetti = nullptr;
};

const QString Rosso = QStringLiteral("#ff0000");
const QString Nero = QStringLiteral("#000000");

} // namespace

class tst_frmFatturaDaDDT : public QObject
{
    Q_OBJECT

private slots:
    // The tree lists every customer but the placeholder; a customer's click lists its notes of the
    // year and register, red where they may be invoiced, and makes its twelve months once, bold
    // where it has notes.
    void alberoEElenco()
    {
        AmbienteFatturaDaDDT a;
        QCOMPARE(a.finestra->windowTitle(), QStringLiteral("Emissione fattura da documento precedente"));
        QVERIFY(!a.emetti->isEnabled());
        QCOMPARE(a.emetti->text(), QStringLiteral("Emetti fattura"));
        QCOMPARE(a.etichetta(), QString());
        QCOMPARE(a.radice().data().toString(), QStringLiteral("Clienti"));
        QStringList clienti;
        for (int r = 0; r < a.albero->model()->rowCount(a.radice()); ++r)
            clienti << a.albero->model()->index(r, 0, a.radice()).data().toString();
        QCOMPARE(clienti, (QStringList{QStringLiteral("BIANCHI SPA"), QStringLiteral("ROSSI MARIO"),
                                       QStringLiteral("VERDI LUCA")}));
        QStringList intestazioni;
        for (int c = 0; c < a.elenco->model()->columnCount(); ++c)
            intestazioni << a.elenco->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(intestazioni, (QStringList{QString(), QStringLiteral("Numero"), QStringLiteral("Data"),
                                            QStringLiteral("Causale"), QStringLiteral("Emessa Fattura"),
                                            QStringLiteral("DataFattura")}));

        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        QCOMPARE(a.etichetta(), QStringLiteral("Cliente: ROSSI MARIO - Mese: TUTTI"));
        QCOMPARE(righeElenco(a.elenco, {1, 2, 3, 4, 5}),
                 (QStringList{QStringLiteral("1|01/03/2005|VENDITA|-|-"), QStringLiteral("2|15/03/2005|VENDITA|-|-"),
                              QStringLiteral("3|02/04/2005|RESO|-|-"), QStringLiteral("4|03/04/2005|VENDITA|7|30/04/2005"),
                              QStringLiteral("5|10/05/2005|VISIONE|-|")}));
        QCOMPARE(a.colori(), (QStringList{Rosso, Rosso, Nero, Nero, Rosso}));
        QCOMPARE(a.elenco->model()->index(3, 0).data(Qt::UserRole).toString(), QStringLiteral("sx13"));
        QCOMPARE(a.elenco->model()->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("nx10"));
        const QModelIndex rossi = a.cliente(QStringLiteral("ROSSI MARIO"));
        QCOMPARE(a.albero->model()->rowCount(rossi), 12);
        QStringList grassetto;
        for (int r = 0; r < 12; ++r)
            if (a.albero->model()->index(r, 0, rossi).data(Qt::FontRole).value<QFont>().bold())
                grassetto << a.albero->model()->index(r, 0, rossi).data().toString();
        QCOMPARE(grassetto, (QStringList{QStringLiteral("Marzo"), QStringLiteral("Aprile"), QStringLiteral("Maggio")}));

        // The root changes neither the label nor the list; a customer without notes: empty list,
        // twelve months, none bold.
        a.spunta(0);
        a.clic(a.radice());
        QCOMPARE(a.etichetta(), QStringLiteral("Cliente: ROSSI MARIO - Mese: TUTTI"));
        QCOMPARE(a.spuntate(), QList<int>{0});
        a.clic(a.cliente(QStringLiteral("VERDI LUCA")));
        QCOMPARE(a.elenco->model()->rowCount(), 0);
        const QModelIndex verdi = a.cliente(QStringLiteral("VERDI LUCA"));
        QCOMPARE(a.albero->model()->rowCount(verdi), 12);
        for (int r = 0; r < 12; ++r)
            QVERIFY(!a.albero->model()->index(r, 0, verdi).data(Qt::FontRole).value<QFont>().bold());
        // A second click makes no second set of months.
        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        QCOMPARE(a.albero->model()->rowCount(a.cliente(QStringLiteral("ROSSI MARIO"))), 12);
    }

    // A trader's long names, nine beginning alike: the tree opens showing its names whole beside the
    // list, and it and the list share the room the window gains.
    void alberoAllaMisuraDeiNomi()
    {
        AmbienteFatturaDaDDT a(NomiLunghi);
        QCOMPARE(testiTagliati(a.finestra), QStringList());
        a.clic(a.cliente(QStringLiteral("AGRITURISMO IL GIRASOLE DI BORTOLUZZI FRANCESCO")));
        QCOMPARE(a.elenco->model()->rowCount(), 1);
        QCOMPARE(testiTagliati(a.finestra), QStringList());
        const int alberoPrima = a.albero->width(), elencoPrima = a.elenco->width();
        a.finestra->resize(a.finestra->size() + QSize(400, 300));
        QTRY_VERIFY(a.albero->width() > alberoPrima);
        QVERIFY(a.elenco->width() > elencoPrima);
        QCOMPARE(a.elenco->header()->length(), a.elenco->viewport()->width());
        QCOMPARE(testiTagliati(a.finestra), QStringList());
    }

    // The tree opens as wide as its longest name, even one far below the names in sight, within half
    // the room the windows open in.
    void alberoAlNomePiuLungo_data() { righeAlberoAiNomi(); }
    void alberoAlNomePiuLungo()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, fornitore);
        QFETCH(bool, oltreMeta);
        AmbienteFatturaDaDDT a(NomiInFondo(cliente, fornitore));
        QCOMPARE(erroriAlberoAiNomi(a.finestra, a.albero, a.elenco, a.principale.area, oltreMeta), QString());
    }

    // More delivery notes than the list shows, each invoiced: once the vertical scroll bar takes its
    // room, every column, the invoice's date too, still shows whole within the list.
    void colonneConLaBarraVerticale()
    {
        AmbienteFatturaDaDDT a(NoteFatturate);
        a.clic(a.cliente(QStringLiteral("NERI ANNA")));
        QCOMPARE(a.elenco->model()->rowCount(), 40);
        QTRY_VERIFY(a.elenco->verticalScrollBar()->isVisible());
        QVERIFY(!colonneOltreLaVista(a.elenco));
        QCOMPARE(testiTagliati(a.finestra), QStringList());
    }

    // A causale longer than its column once the vertical scroll bar takes its room: the other
    // columns give it the room they hold beyond their headings and texts before it is cut.
    void causaleLungaConLaBarraVerticale()
    {
        AmbienteFatturaDaDDT a(QString(NoteFatturate).replace(QStringLiteral("'VENDITA'"),
                                                             QStringLiteral("'SOSTITUZIONE GARANZIA'")));
        a.clic(a.cliente(QStringLiteral("NERI ANNA")));
        QTRY_VERIFY(a.elenco->verticalScrollBar()->isVisible());
        QCOMPARE(stanzaTenutaDalleAltreColonne(a.elenco, 3), QString());
        QVERIFY(!colonneOltreLaVista(a.elenco));
    }

    // Ticks: black rows cannot be ticked, the button follows the ticks, the pop-up commands tick
    // and untick the red rows, and any rebuild of the list drops the ticks.
    void spunteEComandi()
    {
        AmbienteFatturaDaDDT a;
        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        a.spunta(2);
        QCOMPARE(a.spuntate(), QList<int>{});
        QVERIFY(!a.emetti->isEnabled());
        a.spunta(1);
        QCOMPARE(a.spuntate(), QList<int>{1});
        QVERIFY(a.emetti->isEnabled());
        a.spunta(1);
        QVERIFY(!a.emetti->isEnabled());
        a.comando("mnuSeleziona");
        QCOMPARE(a.spuntate(), (QList<int>{0, 1, 4}));
        QVERIFY(a.emetti->isEnabled());
        a.comando("mnuDeseleziona");
        QCOMPARE(a.spuntate(), QList<int>{});
        QVERIFY(!a.emetti->isEnabled());

        // A month: its notes only, the ticks gone.
        a.spunta(0);
        a.clic(a.nodo(QStringLiteral("Marzo"), a.cliente(QStringLiteral("ROSSI MARIO"))));
        QCOMPARE(a.etichetta(), QStringLiteral("Cliente: ROSSI MARIO - Mese: MARZO"));
        QCOMPARE(righeElenco(a.elenco, {1}), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(a.spuntate(), QList<int>{});
        QVERIFY(!a.emetti->isEnabled());
        // Another register reloads the month selected; the months keep their first bold state.
        controllo<QComboBox>(a.finestra, QStringLiteral("cmbRegistro"))->setCurrentIndex(1);
        QCOMPARE(righeElenco(a.elenco, {1, 2}), QStringList{QStringLiteral("6|20/03/2005")});
        a.clic(a.nodo(QStringLiteral("Maggio"), a.cliente(QStringLiteral("ROSSI MARIO"))));
        QCOMPARE(a.elenco->model()->rowCount(), 0);
        QVERIFY(a.nodo(QStringLiteral("Maggio"), a.cliente(QStringLiteral("ROSSI MARIO"))).data(Qt::FontRole).value<QFont>().bold());

        // With only black rows "Seleziona Tutti" ticks nothing.
        controllo<QComboBox>(a.finestra, QStringLiteral("cmbRegistro"))->setCurrentIndex(0);
        a.clic(a.nodo(QStringLiteral("Aprile"), a.cliente(QStringLiteral("ROSSI MARIO"))));
        a.comando("mnuSeleziona");
        QCOMPARE(a.spuntate(), QList<int>{});
        QVERIFY(!a.emetti->isEnabled());
    }

    // "Emetti fattura" and No: the question, then the list rebuilt with the notes invoiced.
    void emissioneRispostaNo()
    {
        AmbienteFatturaDaDDT a;
        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        a.comando("mnuSeleziona");
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(a.finestra, QStringLiteral("cmdShow"));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &domanda = a.dialoghi.messaggi.first();
        QCOMPARE(domanda.testo, QStringLiteral(" E' stata emessa la fattura n. 10\nVisualizzare la fattura per "
                                               "l'eventuale modifica dei prezzi?"));
        QCOMPARE(domanda.titolo, QStringLiteral("Gestione Fattura"));
        QCOMPARE(domanda.icona, ui::Icona::Domanda);
        QCOMPARE(domanda.pulsanti, ui::Pulsanti::SiNo);
        QVERIFY(a.finestra && a.finestra->isVisible());
        const QString oggi = documenti::TestoData(QDate::currentDate());
        QCOMPARE(righeElenco(a.elenco, {1, 4, 5}),
                 (QStringList{QStringLiteral("1|10|") + oggi, QStringLiteral("2|10|") + oggi,
                              QStringLiteral("3|-|-"), QStringLiteral("4|7|30/04/2005"),
                              QStringLiteral("5|10|") + oggi}));
        QCOMPARE(a.colori(), (QStringList{Nero, Nero, Nero, Nero, Nero}));
        QVERIFY(!a.emetti->isEnabled());
        QCOMPARE(a.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture WHERE NumeroDocumento = 10 AND "
                                                  "TipoDocumento = 1 AND DataDocumento = '") +
                                   QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("'")),
                 QStringLiteral("1"));
    }

    // Yes: the window goes and the invoice editor shows the new invoice with its notes.
    void emissioneRispostaSi()
    {
        AmbienteFatturaDaDDT a;
        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        a.spunta(1);
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(a.finestra, QStringLiteral("cmdShow"));
        AmbienteFinestre::attendi();
        QVERIFY(!a.finestra || !a.finestra->isVisible());
        auto *editor = a.aperta<frmModificaFattura>();
        QVERIFY(editor);
        QVERIFY(editor->DocumentoCaricato());
        QCOMPARE(editor->NumeroDocumento(), 10);
        QCOMPARE(editor->TipoModifica(), 1);
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
    }

    // A failing write: the box, nothing stored, the ticks and the button kept; once the fault is
    // gone the same window emits the invoice.
    void erroreMantieneLeSpunte()
    {
        AmbienteFatturaDaDDT a(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Scadenzario BEGIN SELECT "
                                          "RAISE(ABORT, 'disco pieno'); END;"));
        a.clic(a.cliente(QStringLiteral("ROSSI MARIO")));
        a.comando("mnuSeleziona");
        premi(a.finestra, QStringLiteral("cmdShow"));
        QCOMPARE(a.dialoghi.messaggi.size(), 1);
        const QString testo = a.dialoghi.messaggi.first().testo;
        QVERIFY2(testo.startsWith(QStringLiteral("Si e' verificato il seguente errore: \n")) &&
                     testo.endsWith(QStringLiteral(" - disco pieno\nRoutine: EmettiFatturaDaDDT\nModulo: frmFatturaDaDDT")),
                 qPrintable(testo));
        QCOMPARE(a.spuntate(), (QList<int>{0, 1, 4}));
        QVERIFY(a.emetti->isEnabled());
        QCOMPARE(a.database.valore(QStringLiteral("SELECT COUNT(*) FROM Fatture")), QStringLiteral("4"));

        modMain::ConnessioneDB().eseguiScript(QStringLiteral("DROP TRIGGER guasto"));
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(a.finestra, QStringLiteral("cmdShow"));
        QCOMPARE(a.database.valore(QStringLiteral("SELECT COUNT(*) FROM Scadenzario")), QStringLiteral("3"));
    }

    // The chooser offers the deferred invoice once the program has plugged its window in, and
    // opens it modally over itself, which stays open behind.
    void dallaSceltaDelDocumento()
    {
        AmbienteConversione ambiente;
        std::unique_ptr<QTranslator> traduzione(PreparaApplicazione());
        QApplication::setActiveWindow(ambiente.principale.finestra);
        auto *scelta = ui::apri<frmSelezioneDocumento>(ui::ModoApertura::Figlia, ambiente.principale.finestra);
        AmbienteFinestre::attendi();
        auto *opzione = controllo<QRadioButton>(scelta, QStringLiteral("optTipoDocumento_1"));
        QVERIFY(opzione->isEnabled());
        clicSulSegno(opzione);
        QString titolo;
        ProssimaModale finestra([&titolo](QWidget *modale) {
            titolo = modale->windowTitle();
            premi(modale, QStringLiteral("cmdClose"));
        });
        premi(scelta, QStringLiteral("cmdAzioni_1"));
        QVERIFY(finestra.eseguita());
        QCOMPARE(titolo, QStringLiteral("Emissione fattura da documento precedente"));
        QVERIFY(ambiente.aperta<frmSelezioneDocumento>());
        for (int o : {frmSelezioneDocumento::OpzioneFatturaDaDDT, frmSelezioneDocumento::OpzioneFatturaDaProforma,
                      frmSelezioneDocumento::OpzioneDDTDaProforma})
            frmSelezioneDocumento::ImpostaConversione(o, {});
    }
};

QV_REGISTER_TEST(tst_frmFatturaDaDDT);
#include "tst_frmFatturaDaDDT.moc"
