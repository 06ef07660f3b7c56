#include "support/AlberoAiNomi.h"
#include "support/AmbienteFinestre.h"
#include "support/AnteprimaModaleChiusa.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/NomiLunghi.h"
#include "support/PausaDiTastiera.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "app/MenuPrincipale.h"
#include "app/PreparaApplicazione.h"
#include "archive/frmModificaDDT.h"
#include "archive/frmModificaFattura.h"
#include "archive/frmVisualizzaArchivioDocumenti.h"
#include "archive/data/ApriDocumento.h"
#include "core/data/ContestoProgramma.h"
#include "platform/report/FinestraAnteprima.h"
#include "platform/report/Report.h"
#include "platform/ui/AperturaFinestre.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <memory>

using namespace testsupport;

namespace {

// Working year 2005, registers 1 and 2. Rows are inserted out of number order, to show the lists
// order them by number.
// - invoices of register 1: 5 (ROSSI, March, RiferimentoBolla "s": not "S"), 1 (ROSSI, January),
//   2 (deferred, "S", BIANCHI); credit note 3 and debit note 4 (ROSSI); register 2: 1 (ROSSI, April);
//   2004: 9 (ROSSI);
// - delivery notes of register 1: 1 (ROSSI, invoiced by invoice 2), 2 (ROSSI, EmessaFattura NULL),
//   3 (BIANCHI, "N"), 4 (ROSSI, "s");
// - pro-forma 1 (BIANCHI).
// Each document has one line, so that it prints.
const QString Archivio = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI MARIO', 'C'), (2, 'BIANCHI SPA', 'C'),"
    " (3, 'VERDI LUCA', 'F'), (-1, 'NESSUN CLIENTE', NULL);"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, TipoDocumento, DataDocumento,"
    " RiferimentoBolla, TotaleDocumento, TotaleIvaEsclusa, ImportoTotaleIva) VALUES"
    " (1, 5, 2005, 1, 1, 2, '2005-03-05', 's', 1220000, 1000000, 220000),"
    " (2, 1, 2005, 1, 1, 2, '2005-01-15', 'N', 12345678, 10119408, 2226270),"
    " (3, 2, 2005, 1, 2, 1, '2005-01-20', 'S', 610000, 500000, 110000),"
    " (4, 3, 2005, 1, 1, 4, '2005-02-01', NULL, 122000, 100000, 22000),"
    " (5, 4, 2005, 1, 1, 5, '2005-03-10', NULL, 244000, 200000, 44000),"
    " (6, 1, 2005, 2, 1, 2, '2005-04-01', NULL, 366000, 300000, 66000),"
    " (7, 9, 2004, 1, 1, 2, '2004-12-30', NULL, 0, 0, 0);"
    "INSERT INTO Fatture_Dettagli (IDFattura, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, TotaleRiga, CodiceIva,"
    " AliquotaIva) SELECT IDFattura, 'VITE10', 'Vite zincata 10', 1, TotaleIvaEsclusa, TotaleIvaEsclusa, 'A', 22 FROM Fatture;"
    "INSERT INTO Bolle (IDBolla, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento, Tipo,"
    " CausaleTrasporto, EmessaFattura, NumeroFattura, DataFattura) VALUES"
    " (1, 1, 2005, 1, 1, '2005-03-01', 'V', 'VENDITA', 'S', 2, '2005-01-20'),"
    " (2, 2, 2005, 1, 1, '2005-03-02', 'R', 'RESO', NULL, 0, NULL),"
    " (3, 3, 2005, 1, 2, '2005-05-02', 'V', 'VENDITA', 'N', 0, NULL),"
    " (4, 4, 2005, 1, 1, '2005-03-03', 'V', 'VENDITA', 's', 0, NULL);"
    "INSERT INTO Bolle_Dettagli (IDBolla, CodiceArticolo, Descrizione, Quantita, CodiceIva, AliquotaIva)"
    " SELECT IDBolla, 'VITE10', 'Vite zincata 10', 1, 'A', 22 FROM Bolle;"
    "INSERT INTO Proforma (IDFattura, NumeroDocumento, AnnoDocumento, NumeroRegistro, IDCliente, DataDocumento,"
    " TotaleIvaEsclusa, ImportoTotaleIva) VALUES (1, 1, 2005, 1, 2, '2005-06-01', 300000, 66000);"
    "INSERT INTO Proforma_Dettagli (IDFattura, CodiceArticolo, Descrizione, Quantita, PrezzoUnitario, TotaleRiga,"
    " CodiceIva, AliquotaIva) VALUES (1, 'VITE10', 'Vite zincata 10', 1, 300000, 300000, 'A', 22);");

class AmbienteArchivio : public AmbienteFinestre
{
public:
    explicit AmbienteArchivio(const QString &righe = {}) : AmbienteFinestre(Archivio + righe)
    {
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
    }

    // The browser as the menu entry opens it.
    frmVisualizzaArchivioDocumenti *apri()
    {
        QApplication::setActiveWindow(principale.finestra);
        for (const MenuPrincipale::Voce &voce : MenuPrincipale::Voci())
            if (voce.nome == QLatin1String("mnuModificaDocumento"))
                ui::apri(voce.finestra, voce.modo, principale.finestra);
        attendi();
        return aperta<frmVisualizzaArchivioDocumenti>();
    }
};

QTreeView *vista(const QWidget *f, const char *nome)
{
    return controllo<QTreeView>(f, QString::fromLatin1(nome));
}

// Column `colonna` of every row ("" for the key, in Qt::UserRole).
QStringList colonna(const QTreeView *elenco, int colonna)
{
    QStringList testi;
    const QAbstractItemModel *m = elenco->model();
    for (int r = 0; r < m->rowCount(); ++r)
        testi << m->index(r, std::max(colonna, 0)).data(colonna < 0 ? Qt::UserRole : Qt::DisplayRole).toString();
    return testi;
}

QStringList riga(const QTreeView *elenco, int r)
{
    QStringList testi;
    for (int c = 0; c < elenco->model()->columnCount(); ++c)
        testi << elenco->model()->index(r, c).data().toString();
    return testi;
}

QStringList intestazioni(const QTreeView *elenco)
{
    QStringList testi;
    for (int c = 0; c < elenco->model()->columnCount(); ++c)
        testi << elenco->model()->headerData(c, Qt::Horizontal).toString();
    return testi;
}

void scegliArchivio(const QWidget *f, int indice)
{
    controllo<QComboBox>(f, QStringLiteral("cboTipoArchivio"))->setCurrentIndex(indice);
}

void scegliRegistro(const QWidget *f, int indice)
{
    controllo<QComboBox>(f, QStringLiteral("cmbRegistro"))->setCurrentIndex(indice);
}

void vistaPerCliente(const QWidget *f, bool perCliente)
{
    clicSulSegno(controllo<QRadioButton>(f, QStringLiteral("optTipoVisualizzazione_%1").arg(perCliente ? 1 : 0)));
}

QModelIndex nodo(const QTreeView *albero, const QString &testo, const QModelIndex &sotto)
{
    const QAbstractItemModel *m = albero->model();
    for (int r = 0; r < m->rowCount(sotto); ++r)
        if (m->index(r, 0, sotto).data().toString() == testo)
            return m->index(r, 0, sotto);
    return {};
}

QModelIndex radice(const QTreeView *albero)
{
    return albero->model()->index(0, 0);
}

void clicNodo(QTreeView *albero, const QModelIndex &n)
{
    QVERIFY(n.isValid());
    if (n.parent().isValid())
        albero->expand(n.parent()); // as the user opens a customer to reach its months
    albero->scrollTo(n);
    clic(albero->viewport(), albero->visualRect(n).center());
}

QString etichetta(const QWidget *f)
{
    return controllo<QLabel>(f, QStringLiteral("lblCliente"))->text();
}

// The month nodes under a customer: names, and which are bold.
QStringList mesi(const QTreeView *albero, const QModelIndex &cliente, bool soloGrassetto)
{
    QStringList nomi;
    const QAbstractItemModel *m = albero->model();
    for (int r = 0; r < m->rowCount(cliente); ++r) {
        const QModelIndex mese = m->index(r, 0, cliente);
        if (!soloGrassetto || mese.data(Qt::FontRole).value<QFont>().bold())
            nomi << mese.data().toString();
    }
    return nomi;
}

} // namespace

class tst_frmVisualizzaArchivioDocumenti : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (int tipo = 1; tipo <= 5; ++tipo)
            archivio::ImpostaApriDocumento(tipo, {});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<report::FinestraAnteprima *>(w))
                w->close();
    }

    // The menu entry opens the invoices of the first register and the working year, in number
    // order, in the view "Tutte"; opening it again brings the same window forward.
    void aperturaDalMenu()
    {
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Archivio Fatture Anno 2005"));
        QVERIFY(controllo<QRadioButton>(f, QStringLiteral("optTipoVisualizzazione_0"))->isChecked());
        QVERIFY(controllo<QGroupBox>(f, QStringLiteral("Frame1"))->isVisible());
        QVERIFY(!controllo<QGroupBox>(f, QStringLiteral("fraDocumenti"))->isVisible());
        QCOMPARE(controllo<QComboBox>(f, QStringLiteral("cmbRegistro"))->currentText(), QStringLiteral("(1) - Fatture"));

        QTreeView *tutte = vista(f, "lvwDocumentiEx");
        QCOMPARE(intestazioni(tutte), QStringList({"Numero", "Data", "Cliente", "Imponibile", "IVA"}));
        QCOMPARE(colonna(tutte, -1), QStringList({"nx2", "sx3", "nx1"}));
        QCOMPARE(riga(tutte, 0), QStringList({"1", "15/01/2005", "ROSSI MARIO", "1.011,94", "222,63"}));
        QCOMPARE(riga(tutte, 1), QStringList({"2", "20/01/2005", "BIANCHI SPA", "50,00", "11,00"}));
        QCOMPARE(riga(tutte, 2), QStringList({"5", "05/03/2005", "ROSSI MARIO", "100,00", "22,00"}));
        QVERIFY(Qt::Alignment(tutte->model()->index(0, 3).data(Qt::TextAlignmentRole).toInt()).testFlag(Qt::AlignRight));
        // No editor is plugged in: nothing to open in.
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdShow"))->isEnabled());

        scegliArchivio(f, 1);
        ambiente.apri();
        QCOMPARE(ambiente.aperta<frmVisualizzaArchivioDocumenti>(), f);
        QCOMPARE(f->tipoArchivio(), 1);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // Each kind shows its own documents in both registers; credit and debit notes are not
    // invoices, nor the other way round.
    void tipiERegistriCambianGliElenchi_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QStringList>("registro1");
        QTest::addColumn<QStringList>("registro2");
        QTest::addColumn<QStringList>("perCliente");
        QTest::newRow("invoices") << 0 << "Archivio Fatture Anno 2005" << QStringList{"1", "2", "5"} << QStringList{"1"}
                                  << QStringList{"Numero", "Data", "Imponibile", "IVA"};
        QTest::newRow("delivery notes") << 1 << "Archivio D.D.T. Anno 2005" << QStringList{"1", "2", "3", "4"} << QStringList{}
                                        << QStringList{"Numero", "Data", "Casuale", "Rif. Fattura"};
        QTest::newRow("pro-formas") << 2 << "Archivio Preventivi di Spesa Anno 2005" << QStringList{"1"} << QStringList{}
                                    << QStringList{"Numero", "Data", "Imponibile", "IVA"};
        QTest::newRow("credit notes") << 3 << "Archivio Note di Credito Anno 2005" << QStringList{"3"} << QStringList{}
                                      << QStringList{"Numero", "Data", "Imponibile", "IVA"};
        QTest::newRow("debit notes") << 4 << "Archivio Note di Debito Anno 2005" << QStringList{"4"} << QStringList{}
                                     << QStringList{"Numero", "Data", "Imponibile", "IVA"};
    }
    void tipiERegistriCambianGliElenchi()
    {
        QFETCH(int, indice);
        QFETCH(QString, titolo);
        QFETCH(QStringList, registro1);
        QFETCH(QStringList, registro2);
        QFETCH(QStringList, perCliente);
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliRegistro(f, 1);
        scegliArchivio(f, indice);
        QCOMPARE(f->windowTitle(), titolo);
        QCOMPARE(colonna(vista(f, "lvwDocumentiEx"), 0), registro2);
        scegliRegistro(f, 0);
        QCOMPARE(colonna(vista(f, "lvwDocumentiEx"), 0), registro1);
        QCOMPARE(intestazioni(vista(f, "lvwDocumenti")), perCliente);
        QCOMPARE(vista(f, "lvwDocumenti")->model()->rowCount(), 0);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A delivery note is invoiced only when EmessaFattura is exactly "S": its key starts with "s"
    // and the invoice is named, in full in "Tutte" and by number per customer.
    void bolleFatturateENo()
    {
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliArchivio(f, 1);
        QTreeView *tutte = vista(f, "lvwDocumentiEx");
        QCOMPARE(intestazioni(tutte), QStringList({"Numero", "Data", "Cliente", "Causale", "Rif. Fattura"}));
        QCOMPARE(colonna(tutte, -1), QStringList({"sx1", "nx2", "nx3", "nx4"}));
        QCOMPARE(riga(tutte, 0), QStringList({"1", "01/03/2005", "ROSSI MARIO", "VENDITA", "2 - 20/01/2005"}));
        QCOMPARE(riga(tutte, 1), QStringList({"2", "02/03/2005", "ROSSI MARIO", "RESO", " "}));

        vistaPerCliente(f, true);
        QTreeView *albero = vista(f, "tvwClienti");
        clicNodo(albero, nodo(albero, QStringLiteral("ROSSI MARIO"), radice(albero)));
        QTreeView *cliente = vista(f, "lvwDocumenti");
        QCOMPARE(colonna(cliente, -1), QStringList({"sx1", "nx2", "nx4"}));
        QCOMPARE(riga(cliente, 0), QStringList({"1", "01/03/2005", "VENDITA", "2"}));
        QCOMPARE(riga(cliente, 1), QStringList({"2", "02/03/2005", "RESO", "-"}));
    }

    // The first click on a customer makes its twelve months, bold where it has documents; a month
    // lists its own; a second click and a register change leave the months as they were; another
    // kind builds the tree again without months, keeping the label.
    void mesiDelCliente()
    {
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        vistaPerCliente(f, true);
        QVERIFY(!controllo<QGroupBox>(f, QStringLiteral("Frame1"))->isVisible());
        QVERIFY(controllo<QGroupBox>(f, QStringLiteral("fraDocumenti"))->isVisible());

        QTreeView *albero = vista(f, "tvwClienti");
        QTreeView *elenco = vista(f, "lvwDocumenti");
        QCOMPARE(radice(albero).data().toString(), QStringLiteral("Clienti"));
        QCOMPARE(radice(albero).data(Qt::UserRole).toString(), QStringLiteral("ROOT"));
        QVERIFY(albero->isExpanded(radice(albero)));
        QCOMPARE(mesi(albero, radice(albero), false),
                 QStringList({"BIANCHI SPA", "NESSUN CLIENTE", "ROSSI MARIO", "VERDI LUCA"})); // suppliers too
        const QModelIndex rossi = nodo(albero, QStringLiteral("ROSSI MARIO"), radice(albero));
        QCOMPARE(rossi.data(Qt::UserRole).toString(), QStringLiteral("c1"));
        QCOMPARE(rossi.data(Qt::ToolTipRole).toString(), QStringLiteral("ROSSI MARIO")); // cut names, whole on hover
        QCOMPARE(albero->model()->rowCount(rossi), 0);

        clicNodo(albero, rossi);
        QCOMPARE(etichetta(f), QStringLiteral("Cliente: ROSSI MARIO - Mese: TUTTI"));
        QCOMPARE(colonna(elenco, 0), QStringList({"1", "5"}));
        QCOMPARE(riga(elenco, 0), QStringList({"1", "15/01/2005", "1.011,94", "222,63"}));
        QCOMPARE(mesi(albero, rossi, false),
                 QStringList({"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                              "Settembre", "Ottobre", "Novembre", "Dicembre"}));
        QCOMPARE(mesi(albero, rossi, true), QStringList({"Gennaio", "Marzo"}));
        const QModelIndex marzo = nodo(albero, QStringLiteral("Marzo"), rossi);
        QCOMPARE(marzo.data(Qt::UserRole).toString(), QStringLiteral("m031"));

        clicNodo(albero, marzo);
        QCOMPARE(etichetta(f), QStringLiteral("Cliente: ROSSI MARIO - Mese: MARZO"));
        QCOMPARE(colonna(elenco, -1), QStringList({"nx1"}));
        clicNodo(albero, nodo(albero, QStringLiteral("Febbraio"), rossi));
        QCOMPARE(elenco->model()->rowCount(), 0); // the credit note of February is not an invoice

        clicNodo(albero, rossi);
        QCOMPARE(albero->model()->rowCount(rossi), 12);
        QCOMPARE(colonna(elenco, 0), QStringList({"1", "5"}));
        // Register 2: the customer's list follows it, the months keep their bold state.
        scegliRegistro(f, 1);
        QCOMPARE(colonna(elenco, -1), QStringList({"nx6"}));
        QCOMPARE(mesi(albero, rossi, true), QStringList({"Gennaio", "Marzo"}));
        QCOMPARE(colonna(vista(f, "lvwDocumentiEx"), 0), QStringList({"1"}));

        // A customer without documents: twelve months, none bold, an empty list.
        const QModelIndex verdi = nodo(albero, QStringLiteral("VERDI LUCA"), radice(albero));
        clicNodo(albero, verdi);
        QCOMPARE(elenco->model()->rowCount(), 0);
        QCOMPARE(albero->model()->rowCount(verdi), 12);
        QCOMPARE(mesi(albero, verdi, true), QStringList());

        scegliArchivio(f, 3);
        QCOMPARE(elenco->model()->rowCount(), 0);
        QCOMPARE(albero->model()->rowCount(nodo(albero, QStringLiteral("ROSSI MARIO"), radice(albero))), 0);
        QCOMPARE(etichetta(f), QStringLiteral("Cliente: VERDI LUCA - Mese: TUTTI"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // The root names no customer: the delivery notes keep the list, the other kinds empty it; the
    // label stays in both.
    void clicSullaRadice_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("righe");
        QTest::newRow("delivery notes keep the list") << 1 << 3;
        QTest::newRow("invoices empty it") << 0 << 0;
    }
    void clicSullaRadice()
    {
        QFETCH(int, indice);
        QFETCH(int, righe);
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliArchivio(f, indice);
        vistaPerCliente(f, true);
        QTreeView *albero = vista(f, "tvwClienti");
        clicNodo(albero, nodo(albero, QStringLiteral("ROSSI MARIO"), radice(albero)));
        QVERIFY(vista(f, "lvwDocumenti")->model()->rowCount() > 0);
        clicNodo(albero, radice(albero));
        QCOMPARE(vista(f, "lvwDocumenti")->model()->rowCount(), righe);
        QCOMPARE(etichetta(f), QStringLiteral("Cliente: ROSSI MARIO - Mese: TUTTI"));
    }

    // "Visualizza" (or a double click) hands the selected document to the editor plugged in for
    // the kind, from either view; an invoiced delivery note comes marked.
    void apreIlDocumentoNelSuoEditor()
    {
        QList<archivio::DocumentoDaAprire> aperti;
        for (int tipo : {1, 2})
            archivio::ImpostaApriDocumento(tipo, [&aperti](const archivio::DocumentoDaAprire &d) { aperti << d; });
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        QVERIFY(controllo<QPushButton>(f, QStringLiteral("cmdShow"))->isEnabled());

        clicSullaRiga(vista(f, "lvwDocumentiEx"), 1); // the deferred invoice 2
        premi(f, QStringLiteral("cmdShow"));
        QCOMPARE(aperti.size(), 1);
        QCOMPARE(aperti[0].tipo, 2);
        QCOMPARE(aperti[0].numero, 2);
        QCOMPARE(aperti[0].registro, 1);
        QCOMPARE(aperti[0].anno, 2005);
        QVERIFY(aperti[0].flagS);

        scegliArchivio(f, 3); // credit notes: nothing plugged in
        QVERIFY(!controllo<QPushButton>(f, QStringLiteral("cmdShow"))->isEnabled());

        scegliArchivio(f, 1);
        vistaPerCliente(f, true);
        QTreeView *albero = vista(f, "tvwClienti");
        const QModelIndex rossi = nodo(albero, QStringLiteral("ROSSI MARIO"), radice(albero));
        clicNodo(albero, rossi);
        clicNodo(albero, nodo(albero, QStringLiteral("Marzo"), rossi));
        QTreeView *elenco = vista(f, "lvwDocumenti");
        for (int r : {0, 1, 2}) {
            doppioClic(elenco->viewport(), elenco->visualRect(elenco->model()->index(r, 0)).center());
        }
        QCOMPARE(aperti.size(), 4);
        QCOMPARE(aperti[1].tipo, 1);
        QCOMPARE(aperti[1].numero, 1);
        QVERIFY(aperti[1].flagS);     // invoiced: the editor must not let it change
        QCOMPARE(aperti[2].numero, 2);
        QVERIFY(!aperti[2].flagS);    // EmessaFattura missing
        QCOMPARE(aperti[3].numero, 4);
        QVERIFY(!aperti[3].flagS);    // "s" is not "S"
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // A trader's long names and amounts of millions: as the window opens every text in sight shows
    // whole, the room left going to the customer's name; the tree opens as wide as its names, and
    // it and its list share the room the window gains.
    void nomiInteriEListeCheCrescono()
    {
        AmbienteArchivio ambiente(NomiLunghi);
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        QTreeView *tutte = vista(f, "lvwDocumentiEx");
        QCOMPARE(colonna(tutte, 2).last(), QStringLiteral("DE MARCHI & CARUSO S.A.S."));
        QCOMPARE(testiTagliati(f), QStringList());
        QCOMPARE(tutte->header()->length(), tutte->viewport()->width());

        vistaPerCliente(f, true);
        QTreeView *albero = vista(f, "tvwClienti");
        QTreeView *perCliente = vista(f, "lvwDocumenti");
        clicNodo(albero, nodo(albero, QStringLiteral("DE MARCHI & CARUSO S.A.S."), radice(albero)));
        QCOMPARE(perCliente->model()->rowCount(), 1);
        QCOMPARE(testiTagliati(f), QStringList());
        const auto *pannello = controllo<QSplitter>(f, QStringLiteral("vbuSplitter1"));
        QCOMPARE(pannello->widget(0), albero);
        QCOMPARE(pannello->widget(1), perCliente);

        const int alberoPrima = albero->width(), elencoPrima = perCliente->width(), tutteprima = tutte->width();
        // Grown where it stays within the main window's area, its options in reach.
        f->parentWidget()->move(0, 0);
        f->parentWidget()->resize(f->parentWidget()->size() + QSize(400, 300));
        QTRY_VERIFY(albero->width() > alberoPrima);
        QVERIFY(perCliente->width() > elencoPrima);
        vistaPerCliente(f, false);
        QTRY_VERIFY(tutte->width() > tutteprima);
        QCOMPARE(tutte->header()->length(), tutte->viewport()->width());
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // The tree opens as wide as its longest name, even one far below the names in sight, within half
    // the room the windows open in.
    void alberoAlNomePiuLungo_data() { righeAlberoAiNomi(); }
    void alberoAlNomePiuLungo()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, fornitore);
        QFETCH(bool, oltreMeta);
        AmbienteArchivio ambiente(NomiInFondo(cliente, fornitore));
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        vistaPerCliente(f, true);
        QCOMPARE(erroriAlberoAiNomi(f, vista(f, "tvwClienti"), vista(f, "lvwDocumenti"), ambiente.principale.area, oltreMeta),
                 QString());
    }

    // Enter on a row opens it as a double click does; the tree read with the keys loads one
    // customer's documents once the keys pause, not one list per key.
    void tastieraSuElenchiEAlbero()
    {
        QList<archivio::DocumentoDaAprire> aperti;
        for (int tipo : {1, 2})
            archivio::ImpostaApriDocumento(tipo, [&aperti](const archivio::DocumentoDaAprire &d) { aperti << d; });
        // The tree takes the pause as it is made.
        const PausaDiTastiera inUnaVolta;
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        QTreeView *tutte = vista(f, "lvwDocumentiEx");
        clicSullaRiga(tutte, 1);
        premi(Qt::Key_Return, tastieraSu(tutte));
        QCOMPARE(aperti.size(), 1);
        QCOMPARE(aperti[0].numero, 2);
        premi(Qt::Key_Down, tastieraSu(tutte));
        premi(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), tastieraSu(tutte));
        QCOMPARE(aperti.size(), 2);
        QCOMPARE(aperti[1].numero, 5);

        vistaPerCliente(f, true);
        QTreeView *albero = vista(f, "tvwClienti");
        QTreeView *elenco = vista(f, "lvwDocumenti");
        QSignalSpy letture(elenco->model(), &QAbstractItemModel::modelReset);
        clicNodo(albero, nodo(albero, QStringLiteral("VERDI LUCA"), radice(albero)));
        const qsizetype perCliente = letture.size(); // what reading one customer's documents takes
        QVERIFY(perCliente > 0);
        albero->setFocus();
        albero->setCurrentIndex(radice(albero));
        QTest::qWait(2 * QApplication::keyboardInputInterval());
        letture.clear();
        for (int i = 0; i < 3; ++i)
            premi(Qt::Key_Down, tastieraSu(albero));
        digita(albero, QStringLiteral("ROS"));
        QCOMPARE(letture.size(), 0);
        QTRY_COMPARE(letture.size(), perCliente);
        QCOMPARE(etichetta(f), QStringLiteral("Cliente: ROSSI MARIO - Mese: TUTTI"));
        QTest::qWait(2 * QApplication::keyboardInputInterval());
        QCOMPARE(letture.size(), perCliente);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    // As the program plugs the editors in: each kind opens in its own editor, on the chosen row.
    void apreOgniTipoNelSuoEditorDelProgramma_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("bolla");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint32>("numero");
        QTest::newRow("fattura") << 0 << 2 << false << 2 << 5;
        QTest::newRow("D.D.T.") << 1 << 1 << true << 1 << 2;
        QTest::newRow("pro-forma") << 2 << 0 << false << 3 << 1;
        QTest::newRow("nota di credito") << 3 << 0 << false << 4 << 3;
        QTest::newRow("nota di debito") << 4 << 0 << false << 5 << 4;
    }
    void apreOgniTipoNelSuoEditorDelProgramma()
    {
        QFETCH(int, indice);
        QFETCH(int, riga);
        QFETCH(bool, bolla);
        QFETCH(int, tipo);
        QFETCH(qint32, numero);
        std::unique_ptr<QTranslator> traduzione(PreparaApplicazione());
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliArchivio(f, indice);
        clicSullaRiga(vista(f, "lvwDocumentiEx"), riga);
        premi(f, QStringLiteral("cmdShow"));
        ambiente.attendi();
        // The fixture's customers have no VAT number: the editor warns of it, and nothing fails.
        for (const ui::Messaggio &messaggio : ambiente.dialoghi.messaggi)
            QVERIFY2(messaggio.icona != ui::Icona::Critica, qPrintable(messaggio.testo));
        if (bolla) {
            auto *editor = ambiente.aperta<frmModificaDDT>();
            QVERIFY(editor);
            QCOMPARE(editor->NumeroDocumento(), numero);
            QVERIFY(!ambiente.aperta<frmModificaFattura>());
        } else {
            auto *editor = ambiente.aperta<frmModificaFattura>();
            QVERIFY(editor);
            QCOMPARE(editor->NumeroDocumento(), numero);
            QCOMPARE(editor->TipoDocumento(), tipo);
            QVERIFY(!ambiente.aperta<frmModificaDDT>());
        }
        QCoreApplication::removeTranslator(traduzione.get());
    }

    // Without a selected row neither command does anything but say so.
    void nessunDocumentoSelezionato_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::newRow("open") << "cmdShow";
        QTest::newRow("print") << "cmdStampa";
    }
    void nessunDocumentoSelezionato()
    {
        QFETCH(QString, comando);
        int aperti = 0;
        archivio::ImpostaApriDocumento(2, [&aperti](const archivio::DocumentoDaAprire &) { ++aperti; });
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        vistaPerCliente(f, true); // the per-customer list is empty until a node is clicked
        premi(f, comando);
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = ambiente.dialoghi.messaggi.first();
        QCOMPARE(m.testo, QStringLiteral("Nessun documento selezionato!"));
        QCOMPARE(m.titolo, QStringLiteral("Archivio documenti"));
        QCOMPARE(m.icona, ui::Icona::Informazione);
        QCOMPARE(m.pulsanti, ui::Pulsanti::Ok);
        QCOMPARE(aperti, 0);
    }

    // "&Stampa" prints the selected document through its kind's routine: a deferred invoice as
    // such, with the plain heading; credit and debit notes with theirs.
    void stampaIlDocumento_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("perCliente");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("intestazione");
        QTest::newRow("invoice") << 0 << false << "" << 0 << "1" << "arptFatturaImmediatavb" << "";
        QTest::newRow("deferred invoice") << 0 << false << "" << 1 << "2" << "arptFatturaDifferitavb" << "FATTURA";
        QTest::newRow("deferred invoice, per customer") << 0 << true << "BIANCHI SPA" << 0 << "2" << "arptFatturaDifferitavb"
                                                        << "FATTURA";
        QTest::newRow("delivery note") << 1 << true << "ROSSI MARIO" << 2 << "4" << "arptDDTvb" << "";
        QTest::newRow("pro-forma") << 2 << false << "" << 0 << "1" << "arptFatturaProformavb" << "";
        QTest::newRow("credit note") << 3 << false << "" << 0 << "3" << "arptFatturaDifferitavb" << "NOTA DI CREDITO";
        QTest::newRow("debit note") << 4 << true << "ROSSI MARIO" << 0 << "4" << "arptFatturaDifferitavb" << "NOTA DI DEBITO";
    }
    void stampaIlDocumento()
    {
        QFETCH(int, indice);
        QFETCH(bool, perCliente);
        QFETCH(QString, cliente);
        QFETCH(int, riga);
        QFETCH(QString, numero);
        QFETCH(QString, layout);
        QFETCH(QString, intestazione);
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliArchivio(f, indice);
        QTreeView *elenco = vista(f, "lvwDocumentiEx");
        if (perCliente) {
            vistaPerCliente(f, true);
            QTreeView *albero = vista(f, "tvwClienti");
            clicNodo(albero, nodo(albero, cliente, radice(albero)));
            elenco = vista(f, "lvwDocumenti");
        }
        clicSullaRiga(elenco, riga);
        report::Report &stampa = report::layout(layout);
        stampa.impostaDati({});
        // The invoice prints are modal previews: closed as soon as they show.
        const AnteprimaModaleChiusa anteprima;
        premi(f, QStringLiteral("cmdStampa"));
        QCOMPARE(stampa.dati().principale.valore(0, QStringLiteral("NumeroDoc")), numero);
        QCOMPARE(stampa.dati().principale.valore(0, QStringLiteral("NumeroReg")), QStringLiteral("1"));
        if (!intestazione.isEmpty())
            QCOMPARE(stampa.controllo(QStringLiteral("H"), QStringLiteral("lblTitolo")).testo, intestazione);
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        // Shown: a modal preview was closed (and freed) by then, a modeless one is closed here.
        QVERIFY(anteprima.chiusa() || stampa.finestraAnteprima());
        if (stampa.finestraAnteprima())
            stampa.finestraAnteprima()->close();
    }

    // A print that fails is reported as given up, naming the routine, and the window stays.
    void stampaNonRiuscita()
    {
        AmbienteArchivio ambiente;
        frmVisualizzaArchivioDocumenti *f = ambiente.apri();
        scegliRegistro(f, 1);
        clicSullaRiga(vista(f, "lvwDocumentiEx"), 0);
        // The register is gone from the table since the window read it.
        ambiente.database.apriSeparata()->esegui(QStringLiteral("DELETE FROM TabellaRegistri WHERE CodiceRegistro = 2"));
        contesto().caricaDati();
        contesto().annoRiferimento = QStringLiteral("2005");
        premi(f, QStringLiteral("cmdStampa"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        const ui::Messaggio &m = ambiente.dialoghi.messaggi.first();
        QVERIFY2(m.testo.startsWith(QStringLiteral("Attenzione! Operazione annullata a causa dell'errore n.9\n")), qPrintable(m.testo));
        QVERIFY(m.testo.endsWith(QStringLiteral("\nRoutine: cmdStampa\nModulo: frmVisualizzaArchivioDocumenti")));
        QCOMPARE(m.titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(m.icona, ui::Icona::Critica);
        QCOMPARE(ambiente.aperta<frmVisualizzaArchivioDocumenti>(), f);
    }
};

QV_REGISTER_TEST(tst_frmVisualizzaArchivioDocumenti);

#include "tst_frmVisualizzaArchivioDocumenti.moc"
