/*
 * Tests the company data window. It has nine boxes txtAnagrafica_0 to 8, a print choice
 * (optStampa_0 for texts, optStampa_1 for the logo) that enables the picture path and its
 * cmdImmagine chooser, a bank grid, and cmdLogo, which opens frmLogo modally. Command1_0 saves and
 * Command1_1 exits, asking whether to save when anything changed, while the close box discards the
 * company changes. ditta() reads the one DatiAzienda row as a '|' string. Iniziale is that string
 * for the default database. Banks in the grid are written however the window closes.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/GestiUtente.h"
#include "support/TestRegistry.h"
#include "support/ProssimaModale.h"
#include "support/ScritturaGriglia.h"

#include "articles/frmInformazioniDitta.h"
#include "articles/frmLogo.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/ui/GrigliaDati.h"
#include "platform/ui/ModelloTabellaDati.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>

using namespace testsupport;

namespace {
QString ditta(const DatabaseDiProva &database)
{
    // Fields are joined in a fixed order. Only TipoStampa and the path are wrapped in ifnull, so a
    // NULL in any other column, or no row at all, makes the whole result NULL.
    return database.valore(QStringLiteral(
        "SELECT RagioneSocialeRiga1 || '|' || RagioneSocialeRiga2 || '|' || Indirizzo || '|' || Citta || '|' || Provincia || '|' "
        "|| Cap || '|' || Telefono || '|' || Fax || '|' || PartitaIva || '|' || ifnull(TipoStampa, '-') || '|' "
        "|| ifnull(PercorsoImmagineLogo, '-') FROM DatiAzienda"));
}
// The trailing "D|" means print choice 'D' and an empty, non-NULL path, since ifnull would have
// given '-'.
const QString Iniziale = QStringLiteral("La Mia Ditta S.r.l.|Commercio all'ingrosso|Via Roma, 1|Milano|MI|20121|02 1234567|"
                                        "02 1234568|01234567897|D|");
} // namespace

class tst_frmInformazioniDitta : public QObject
{
    Q_OBJECT

    struct Finestra {
        frmInformazioniDitta finestra;
        // The window is shown as the holder is built and destroyed with it at the end of its
        // scope.
        Finestra() { finestra.show(); }
        QLineEdit *campo(int i) { return finestra.findChild<QLineEdit *>(QStringLiteral("txtAnagrafica_%1").arg(i)); }
        QRadioButton *opzione(int i) { return finestra.findChild<QRadioButton *>(QStringLiteral("optStampa_%1").arg(i)); }
        QLabel *percorso() { return finestra.findChild<QLabel *>(QStringLiteral("lblPercorsoImmagine")); }
        void clic(const QString &nome) { premi(&finestra, nome); }
    };

private slots:
    void init() { azzeraImpostazioni(); }
    void cleanup() { modMain::ChiudiConnessione(); }

    void apertura_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("logo");
        QTest::newRow("company texts") << "'D'" << false;
        QTest::newRow("logo") << "'L'" << true;
        // tipo is pasted unquoted into the UPDATE, hence the quotes around D and L; with no choice
        // stored the window opens on the logo.
        QTest::newRow("no choice stored") << "NULL" << true;
    }
    void apertura()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, logo);
        DatabaseDiProva database(QStringLiteral("UPDATE DatiAzienda SET TipoStampa = %1, PercorsoImmagineLogo = '/img/l.gif';").arg(tipo));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        QCOMPARE(f.campo(0)->text(), QStringLiteral("La Mia Ditta S.r.l."));
        QCOMPARE(f.campo(8)->text(), QStringLiteral("01234567897"));
        // The stored path is shown even when the texts are chosen; it is only disabled then.
        QCOMPARE(f.percorso()->text(), QStringLiteral("/img/l.gif"));
        QCOMPARE(f.opzione(1)->isChecked(), logo);
        QCOMPARE(f.percorso()->isEnabled(), logo);
        QCOMPARE(f.finestra.findChild<QPushButton *>(QStringLiteral("cmdImmagine"))->isEnabled(), logo);
        // Filling the boxes from the table must not count as a change, or closing would ask to
        // save.
        QVERIFY(!f.finestra.Modificato());
        QStringList limiti;
        for (int i = 0; i < 9; ++i)
            limiti << QString::number(f.campo(i)->maxLength());
        // The nine limits in box order, from the 50-character name lines down to the 11 digits of
        // the VAT number.
        QCOMPARE(limiti.join(QLatin1Char(' ')), QStringLiteral("50 50 50 30 2 5 35 35 11"));

        f.clic(QStringLiteral("Command1_1")); // nothing changed: closes without asking
        QVERIFY(dialoghi.messaggi.isEmpty());
        QVERIFY(!f.finestra.isVisible());
    }

    void registraTuttiIDati()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        // Loads the company data into contesto(), so the later checks prove that saving refreshes
        // it.
        modMain::LeggiDatiAzienda();
        DialoghiScriptati dialoghi;
        Finestra f;
        scrivi(f.campo(0), QStringLiteral("Rossi & Figli S.p.A."));
        scrivi(f.campo(3), QStringLiteral("Pavia"));
        scrivi(f.campo(4), QStringLiteral("pv"));
        scrivi(f.campo(5), QStringLiteral("27a1 00"));
        scrivi(f.campo(8), QStringLiteral("IT 98765432101"));
        QCOMPARE(f.campo(4)->text(), QStringLiteral("PV"));
        QCOMPARE(f.campo(5)->text(), QStringLiteral("27100"));
        // Typing is filtered: "pv" becomes "PV", "27a1 00" keeps only its five digits 27100, and
        // "IT 98765432101" keeps its 11 digits.
        QCOMPARE(f.campo(8)->text(), QStringLiteral("98765432101"));
        f.opzione(1)->setChecked(true);
        // The next file request answers with this path; the request's title is recorded in
        // richiesteFile.
        dialoghi.scegliFile(QStringLiteral("/immagini/logo ditta.jpg"));
        f.clic(QStringLiteral("cmdImmagine"));
        QCOMPARE(dialoghi.richiesteFile[0].titolo, QStringLiteral("Selezione immagine articolo"));
        f.clic(QStringLiteral("Command1_0"));

        QVERIFY(!f.finestra.isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
        // Only the fields typed change; the second name line, the address, the phones and the fax
        // stay as they were.
        QCOMPARE(ditta(database), QStringLiteral("Rossi & Figli S.p.A.|Commercio all'ingrosso|Via Roma, 1|Pavia|PV|27100|"
                                                 "02 1234567|02 1234568|98765432101|L|/immagini/logo ditta.jpg"));
        // The printed documents take the new texts at once.
        QCOMPARE(contesto().datiAzienda.RagioneSocialeRiga1, QStringLiteral("Rossi & Figli S.p.A."));
        QCOMPARE(contesto().datiAzienda.Provincia, QStringLiteral("PV"));
    }

    void logoSenzaPercorsoERegistratoComeDati()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        {
            Finestra f;
            f.opzione(1)->setChecked(true);
            f.clic(QStringLiteral("Command1_0"));
        }
        // The logo was chosen with no picture path, so the row is stored with 'D', unchanged from
        // Iniziale.
        QCOMPARE(ditta(database), Iniziale);
        Finestra f;
        QVERIFY(f.opzione(0)->isChecked());
    }

    void sceltaAnnullataCancellaIlPercorso()
    {
        DatabaseDiProva database(QStringLiteral("UPDATE DatiAzienda SET TipoStampa = 'L', PercorsoImmagineLogo = '/img/l.gif';"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // No file is scripted, so the chooser comes back empty, and that clears the shown path.
        f.clic(QStringLiteral("cmdImmagine")); // no file: the dialog is cancelled
        QCOMPARE(f.percorso()->text(), QString());
        f.clic(QStringLiteral("Command1_0"));
        // The path, emptied by the cancelled choice, is saved with 'D', even though the table held
        // 'L'.
        QVERIFY(ditta(database).endsWith(QStringLiteral("|D|")));
    }

    void chiediDiSalvare_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("si");
        QTest::newRow("fax, yes") << "fax" << true;
        QTest::newRow("fax, no") << "fax" << false;
        QTest::newRow("print choice only, yes") << "choice" << true;
        QTest::newRow("print choice only, no") << "choice" << false;
        QTest::newRow("picture path only, yes") << "path" << true;
    }
    void chiediDiSalvare()
    {
        QFETCH(QString, cambio);
        QFETCH(bool, si);
        // The picture is chosen only for a print with the logo.
        const QString tipo = cambio == QStringLiteral("path") ? QStringLiteral("L") : QStringLiteral("D");
        DatabaseDiProva database(
            QStringLiteral("UPDATE DatiAzienda SET PercorsoImmagineLogo = '/img/l.gif', TipoStampa = '%1';").arg(tipo));
        database.apriComeConnessioneProgramma();
        const QString prima = ditta(database);
        DialoghiScriptati dialoghi;
        Finestra f;
        if (cambio == QStringLiteral("fax")) {
            scrivi(f.campo(7), QStringLiteral("02 7654321"));
        } else if (cambio == QStringLiteral("choice")) {
            clicSulSegno(f.opzione(1));
        } else {
            dialoghi.scegliFile(QStringLiteral("/img/nuovo.gif"));
            f.clic(QStringLiteral("cmdImmagine"));
        }
        // The answer is scripted before Command1_1 asks the question.
        dialoghi.rispondi(si ? ui::Risposta::Si : ui::Risposta::No);
        f.clic(QStringLiteral("Command1_1"));

        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Alcuni dati sono stati variati. Salvare le modifiche?"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Dati Azienda"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Domanda);
        // The window closes whether the answer is yes or no.
        QVERIFY(!f.finestra.isVisible());
        if (!si) {
            QCOMPARE(ditta(database), prima);
        } else if (cambio == QStringLiteral("fax")) {
            QVERIFY(ditta(database).contains(QStringLiteral("|02 7654321|")));
        } else if (cambio == QStringLiteral("choice")) {
            // Changing only the choice keeps the stored path and saves the logo choice.
            QVERIFY(ditta(database).endsWith(QStringLiteral("|L|/img/l.gif")));
        } else {
            QVERIFY(ditta(database).endsWith(QStringLiteral("|L|/img/nuovo.gif")));
        }
    }

    void chiusuraDalRiquadroNonSalva()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        scrivi(f.campo(7), QStringLiteral("02 7654321"));
        // The close box discards the new fax without asking; the row stays as Iniziale.
        chiudiDalGestore(&f.finestra);
        QVERIFY(!f.finestra.isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(ditta(database), Iniziale);
    }

    // The window has no default button: Return in a box presses none, least of all the picture
    // button beside the path (which would open the picture chooser over the window).
    void invioNonPremeAlcunPulsante_data()
    {
        QTest::addColumn<int>("campo");
        QTest::newRow("company name") << 0;
        QTest::newRow("province") << 4;
        QTest::newRow("VAT number") << 8;
    }
    void invioNonPremeAlcunPulsante()
    {
        QFETCH(int, campo);
        DatabaseDiProva database(QStringLiteral("UPDATE DatiAzienda SET TipoStampa = 'L', PercorsoImmagineLogo = '/img/l.gif';"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // Keys are sent only once this succeeds for the window.
        QVERIFY(attendiTastiera(&f.finestra));
        premi(Qt::Key_Return, tastieraSu(f.campo(campo)));
        QCOMPARE(dialoghi.richiesteFile.size(), 0);
        QVERIFY(dialoghi.messaggi.isEmpty());
        QVERIFY(f.finestra.isVisible());
        QCOMPARE(f.percorso()->text(), QStringLiteral("/img/l.gif"));
        QVERIFY(f.campo(campo)->hasFocus());
        // chopped(2) drops "D|" from Iniziale, and "L|/img/l.gif" puts back what the UPDATE
        // stored, so the row is unchanged.
        QCOMPARE(ditta(database), Iniziale.chopped(2) + QStringLiteral("L|/img/l.gif"));
    }

    // Return on a button with the keyboard presses that button: "Logo per stampe.." opens the logo.
    void invioSulPulsanteLoPreme()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        QVERIFY(attendiTastiera(&f.finestra));
        bool logo = false;
        // Runs on the next modal window: it notes whether the window is a frmLogo and closes it,
        // so the key press that opened it can return.
        ProssimaModale finestraLogo([&logo](QWidget *finestra) {
            logo = qobject_cast<frmLogo *>(finestra) != nullptr;
            chiudiDalGestore(finestra);
        });
        premi(Qt::Key_Return, tastieraSu(f.finestra.findChild<QPushButton *>(QStringLiteral("cmdLogo"))));
        QVERIFY(finestraLogo.eseguita());
        QVERIFY(logo);
        QCOMPARE(dialoghi.richiesteFile.size(), 0);
    }

    void rigaDellaDittaMancante()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        // The company row is deleted behind the window, so saving finds no row to update.
        modMain::ConnessioneDB().esegui(QStringLiteral("DELETE FROM DatiAzienda"));
        f.clic(QStringLiteral("Command1_0"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        // The message must carry 3021 with the critical icon, and the window stays open.
        QVERIFY(dialoghi.messaggi[0].testo.contains(QStringLiteral("3021")));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QVERIFY(f.finestra.isVisible());
    }

    void pulsanteDelLogo()
    {
        DatabaseDiProva database;
        database.apriComeConnessioneProgramma();
        // Shading is on before the logo window opens; its border box, clicked once, turns it off
        // and stores "0".
        contesto().ombreggiatura = true;
        Finestra f;
        ProssimaModale logo([](QWidget *finestra) {
            QVERIFY(qobject_cast<frmLogo *>(finestra));
            clicSulSegno(finestra->findChild<QCheckBox *>(QStringLiteral("chkBordo")));
            chiudiDalGestore(finestra);
        });
        f.clic(QStringLiteral("cmdLogo"));
        QVERIFY(logo.eseguita());
        QCOMPARE(impostazioni::leggi(impostazioni::Documenti, QStringLiteral("Ombreggiatura")), QStringLiteral("0"));
        QVERIFY(f.finestra.isVisible());
    }

    void banche()
    {
        // Amounts are stored as whole numbers 10000 times the shown value: Fido 50000000 shows as
        // "5.000,00".
        DatabaseDiProva database(QStringLiteral("INSERT INTO BancheDitta (Banca, Fido, Utilizzato) VALUES ('Banca Uno', 50000000, 1000000);"));
        database.apriComeConnessioneProgramma();
        Finestra f;
        auto *griglia = f.finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        auto *modello = griglia->modello();
        QCOMPARE(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Banca"));
        QVERIFY(!griglia->isColumnHidden(1));
        QVERIFY(griglia->isColumnHidden(2));
        // Only the right-alignment bit is checked, since other alignment flags may be set with it.
        QCOMPARE(modello->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
        auto *formato = qobject_cast<QStyledItemDelegate *>(griglia->itemDelegateForColumn(1));
        QVERIFY(formato);
        QCOMPARE(formato->displayText(modello->index(0, 1).data(), QLocale()), QStringLiteral("5.000,00"));

        // Row 1 is the empty row after the one bank, where a new bank is typed.
        QVERIFY(scriviNellaCella(griglia, modello->index(1, 0), QStringLiteral("Banca Due")));
        QVERIFY(scriviNellaCella(griglia, modello->index(1, 1), QStringLiteral("1.234,5")));
        QVERIFY(scriviNellaCella(griglia, modello->index(0, 1), QStringLiteral("6000")));
        f.clic(QStringLiteral("Command1_1")); // banks are written however the window closes
        QVERIFY(!f.finestra.isVisible());
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(Banca || ':' || Fido || ':' || ifnull(Utilizzato, '-'), ' ') "
                                                "FROM (SELECT * FROM BancheDitta ORDER BY IDBanca)")),
                 QStringLiteral("Banca Uno:60000000:1000000 Banca Due:12345000:-"));
        // Exiting without the question leaves the company row untouched.
        QCOMPARE(ditta(database), Iniziale);
    }

    // Credit lines of any size the column holds are typed whole and stored exactly; one kept to
    // four decimals, confirmed as shown, stays as stored.
    void fidiGrandi()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO BancheDitta (Banca, Fido) VALUES ('Banca Uno', 10099999899);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        auto *griglia = f.finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        auto *modello = griglia->modello();
        const QModelIndex primo = modello->index(0, 1);
        // The first amount is typed back as its own edit text; the stored value, which has four
        // decimals when divided by 10000, must not change.
        QVERIFY(scriviNellaCella(griglia, primo, primo.data(Qt::EditRole).toString()));
        QVERIFY(scriviNellaCella(griglia, modello->index(1, 0), QStringLiteral("Banca Due")));
        QVERIFY(scriviNellaCella(griglia, modello->index(1, 1), QStringLiteral("99999999,99")));
        QVERIFY(scriviNellaCella(griglia, modello->index(2, 0), QStringLiteral("Banca Tre")));
        // 922337203685477,58 times 10000 is 9223372036854775800, just under the 64-bit limit of
        // 9223372036854775807.
        QVERIFY(scriviNellaCella(griglia, modello->index(2, 1), QStringLiteral("922337203685477,58")));
        f.clic(QStringLiteral("Command1_1"));
        QCOMPARE(dialoghi.messaggi.size(), 0);
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(Fido, ' ') FROM (SELECT Fido FROM BancheDitta ORDER BY IDBanca)")),
                 QStringLiteral("10099999899 999999999900 9223372036854775800"));
    }

    // Canc in a bank's cell clears the cell; only the bank's whole row, selected by its row header,
    // goes with Canc.
    void cancNelleBanche()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO BancheDitta (Banca, Fido, Utilizzato) VALUES "
                                                "('Banca Uno', 50000000, 1000000), ('Banca Due', 20000000, NULL);"));
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        Finestra f;
        auto *griglia = f.finestra.findChild<ui::GrigliaDati *>(QStringLiteral("DataGrid1"));
        // A click on the centre of bank 1's amount cell selects that single cell.
        clic(griglia->viewport(), griglia->visualRect(griglia->model()->index(0, 1)).center());
        QWindow *tastiera = tastieraSu(griglia);
        premi(Qt::Key_Delete, tastiera);
        QCOMPARE(griglia->modello()->righeDati(), 2);
        // Delete empties the amount but keeps the bank: two data rows remain and Fido is later
        // stored as NULL.
        QCOMPARE(griglia->model()->index(0, 1).data().toString(), QString());

        clicSulSelettoreDiRiga(griglia, 1);
        // With the row selector of bank 2 chosen, Delete removes the whole row.
        premi(Qt::Key_Delete, tastiera);
        QCOMPARE(griglia->modello()->righeDati(), 1);
        f.clic(QStringLiteral("Command1_0"));
        QVERIFY(!f.finestra.isVisible());
        QVERIFY(dialoghi.messaggi.isEmpty());
        QCOMPARE(database.valore(QStringLiteral("SELECT group_concat(Banca || ':' || ifnull(Fido, '-') || ':' || ifnull(Utilizzato, '-'), ' ') "
                                                "FROM BancheDitta")),
                 QStringLiteral("Banca Uno:-:1000000"));
    }
};

QV_REGISTER_TEST(tst_frmInformazioniDitta);
#include "tst_frmInformazioniDitta.moc"
