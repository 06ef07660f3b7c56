#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/RigaInModificaAttesa.h"
#include "support/TestRegistry.h"
#include "support/StanzaAllaDescrizione.h"
#include "support/TestiTagliati.h"

#include "AmbienteMagazzino.h"
#include "archive/ModelloAlberoClienti.h"
#include "warehouse/PannelloCarico.h"
#include "warehouse/data/CaricoMagazzino.h"
#include "warehouse/frmModificaMovimentiMagazzino.h"
#include "warehouse/frmVisualizzaMovimentiMagazzino.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace testsupport;
using testmagazzino::AmbienteMagazzino;

namespace {

// Load 3 (number 12, supplier 10): VITE10 10 at 2,50 and DADO 4 at 0,90 less 10 %; load 4, VITE10 10
// at 2,50 from supplier 11 in March, typed as number 12 too and stored as 13.
void registraCarichi()
{
    magazzino::CaricoDaRegistrare c;
    c.numero = QStringLiteral("12");
    c.dataDocumento = QStringLiteral("05/01/2005");
    c.dataOperazione = QStringLiteral("10/01/2005");
    c.idFornitore = 10;
    c.righe = {testmagazzino::rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1, QStringLiteral("Vite"), 10000, 250),
               testmagazzino::rigaCarico(QStringLiteral("r2"), QStringLiteral("DADO"), 3, QStringLiteral("Dado"), 4000, 90,
                                         testmagazzino::sconti(10, 0, 0))};
    QVERIFY(magazzino::RegistraCarico(c));
    c.idFornitore = 11;
    c.dataDocumento = QStringLiteral("02/03/2005");
    c.righe.resize(1);
    // Number 12 is taken: the question's first answer, Yes, stores it as 13.
    QVERIFY(magazzino::RegistraCarico(c));
}

// Load 3 (number 12, supplier 10) with the lines given.
void registraCaricoCon(const std::vector<magazzino::RigaMagazzino> &righe)
{
    magazzino::CaricoDaRegistrare c;
    c.numero = QStringLiteral("12");
    c.dataDocumento = QStringLiteral("05/01/2005");
    c.dataOperazione = QStringLiteral("10/01/2005");
    c.idFornitore = 10;
    c.righe = righe;
    QVERIFY(magazzino::RegistraCarico(c));
}

QString testoRiga(const QTreeView *vista, int riga)
{
    const QAbstractItemModel *m = vista->model();
    QStringList celle;
    for (int c = 0; c < m->columnCount(); ++c)
        celle << m->index(riga, c).data().toString();
    return celle.join(QLatin1Char('|'));
}

QTreeView *vista(const QWidget *f, const QString &nome)
{
    return controllo<QTreeView>(f, nome);
}

} // namespace

class tst_frmModificaMovimentiMagazzino : public QObject
{
    Q_OBJECT

private slots:
    // Open, view, edit a line and add one, save: the stored rows and the stock follow; the window
    // shows the saved load again.
    void modificaESalvataggio()
    {
        AmbienteMagazzino a;
        registraCarichi();
        a.dialoghi.messaggi.clear();
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(3, a.principale.finestra);
        QVERIFY(f);
        QApplication::setActiveWindow(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Carico articoli magazzino documento nr. 12"));
        QCOMPARE(casella(f, QStringLiteral("txtFornitore"))->text(), QStringLiteral("ROSSI FORNITURE"));
        QCOMPARE(casella(f, QStringLiteral("txtDataOperazione"))->text(), QStringLiteral("10/01/2005"));
        QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 1), QStringLiteral("DADO|Dado|4|0,81|10|0|0|3,24|S"));
        QVERIFY(!controllo<QGroupBox>(f, QStringLiteral("fraDettagli"))->isEnabled());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("Chiudi"));

        // "&Modifica" takes the last line into modification, its own price before the discount.
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->text(), QStringLiteral("&Aggiorna"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("0,90"));
        QCOMPARE(casella(f, QStringLiteral("txtPrezzoScontato"))->text(), QStringLiteral("0,81"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("6"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 1), QStringLiteral("DADO|Dado|6|0,81|10|0|0|4,86|S"));
        // A new line: "N" until saved, with the discount in force since the last line (10 %).
        scrivi(f, QStringLiteral("txtCodiceArticolo"), QStringLiteral("VITE10"));
        scrivi(f, QStringLiteral("txtDescrizione"), QStringLiteral("Vite"));
        scrivi(f, QStringLiteral("txtQuantita"), QStringLiteral("2"));
        scrivi(f, QStringLiteral("txtPrezzo"), QStringLiteral("3"));
        premi(f, QStringLiteral("cmdDettagli_0"));
        QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 2).section(QLatin1Char('|'), 0, 0), QStringLiteral("VITE10"));
        QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 2).section(QLatin1Char('|'), 8), QStringLiteral("N"));
        QVERIFY(a.dialoghi.messaggi.isEmpty());

        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"Modifica effettuata correttamente "});
        QCOMPARE(f->windowTitle(), QStringLiteral("Movimento n. 12 - Modalita' modifica"));
        QCOMPARE(a.database.righe(QStringLiteral("SELECT CodiceArticolo, Quantita, PrezzoUnitario, TotaleRiga, Aggiornato "
                                                 "FROM MovimentiMagazzino_Dettagli WHERE IDMovimenti = 3 ORDER BY IDRiga")),
                 (QStringList{"VITE10|10.0|25000|250000|S", "DADO|6.0|8100|48600|S", "VITE10|2.0|27000|54000|S"}));
        // VITE10: 10 + 2 at 2,70 (and the March load's 10 at 2,50): 22 for 55,40, average 2,5182;
        // DADO 6 for 4,86.
        QCOMPARE(a.database.righe(testmagazzino::StockArticoli).at(0),
                 QStringLiteral("VITE10|2005-01-10|27000|25182|22.0|22.0|554000"));
        QCOMPARE(a.database.righe(testmagazzino::StockArticoli).at(2),
                 QStringLiteral("DADO|2005-01-10|8100|8100|6.0|6.0|48600"));
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->isEnabled());
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->text(), QStringLiteral("&Aggiorna"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("&Chiudi"));
        QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 2).section(QLatin1Char('|'), 8), QStringLiteral("S"));
        f->close();
    }

    // A description longer than its column's own width: the columns take the whole list, a text cut
    // only where no room is left; the room the window gains goes to the description, which then shows
    // whole, every other column keeping its width.
    void descrizioneAllaStanzaRimasta()
    {
        AmbienteMagazzino a;
        registraCaricoCon({testmagazzino::rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1,
                                                     QStringLiteral("COLLA PER PIASTRELLE C1 25 KG PRESA RAPIDA GRIGIA"), 10000, 250),
                           testmagazzino::rigaCarico(QStringLiteral("r2"), QStringLiteral("DADO"), 3, QStringLiteral("Dado"), 4000, 90)});
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(3, a.principale.finestra);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(erroriStanzaAllaDescrizione(f, vista(f, QStringLiteral("lvwDettagli")), 1), QString());
        f->close();
    }

    // On a small screen's main window the other columns give the description the room they hold
    // beyond their headings and texts before a description is cut.
    void descrizioniSuSchermoPiccolo()
    {
        AmbienteMagazzino a;
        a.principale.finestra->resize(1366, 700);
        registraCaricoCon({testmagazzino::rigaCarico(QStringLiteral("r1"), QStringLiteral("VITE10"), 1,
                                                     QStringLiteral("SMALTO ALL'ACQUA GRIGIO SATINATO 0,75 LT"), 2000, 1250),
                           testmagazzino::rigaCarico(QStringLiteral("r2"), QStringLiteral("DADO"), 3,
                                                     QStringLiteral("CACCIAVITE A CROCE PH0 X 100 MANICO BIMATERIA"), 1000, 957),
                           testmagazzino::rigaCarico(QStringLiteral("r3"), QStringLiteral("D'ANGOLO"), 2,
                                                     QStringLiteral("ANGOLARE ZINCATO 40X40 FORATO CON VITI E TASSELLI"), 12000, 35)});
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(3, a.principale.finestra);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTreeView *righe = vista(f, QStringLiteral("lvwDettagli"));
        QCOMPARE(stanzaTenutaDalleAltreColonne(righe, 1), QString());
        QCOMPARE(testiTagliati(righe), QStringList());
        f->close();
    }

    // "&Aggiorna" with the line that "&Modifica" took into the fields changed there: asked whether to
    // apply it first (Yes applies it and saves, No saves without it, Cancel goes back to the window
    // as it was); the line as it was loaded is let go without a question.
    void rigaInModificaAlSalvataggio_data()
    {
        // DADO's stored quantity and its article's Carico.
        righeRigaInModifica(QStringLiteral("6"), QStringLiteral("6.0|6.0"), QStringLiteral("4.0|4.0"));
    }
    void rigaInModificaAlSalvataggio()
    {
        QFETCH(QString, quantita);
        QFETCH(int, risposta);
        QFETCH(bool, domanda);
        QFETCH(QString, memorizzata);
        AmbienteMagazzino a;
        registraCarichi();
        a.dialoghi.messaggi.clear();
        const QString sql = QStringLiteral("SELECT d.Quantita, a.Carico FROM MovimentiMagazzino_Dettagli d "
                                           "JOIN Articoli a ON a.CodiceMagazzino = d.CodiceArticolo "
                                           "WHERE d.CodiceArticolo = 'DADO'");
        const QStringList prima = a.database.righe(sql);
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(3, a.principale.finestra);
        QVERIFY(f);
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(casella(f, QStringLiteral("txtCodiceArticolo"))->text(), QStringLiteral("DADO"));
        if (!quantita.isEmpty())
            scrivi(f, QStringLiteral("txtQuantita"), quantita);
        a.dialoghi.rispondi(ui::Risposta(risposta));
        premi(f, QStringLiteral("cmdDocumento_0"));

        verificaMessaggiRigaInModifica(a.dialoghi, domanda, QStringLiteral("Gestione Movimenti Magazzino"),
                                       !memorizzata.isEmpty(), QStringLiteral("Modifica effettuata correttamente "));
        if (QTest::currentTestFailed())
            return;
        if (memorizzata.isEmpty()) {
            QCOMPARE(a.database.righe(sql), prima);
            QVERIFY(f->InModifica());
            QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDettagli_1"))->text(), QStringLiteral("Aggiorna"));
            QCOMPARE(casella(f, QStringLiteral("txtQuantita"))->text(), quantita);
        } else {
            QCOMPARE(a.database.righe(sql), QStringList{memorizzata});
            QVERIFY(!f->InModifica());
            QCOMPARE(testoRiga(vista(f, QStringLiteral("lvwDettagli")), 1).section(QLatin1Char('|'), 2, 2),
                     memorizzata.section(QLatin1Char('.'), 0, 0));
        }
        f->close();
    }

    // A load stored with lines whose totals together pass the range of an amount opens, its
    // totals left empty; once a line goes they show again.
    void caricoOltreIlLimite()
    {
        QString righe;
        for (int i = 0; i < 10; ++i)
            righe += QStringLiteral("(1, 1, 'VITE10', 'Vite', 9999999, 99999990000, 0, 0, 0, 999999800000010000, 'S'),");
        righe.chop(1);
        AmbienteMagazzino a(QStringLiteral("INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, "
                                           "CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, Sconto1, Sconto2, "
                                           "Sconto3, TotaleRiga, Aggiornato) VALUES ") +
                            righe + QLatin1Char(';'));
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(1, a.principale.finestra);
        QVERIFY(f);
        QVERIFY(a.dialoghi.messaggi.isEmpty());
        QCOMPARE(vista(f, QStringLiteral("lvwDettagli"))->model()->rowCount(), 10);
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("10"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(), QString());
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoImponibile"))->text(), QString());

        premi(f, QStringLiteral("cmdDocumento_0"));
        premi(f, QStringLiteral("cmdDettagli_2")); // "Annulla" of the line taken into modification
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDettagli_2"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"Vuoi eliminare la riga selezionata?"});
        QCOMPARE(casella(f, QStringLiteral("txtNumeroRighe"))->text(), QStringLiteral("9"));
        QCOMPARE(casella(f, QStringLiteral("txtTotaleImportoRigheDocumento"))->text(),
                 QStringLiteral("899.999.820.000.009,00"));
        f->close();
        QCOMPARE(a.dialoghi.messaggi.last().testo, QStringLiteral("Vuoi annullare la modifica?"));
    }

    // A stored price longer than the box's usual amounts comes into the line fields whole, and the
    // line taken into modification and applied unchanged is saved with the same price.
    void prezzoLungoIntero()
    {
        AmbienteMagazzino a(QStringLiteral(
            "INSERT INTO MovimentiMagazzino_Dettagli (IDMovimenti, IDArticolo, CodiceArticolo, Descrizione, Quantita, "
            "PrezzoUnitario, Sconto1, Sconto2, Sconto3, TotaleRiga, Aggiornato) "
            "VALUES (1, 1, 'VITE10', 'Vite', 2, 123456789100, 0, 0, 0, 246913578200, 'S');"));
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(1, a.principale.finestra);
        QVERIFY(f);
        premi(f, QStringLiteral("cmdDocumento_0")); // the last line into the fields
        QCOMPARE(casella(f, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("12.345.678,91"));
        premi(f, QStringLiteral("cmdDettagli_1"));
        premi(f, QStringLiteral("cmdDocumento_0"));
        QCOMPARE(a.dialoghi.testi().last(), QStringLiteral("Modifica effettuata correttamente "));
        QCOMPARE(a.database.righe(QStringLiteral("SELECT PrezzoUnitario FROM MovimentiMagazzino_Dettagli "
                                                 "WHERE IDMovimenti = 1 AND CodiceArticolo = 'VITE10' ORDER BY IDRiga")).last(),
                 QStringLiteral("123456789100"));
        f->close();
    }

    // "Annulla" asks; No keeps the edits, Yes shows the stored load again.
    void annullaModifica()
    {
        AmbienteMagazzino a;
        registraCarichi();
        a.dialoghi.messaggi.clear();
        frmModificaMovimentiMagazzino *f = ApriMovimentoEsistente(3, a.principale.finestra);
        QVERIFY(f);
        premi(f, QStringLiteral("cmdDocumento_0"));
        scrivi(f, QStringLiteral("txtNumeroDocumento"), QStringLiteral("99"));
        a.dialoghi.rispondi(ui::Risposta::No);
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"Vuoi annullare la modifica?"});
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Variazione Movimenti"));
        QCOMPARE(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), QStringLiteral("99"));
        a.dialoghi.rispondi(ui::Risposta::Si);
        premi(f, QStringLiteral("cmdDocumento_1"));
        QCOMPARE(casella(f, QStringLiteral("txtNumeroDocumento"))->text(), QStringLiteral("12"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_0"))->text(), QStringLiteral("&Modifica"));
        QCOMPARE(controllo<QPushButton>(f, QStringLiteral("cmdDocumento_1"))->text(), QStringLiteral("&Chiudi"));
        // Opening another load over edits asks first.
        premi(f, QStringLiteral("cmdDocumento_0"));
        a.dialoghi.rispondi(ui::Risposta::No);
        QCOMPARE(ApriMovimentoEsistente(4, a.principale.finestra), f);
        QCOMPARE(a.dialoghi.messaggi.last().testo, QStringLiteral("Vuoi annullare la modifica?"));
        QCOMPARE(f->IDMovimenti(), 3);
        a.dialoghi.rispondi(ui::Risposta::Si);
        QCOMPARE(ApriMovimentoEsistente(4, a.principale.finestra), f);
        QCOMPARE(f->IDMovimenti(), 4);
        QCOMPARE(casella(f, QStringLiteral("txtFornitore"))->text(), QStringLiteral("ROSATI SRL"));
        f->close();
    }

    // The browser: every load of the year; the suppliers' tree with bold months; "Visualizza" opens
    // the selected load by its identity, two loads with one number apart.
    void sfogliaCarichi()
    {
        AmbienteMagazzino a;
        registraCarichi();
        a.dialoghi.messaggi.clear();
        auto *b = new frmVisualizzaMovimentiMagazzino(a.principale.finestra);
        b->setAttribute(Qt::WA_DeleteOnClose);
        b->show();
        QCOMPARE(b->windowTitle(), QStringLiteral("Movimenti Magazzino Anno 2005"));
        QTreeView *tutti = vista(b, QStringLiteral("lvwDocumentiEx"));
        QCOMPARE(tutti->model()->rowCount(), 3);
        QCOMPARE(testoRiga(tutti, 0), QStringLiteral("7|02/01/2005|ROSSI FORNITURE"));
        QCOMPARE(testoRiga(tutti, 1), QStringLiteral("12|05/01/2005|ROSSI FORNITURE"));
        QCOMPARE(testoRiga(tutti, 2), QStringLiteral("13|02/03/2005|ROSATI SRL"));

        clicSulSegno(controllo<QRadioButton>(b, QStringLiteral("optTipoVisualizzazione_1")));
        premi(b, QStringLiteral("cmdShow"));
        QCOMPARE(a.dialoghi.testi(), QStringList{"Nessun documento selezionato!"});
        QCOMPARE(a.dialoghi.messaggi[0].titolo, QStringLiteral("Archivio documenti"));

        QTreeView *albero = vista(b, QStringLiteral("tvwClienti"));
        const QModelIndex radice = albero->model()->index(0, 0);
        QCOMPARE(radice.data().toString(), QStringLiteral("Fornitori"));
        QStringList fornitori;
        for (int i = 0; i < albero->model()->rowCount(radice); ++i)
            fornitori << albero->model()->index(i, 0, radice).data().toString();
        QCOMPARE(fornitori, (QStringList{"BIANCHI SPA", "ROSATI SRL", "ROSSI FORNITURE"}));
        const QModelIndex rossi = albero->model()->index(2, 0, radice);
        clicSullaRiga(albero, 0); // the root: nothing
        for (int i = 0; i < 3; ++i) // to the third supplier
            premi(Qt::Key_Down, tastieraSu(albero));
        QCOMPARE(albero->currentIndex(), rossi);
        // A node reached with the keys is read once they pause.
        QTRY_COMPARE(controllo<QLabel>(b, QStringLiteral("lblCliente"))->text(),
                     QStringLiteral("Fornitore: ROSSI FORNITURE - Mese: TUTTI"));
        QTreeView *perFornitore = vista(b, QStringLiteral("lvwDocumenti"));
        QCOMPARE(perFornitore->model()->rowCount(), 2);
        QCOMPARE(albero->model()->rowCount(rossi), 12);
        QVERIFY(albero->model()->index(0, 0, rossi).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!albero->model()->index(2, 0, rossi).data(Qt::FontRole).value<QFont>().bold());
        premi(Qt::Key_Right, tastieraSu(albero)); // its months opened
        premi(Qt::Key_Down, tastieraSu(albero));
        QCOMPARE(albero->currentIndex(), albero->model()->index(0, 0, rossi));
        // A node reached with the keys is read once they pause.
        QTRY_COMPARE(controllo<QLabel>(b, QStringLiteral("lblCliente"))->text(),
                     QStringLiteral("Fornitore: ROSSI FORNITURE - Mese: GENNAIO"));
        QCOMPARE(perFornitore->model()->rowCount(), 2);

        clicSulSegno(controllo<QRadioButton>(b, QStringLiteral("optTipoVisualizzazione_0")));
        clicSullaRiga(tutti, 2);
        QPointer<frmVisualizzaMovimentiMagazzino> browser = b;
        premi(b, QStringLiteral("cmdShow"));
        AmbienteMagazzino::attendi();
        QVERIFY(!browser);
        auto *editor = a.aperta<frmModificaMovimentiMagazzino>();
        QVERIFY(editor);
        QCOMPARE(editor->IDMovimenti(), 4);
        QCOMPARE(casella(editor, QStringLiteral("txtFornitore"))->text(), QStringLiteral("ROSATI SRL"));
        editor->close();
    }
};

QV_REGISTER_TEST(tst_frmModificaMovimentiMagazzino);
#include "tst_frmModificaMovimentiMagazzino.moc"
