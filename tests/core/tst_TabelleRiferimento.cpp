/*
 * Checks the fillers and lookups for the reference tables: units of measure, VAT codes, price-list
 * labels, payment methods and goods destinations, plus the helpers that select a combo item. The
 * fillers add items with the row id as item data and do not change the current index. When an id
 * is missing, the lookups return empty text; some do so quietly and others first show an error
 * dialog, which DialoghiScriptati records. cleanup closes the program's connection after every
 * case. testi and dati flatten a combo so its contents can be compared in one step.
 */
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/TestRegistry.h"

#include "core/CaricaCombo.h"
#include "core/data/TabelleRiferimento.h"
#include "core/data/modMain.h"
#include "platform/db/DbError.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

namespace {

// Returns the item texts in order, or an empty list for an empty combo.
QStringList testi(const QComboBox &combo)
{
    QStringList elenco;
    for (int i = 0; i < combo.count(); ++i)
        elenco << combo.itemText(i);
    return elenco;
}

// An item without data gives 0 here, because QVariant::toInt returns 0 for an empty variant.
QList<int> dati(const QComboBox &combo)
{
    QList<int> elenco;
    for (int i = 0; i < combo.count(); ++i)
        elenco << combo.itemData(i).toInt();
    return elenco;
}

// A customer with destinations 1 to 4: 1 on an invoice, 2 on a delivery note, 3 on a pro-forma, 4 on nothing.
const QString Destinazioni = QStringLiteral(
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'Rossi', 'C');"
    "INSERT INTO DestinazioneMerceClienti (IDDestinazione, IDCliente, Destinazione) VALUES"
    " (1, 1, 'Magazzino Nord'), (2, 1, 'Magazzino Sud'), (3, 1, 'Negozio'), (4, 1, 'Deposito'), (5, 1, NULL);"
    "INSERT INTO Fatture (IDCliente, IDDestinazione, AnnoDocumento) VALUES (1, 1, 2005), (1, 0, 2005);"
    "INSERT INTO Bolle (IDCliente, IDDestinazione, AnnoDocumento) VALUES (1, 2, 2005);"
    "INSERT INTO Proforma (IDCliente, IDDestinazione, AnnoDocumento) VALUES (1, 3, 2005);");

// Builds the text of the error dialog that a modMain routine shows: number and description joined
// by a dash, followed by the module and routine lines.
QString erroreRoutine(int numero, const QString &descrizione, const QString &routine)
{
    return QStringLiteral("Si e' verificato il seguente errore: \n%1-%2\nModulo: modMain\nRoutine: %3").arg(numero).arg(descrizione, routine);
}

} // namespace

class tst_TabelleRiferimento : public QObject
{
    Q_OBJECT

private slots:
    // Closing the connection here means the next case starts with its own database.
    void cleanup() { modMain::ChiudiConnessione(); }

    void unitaDiMisura()
    {
        QComboBox combo;
        combo.addItem(QStringLiteral("già presente"), 99);
        // Clears the automatic selection of the first item, so a later -1 shows the filler did not
        // select anything.
        combo.setCurrentIndex(-1);
        modMain::CaricaUnitaMisura(&combo);
        // This case opens no database, yet the eight units are still added after the item already
        // there.
        QCOMPARE(testi(combo), (QStringList{QStringLiteral("già presente"), "Pz", "Nr", "Mt", "Cm", "Mm", "Kg", "Gr", "Sa"}));
        QCOMPARE(dati(combo), (QList<int>{99, 1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(combo.currentIndex(), -1);
    }

    // The fillers append and select nothing, even on an empty combo (which would pick its first item).
    void codiciIvaDueVolteSenzaSelezione()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        QComboBox combo;
        // The spy counts changes of selection. Zero after filling means the filler never selected
        // an item.
        QSignalSpy scelto(&combo, &QComboBox::currentIndexChanged);
        modMain::CaricaCodiciIva(&combo);
        QCOMPARE(testi(combo), (QStringList{"A - 22%", "B - 10%", "C - 5%", "D - 4%", "E - 0%"}));
        QCOMPARE(dati(combo), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(scelto.count(), 0);
        modMain::CaricaCodiciIva(&combo);
        // The second call adds another five items, so item 5 repeats the first code.
        QCOMPARE(combo.count(), 10);
        QCOMPARE(combo.itemText(5), QStringLiteral("A - 22%"));

        QListWidget lista;
        // In the list version, the id is stored under Qt::UserRole.
        modMain::CaricaCodiciIva(&lista);
        QCOMPARE(lista.count(), 5);
        QCOMPARE(lista.item(4)->text(), QStringLiteral("E - 0%"));
        QCOMPARE(lista.item(4)->data(Qt::UserRole).toInt(), 5);
    }

    void etichetteListini()
    {
        DatabaseDiProva database(QStringLiteral("UPDATE DescrizioneListini SET Descrizione = 'Ingrosso' WHERE IDListino = 2;"));
        database.apriComeConnessioneProgramma();
        // The function receives ten raw label pointers. The unique_ptrs own the labels and delete
        // them when the case ends.
        std::array<QLabel *, 10> etichette;
        std::vector<std::unique_ptr<QLabel>> proprietarie;
        for (auto &etichetta : etichette) {
            proprietarie.push_back(std::make_unique<QLabel>(QStringLiteral("vecchio")));
            etichetta = proprietarie.back().get();
        }
        modMain::CaricaEtichetteListini(etichette);
        // Each label gets two leading spaces. Lists whose description was not changed show
        // "Listino N".
        QCOMPARE(etichette[0]->text(), QStringLiteral("  Listino 1"));
        QCOMPARE(etichette[1]->text(), QStringLiteral("  Ingrosso"));
        QCOMPARE(etichette[9]->text(), QStringLiteral("  Listino 10"));

        // Fewer than ten lists: the error reaches the caller and no label changes.
        for (auto *etichetta : etichette)
            etichetta->setText(QStringLiteral("vecchio"));
        modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM DescrizioneListini WHERE IDListino = 10"));
        try {
            modMain::CaricaEtichetteListini(etichette);
            QFAIL("no error");
        } catch (const db::DbError &errore) {
            // 3021 is the same number shown elsewhere with "Nessun record corrente.", and here it
            // comes from the missing list 10.
            QCOMPARE(errore.numero(), 3021);
        }
        QCOMPARE(etichette[0]->text(), QStringLiteral("vecchio"));
    }

    void modalitaPagamentoSenzaDescrizioneEscluse()
    {
        // Only ids 1 and 2 keep a description. Row -1 has none, and the expected lists show it is
        // left out.
        DatabaseDiProva database(QStringLiteral("DELETE FROM ModalitaPagamento WHERE IDModalitaPagamento > 2;"
                                                "INSERT INTO ModalitaPagamento (IDModalitaPagamento) VALUES (-1);"));
        database.apriComeConnessioneProgramma();
        QComboBox combo;
        modMain::CaricaModalitaPagamento(&combo);
        QCOMPARE(testi(combo), (QStringList{"RIMESSA DIRETTA", "RIMESSA DIRETTA 30 GG D.F."}));
        QCOMPARE(dati(combo), (QList<int>{1, 2}));
        QListWidget lista;
        modMain::CaricaModalitaPagamento(&lista);
        QCOMPARE(lista.count(), 2);
        QCOMPARE(lista.item(1)->data(Qt::UserRole).toInt(), 2);
    }

    void descrizioniModalitaPagamento()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO ModalitaPagamento (IDModalitaPagamento) VALUES (-1);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        // LeggiModalitaPagamento returns empty text for 99 and for -1 without showing a dialog.
        QCOMPARE(modMain::LeggiModalitaPagamento(3), QStringLiteral("BONIFICO BANCARIO 30 GG D.F."));
        QCOMPARE(modMain::LeggiModalitaPagamento(99), QString());
        QCOMPARE(modMain::LeggiModalitaPagamento(-1), QString());
        QCOMPARE(modMain::DescrizioneModalitaPagamento(3), QStringLiteral("BONIFICO BANCARIO 30 GG D.F."));
        QCOMPARE(modMain::DescrizioneModalitaPagamento(0), QString());
        QCOMPARE(modMain::DescrizioneModalitaPagamento(-1), QString());
        QVERIFY(dialoghi.messaggi.isEmpty());

        // For a missing positive id, DescrizioneModalitaPagamento also shows one critical dialog,
        // unlike for 0 and -1.
        QCOMPARE(modMain::DescrizioneModalitaPagamento(99), QString());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(dialoghi.messaggi[0].testo, erroreRoutine(3021, QStringLiteral("Nessun record corrente."),
                                                           QStringLiteral("DescrizioneModalitaPagamento")));
    }

    void destinazioni()
    {
        DatabaseDiProva database(Destinazioni);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        // Destination 0 means the same address as the customer and gives "IDEM". Row 5 has a NULL
        // name, which gives empty text without a dialog; the missing id 77 gives empty text and
        // shows one dialog.
        QCOMPARE(modMain::RilevaDestinazioneMerce(0), QStringLiteral("IDEM"));
        QCOMPARE(modMain::RilevaDestinazioneMerce(2), QStringLiteral("Magazzino Sud"));
        QCOMPARE(modMain::RilevaDestinazioneMerce(5), QString());
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(modMain::RilevaDestinazioneMerce(77), QString());
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo,
                 erroreRoutine(3021, QStringLiteral("Nessun record corrente."), QStringLiteral("RilevaDestinazioneMerce")));
    }

    void destinazioneUtilizzata_data()
    {
        QTest::addColumn<int>("destinazione");
        QTest::addColumn<bool>("inUso");
        QTest::newRow("invoice") << 1 << true;
        // Cases 2 and 3 show that delivery notes and pro-formas are searched as well as invoices.
        QTest::newRow("delivery note only") << 2 << true;
        QTest::newRow("pro-forma only") << 3 << true;
        QTest::newRow("no document") << 4 << false;
    }
    void destinazioneUtilizzata()
    {
        QFETCH(int, destinazione);
        QFETCH(bool, inUso);
        DatabaseDiProva database(Destinazioni);
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        QCOMPARE(modMain::DestinazioneMerceUtilizzata(destinazione), inUso);
        QVERIFY(dialoghi.messaggi.isEmpty());
    }

    // A check that cannot run must never let a destination be deleted.
    void destinazioneControlloFallito()
    {
        // With Proforma renamed, the check's query fails. The function then answers "in use" and
        // shows a dialog that names the missing table.
        DatabaseDiProva database(Destinazioni + QStringLiteral("ALTER TABLE Proforma RENAME TO ProformaAltrove;"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        QVERIFY(modMain::DestinazioneMerceUtilizzata(4));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore - Quorvel"));
        QVERIFY2(dialoghi.messaggi[0].testo.endsWith(QStringLiteral("\nModulo: modMain\nRoutine: DestinazioneMerceUtilizzata")),
                 qPrintable(dialoghi.messaggi[0].testo));
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("Proforma")));

        // With no connection at all, the answer is still "in use" and a second dialog is shown.
        modMain::ChiudiConnessione();
        QVERIFY(modMain::DestinazioneMerceUtilizzata(4));
        QCOMPARE(dialoghi.messaggi.size(), 2);
    }

    void selezionaPerDato_data()
    {
        // Item data values, one per item.
        QTest::addColumn<QList<int>>("elementi"); // -100: an item without data
        QTest::addColumn<int>("valore");
        QTest::addColumn<int>("indice");
        // Of two matching items, the first one is selected: index 1, not 2.
        QTest::newRow("first of two") << QList<int>{5, 7, 7, 3} << 7 << 1;
        QTest::newRow("none") << QList<int>{5, 7} << 9 << -1;
        QTest::newRow("empty combo") << QList<int>{} << 0 << -1;
        // An item with no data counts as 0, so the value 0 matches the second item.
        QTest::newRow("no data counts as 0") << QList<int>{5, -100} << 0 << 1;
    }
    void selezionaPerDato()
    {
        QFETCH(QList<int>, elementi);
        QFETCH(int, valore);
        QFETCH(int, indice);
        QComboBox combo;
        for (int dato : elementi)
            combo.addItem(QString::number(dato), dato == -100 ? QVariant() : QVariant(dato));
        // The combo starts on item 0, so an expected -1 shows the helper clears the selection when
        // nothing matches.
        combo.setCurrentIndex(elementi.isEmpty() ? -1 : 0);
        modMain::SelezionaItemData(&combo, valore);
        QCOMPARE(combo.currentIndex(), indice);
    }

    void selezionaPerTesto()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("A - 22%"), QStringLiteral("E - 0%"), QStringLiteral("E - 0%")});
        QSignalSpy scelto(&combo, &QComboBox::currentIndexChanged);
        modMain::SelezionaVoce(&combo, QStringLiteral("E - 0%"));
        QCOMPARE(combo.currentIndex(), 1);
        // The match is exact: the change signal fires once, the first of the duplicate texts is
        // selected, and a difference in case or a trailing space leaves index -1.
        QCOMPARE(scelto.count(), 1); // the window's click handler hears it
        modMain::SelezionaVoce(&combo, QStringLiteral("e - 0%"));
        QCOMPARE(combo.currentIndex(), -1);
        modMain::SelezionaVoce(&combo, QStringLiteral("E - 0% "));
        QCOMPARE(combo.currentIndex(), -1);
    }
};

QV_REGISTER_TEST(tst_TabelleRiferimento);
#include "tst_TabelleRiferimento.moc"
