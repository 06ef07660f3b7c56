/*
 * Tests the dialog that lists one customer's goods destinations and writes the chosen one into a
 * receiver. Each test seeds a database through AmbienteFinestre with SQL inserts. It then runs the
 * picker through scegli, which uses ProssimaModale to act on the window once it is shown.
 * Afterwards it checks what BoxDestinazione recorded, what messages the environment's dialog
 * recorder captured and, where it matters, that the database rows are unchanged.
 */
#include "support/AmbienteFinestre.h"
#include "support/ComandiFinestra.h"
#include "support/GestiUtente.h"
#include "support/ProssimaModale.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "customers/DestinatarioDestinazione.h"
#include "customers/frmSelezioneDestinazione.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

using namespace testsupport;

namespace {

// Customer 1 has two destinations, IDs 7 then 30, and their names are not in alphabetical order,
// so a list sorted by name would put Alfa first. Alfa's Cap is NULL and must show as an empty
// cell. Customer 2 has none, which gives the empty-list case.
const QString Destinazioni = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ROSSI', 'C'), (2, 'SENZA DESTINAZIONI', 'C');"
    "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(7, 1, 'Zeta magazzino', 'Via Uno 1', 'Asti', 'AT', '14100'), (30, 1, 'Alfa negozio', 'Via Due 2', 'Alba', 'CN', NULL);");

// A customer whose one destination has a long name.
const QString NomeLungo = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (3, 'VERDI', 'C');"
    "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione, Indirizzo, Citta, Provincia, Cap) VALUES "
    "(31, 3, 'MAGAZZINO RICAMBI DI SAN GIOVANNI', 'Via Emilia 12', 'Reggio Emilia', 'RE', '42100');");

// A document window's destination box as the picker sees it: the text shown and the ID kept.
class BoxDestinazione : public DestinatarioDestinazione
{
public:
    // Records every write: the text goes into testo, the ID into tag as a decimal string, and the
    // count lets tests tell "never written" apart from "written with the same values".
    void ImpostaDestinazione(const QString &Destinazione, qint32 IDDestinazione) override
    {
        testo = Destinazione;
        tag = QString::number(IDDestinazione);
        ++scritture;
    }
    // These starting values are what a test expects to find again when cancelling must leave the
    // box untouched.
    QString testo = QStringLiteral("IDEM");
    QString tag = QStringLiteral("0");
    int scritture = 0;
};

QTreeView *lista(const QWidget *picker)
{
    return controllo<QTreeView>(picker, QStringLiteral("lvwDestinazioni"));
}

// Runs the picker as the document windows do, acting on it once it shows.
void scegli(BoxDestinazione *box, qint32 cliente, const std::function<void(frmSelezioneDestinazione *)> &azione)
{
    // The callback runs when the next modal window appears. Any other window is closed first so
    // its modal loop ends instead of hanging; QFAIL then returns from the lambda, so azione is
    // skipped.
    ProssimaModale picker([&](QWidget *finestra) {
        auto *selezione = qobject_cast<frmSelezioneDestinazione *>(finestra);
        if (!selezione) {
            finestra->close();
            QFAIL("another modal window came before the picker");
        }
        azione(selezione);
    });
    // The picker is expected to stay open until azione closes it. eseguita makes a picker that
    // never opened fail the test rather than pass with nothing checked.
    frmSelezioneDestinazione::Seleziona(box, cliente, nullptr);
    QVERIFY(picker.eseguita());
}

} // namespace

class tst_frmSelezioneDestinazione : public QObject
{
    Q_OBJECT

private slots:
    void scelta()
    {
        AmbienteFinestre ambiente(Destinazioni);
        BoxDestinazione box;
        QStringList righe;
        QString titolo;
        scegli(&box, 1, [&](frmSelezioneDestinazione *picker) {
            titolo = picker->windowTitle();
            const QAbstractItemModel *modello = lista(picker)->model();
            // Reads columns 0, 1 and 4 of each row, which hold the name, the city and the Cap as
            // the expected strings show; Alfa's NULL Cap comes out as an empty string.
            for (int r = 0; r < modello->rowCount(); ++r)
                righe << modello->index(r, 0).data().toString() + QLatin1Char('|') + modello->index(r, 1).data().toString() +
                             QLatin1Char('|') + modello->index(r, 4).data().toString();
            // Row 1 is Alfa negozio, ID 30, so the box must then hold that name and the tag "30".
            clicSullaRiga(lista(picker), 1);
            premi(picker, QStringLiteral("cmdAzioni_0"));
        });
        QCOMPARE(titolo, QStringLiteral("Destinazione merce"));
        // The database's order, not sorted by name.
        QCOMPARE(righe, (QStringList{QStringLiteral("Zeta magazzino|Asti|14100"), QStringLiteral("Alfa negozio|Alba|")}));
        QCOMPARE(box.testo, QStringLiteral("Alfa negozio"));
        QCOMPARE(box.tag, QStringLiteral("30"));

        // Choosing again replaces the choice; Enter is "&Ok".
        scegli(&box, 1, [&](frmSelezioneDestinazione *picker) {
            clicSullaRiga(lista(picker), 0);
            premi(Qt::Key_Return, tastieraSu(lista(picker)));
        });
        QCOMPARE(box.testo, QStringLiteral("Zeta magazzino"));
        QCOMPARE(box.tag, QStringLiteral("7"));
        // No messages and an unchanged row count show that picking writes only to the box, never
        // to the table.
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
        QCOMPARE(ambiente.database.valore(QStringLiteral("SELECT COUNT(*) FROM DestinazioneMerceClienti")), QStringLiteral("2"));
    }

    // The picker opens with its first row chosen: what is drawn as chosen is what "&Ok" and Enter take.
    void primaRigaGiaScelta_data()
    {
        QTest::addColumn<bool>("invio");
        QTest::newRow("Ok") << false;
        QTest::newRow("Enter in the list") << true;
    }
    void primaRigaGiaScelta()
    {
        QFETCH(bool, invio);
        AmbienteFinestre ambiente(Destinazioni);
        BoxDestinazione box;
        QList<int> scelte;
        scegli(&box, 1, [&](frmSelezioneDestinazione *picker) {
            QTreeView *elenco = lista(picker);
            // The selection is read before any key or click, so it shows what the picker chose on
            // its own when it opened.
            for (const QModelIndex &riga : elenco->selectionModel()->selectedRows())
                scelte << riga.row();
            if (invio)
                premi(Qt::Key_Return, tastieraSu(elenco));
            else
                premi(picker, QStringLiteral("cmdAzioni_0"));
            // A picker still visible means neither key nor button took the row; rejecting ends the
            // modal loop so the comparisons below report the failure.
            if (picker->isVisible())
                picker->reject(); // nothing taken: fail below rather than wait
        });
        QCOMPARE(scelte, QList<int>{0});
        QCOMPARE(ambiente.dialoghi.testi(), QStringList());
        QCOMPARE(box.testo, QStringLiteral("Zeta magazzino"));
        QCOMPARE(box.tag, QStringLiteral("7"));
    }

    // A destination's long name: the room the list has left goes to the names, every text whole.
    void nomiAllaStanzaRimasta()
    {
        AmbienteFinestre ambiente(NomeLungo);
        BoxDestinazione box;
        // Starts non-empty so that a callback which never ran cannot pass the empty-join check
        // below.
        QStringList tagliati{QStringLiteral("not shown")};
        int colonne = 0, larghezza = -1;
        scegli(&box, 3, [&](frmSelezioneDestinazione *picker) {
            // Sizes are only meaningful once the window is laid out on screen.
            QVERIFY(QTest::qWaitForWindowExposed(picker));
            tagliati = testiTagliati(picker);
            // The header's length is the sum of its section widths; equal to the viewport width
            // means the columns fill the list exactly, with no gap and no scroll.
            colonne = lista(picker)->header()->length();
            larghezza = lista(picker)->viewport()->width();
            picker->reject();
        });
        QCOMPARE(tagliati.join(QStringLiteral(" | ")), QString());
        QCOMPARE(colonne, larghezza);
    }

    void annullaNonScrive_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void annullaNonScrive()
    {
        QFETCH(bool, esc);
        AmbienteFinestre ambiente(Destinazioni);
        BoxDestinazione box;
        scegli(&box, 1, [&](frmSelezioneDestinazione *picker) {
            clicSullaRiga(lista(picker), 0);
            if (esc)
                premi(Qt::Key_Escape, tastieraSu(lista(picker)));
            else
                premi(picker, QStringLiteral("cmdAzioni_1"));
        });
        // Zero writes, not just an unchanged text, shows that cancelling never called
        // ImpostaDestinazione.
        QCOMPARE(box.scritture, 0);
        QCOMPARE(box.testo, QStringLiteral("IDEM"));
        QVERIFY(ambiente.dialoghi.messaggi.isEmpty());
    }

    void okSenzaRigaMostraLErrore()
    {
        AmbienteFinestre ambiente(Destinazioni);
        BoxDestinazione box;
        int righe = -1;
        // Customer 2 has no destinations, so Ok finds no row: the picker reports an error naming
        // routine VisualizzaDestinazione and closes, and the box keeps its "0" tag.
        scegli(&box, 2, [&](frmSelezioneDestinazione *picker) {
            righe = lista(picker)->model()->rowCount();
            premi(picker, QStringLiteral("cmdAzioni_0"));
        });
        QCOMPARE(righe, 0);
        QCOMPARE(box.scritture, 0);
        QCOMPARE(box.tag, QStringLiteral("0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QCOMPARE(ambiente.dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(ambiente.dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QVERIFY(ambiente.dialoghi.messaggi[0].testo.endsWith(QStringLiteral("Modulo: frmSelezioneDestinazione\nRoutine: VisualizzaDestinazione")));
        QVERIFY(!QApplication::activeModalWidget()); // the picker closed
    }

    void senzaFinestraChiamante()
    {
        AmbienteFinestre ambiente(Destinazioni);
        // Shown directly with no receiver box: even with a row chosen, Ok reports the
        // VisualizzaDestinazione error and hides the picker.
        frmSelezioneDestinazione picker;
        picker.setIDCliente(1);
        picker.show();
        clicSullaRiga(lista(&picker), 0);
        premi(&picker, QStringLiteral("cmdAzioni_0"));
        QCOMPARE(ambiente.dialoghi.messaggi.size(), 1);
        QVERIFY(ambiente.dialoghi.messaggi[0].testo.endsWith(QStringLiteral("Routine: VisualizzaDestinazione")));
        QVERIFY(!picker.isVisible());
    }
};

// Registers the class with the shared test runner; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QV_REGISTER_TEST(tst_frmSelezioneDestinazione);
#include "tst_frmSelezioneDestinazione.moc"
