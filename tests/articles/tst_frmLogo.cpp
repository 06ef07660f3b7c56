/*
 * Tests the logo window and modLogo. Each test gets a new temporary folder as the program folder,
 * with a "logo" subfolder where modLogo::PercorsoLogo() is logo.gif. cleanup puts the old program
 * folder back. In the window, cmdSfoglia shows a chosen picture at once. The file is copied over
 * the logo only on cmdOk, after a yes. cmdDelete asks, then removes the logo, and chkBordo shows
 * or hides picShadow and writes the Ombreggiatura setting. Unreadable, special, missing or linked
 * files, a full disk and a share without Unix permissions are each driven through the same save
 * and delete paths.
 */
#include "support/ComandiFinestra.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/DiscoPieno.h"
#include "support/FileSpeciali.h"
#include "support/FileSystemDiProva.h"
#include "support/GestiUtente.h"
#include "support/OperazioneSorvegliata.h"
#include "support/TestRegistry.h"

#include "articles/frmLogo.h"
#include "articles/data/modLogo.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/Errore.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace testsupport;

namespace {

// A real one-pixel GIF.
const QByteArray GifPiccola = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");

// A picture of the given size (PNG data: the reader tells pictures by their content).
QByteArray immagine(int larghezza, int altezza)
{
    // The picture is filled so it has real pixels; its size is what the label must take once
    // shown, 40×20 in nuovoLogo.
    QImage disegno(larghezza, altezza, QImage::Format_RGB32);
    disegno.fill(Qt::blue);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    disegno.save(&buffer, "PNG");
    return dati;
}

void scrivi(const QString &percorso, const QByteArray &dati)
{
    // QVERIFY here returns only from this helper; the file is closed, and its data written, when
    // it goes out of scope.
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(dati);
}

QByteArray leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class tst_frmLogo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_cartella;
    // The program folder before the test, restored in cleanup so later tests see the usual one.
    QString m_cartellaPrima;

    // Paths of chosen files sit in the temporary folder, outside "logo", so only the logo appears
    // in that subfolder.
    QString file(const QString &nome) const { return m_cartella->filePath(nome); }

private slots:
    void init()
    {
        azzeraImpostazioni();
        // A new QTemporaryDir each test; the one it replaces is removed with its contents.
        m_cartella = std::make_unique<QTemporaryDir>();
        m_cartellaPrima = modMain::CartellaProgramma();
        modMain::ImpostaCartellaProgramma(m_cartella->path());
        QDir(m_cartella->path()).mkdir(QStringLiteral("logo"));
        // Shading starts on, so tests that do not set it see the border shown.
        contesto().ombreggiatura = true;
    }
    void cleanup() { modMain::ImpostaCartellaProgramma(m_cartellaPrima); }

    void senzaLogo()
    {
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Logo Azienda"));
        auto *messaggio = finestra.findChild<QLabel *>(QStringLiteral("lblMessaggio"));
        QVERIFY(messaggio->isVisible());
        QCOMPARE(messaggio->text(), QStringLiteral("Nessun logo definito"));
        QVERIFY(!finestra.findChild<QLabel *>(QStringLiteral("picLogo"))->isVisible());
        // With no logo, Delete only informs, with no icon and an OK button alone.
        premi(&finestra, QStringLiteral("cmdDelete"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Nessun logo da eliminare"));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Logo Azienda"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Nessuna);
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::Ok);
    }

    void nuovoLogo_data()
    {
        QTest::addColumn<bool>("salva");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }
    void nuovoLogo()
    {
        QFETCH(bool, salva);
        scrivi(modLogo::PercorsoLogo(), GifPiccola);
        const QByteArray nuovo = immagine(40, 20);
        scrivi(file(QStringLiteral("nuovo.gif")), nuovo);
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        QCOMPARE(finestra.LogoVisualizzato(), modLogo::PercorsoLogo());

        dialoghi.scegliFile(file(QStringLiteral("nuovo.gif")));
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        QCOMPARE(dialoghi.richiesteFile.size(), 1);
        QCOMPARE(dialoghi.richiesteFile[0].titolo, QStringLiteral("Selezione logo"));
        QCOMPARE(dialoghi.richiesteFile[0].filtri, QStringList{QStringLiteral("Immagine GIF (*.gif)")});
        // Shown at once, centred.
        auto *logo = finestra.findChild<QLabel *>(QStringLiteral("picLogo"));
        auto *area = finestra.findChild<QWidget *>(QStringLiteral("picMain"));
        QCOMPARE(logo->size(), QSize(40, 20));
        // The label takes the picture's size and is centred: in an area 300 wide a 40-wide logo
        // sits at x = 130.
        QCOMPARE(logo->pos(), QPoint((area->width() - 40) / 2, (area->height() - 20) / 2));
        QVERIFY(finestra.Modificato());
        QCOMPARE(leggi(modLogo::PercorsoLogo()), GifPiccola); // nothing replaced yet

        dialoghi.rispondi(salva ? ui::Risposta::Si : ui::Risposta::No);
        premi(&finestra, QStringLiteral("cmdOk"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].testo, QStringLiteral("Salvare il nuovo logo all'interno dei documenti?"));
        QCOMPARE(dialoghi.messaggi[0].pulsanti, ui::Pulsanti::SiNo);
        QCOMPARE(leggi(modLogo::PercorsoLogo()), salva ? nuovo : GifPiccola);
        QVERIFY(!finestra.isVisible());
        // Only logo.gif remains in the folder, whether saved or not: nothing is left beside it.
        QCOMPARE(QDir(m_cartella->filePath(QStringLiteral("logo"))).entryList(QDir::Files), QStringList{QStringLiteral("logo.gif")});
    }

    void secondaSceltaAnnullata()
    {
        const QByteArray primo = immagine(30, 30);
        scrivi(file(QStringLiteral("primo.gif")), primo);
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.scegliFile(file(QStringLiteral("primo.gif")));
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        // An empty choice is a cancel; the first picture stays chosen and is the one saved.
        dialoghi.scegliFile(QString()); // cancelled
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        dialoghi.rispondi(ui::Risposta::Si);
        premi(&finestra, QStringLiteral("cmdOk"));
        QCOMPARE(leggi(modLogo::PercorsoLogo()), primo);
    }

    // A file that is not a picture is reported and never becomes the logo.
    void fileNonValido()
    {
        scrivi(modLogo::PercorsoLogo(), GifPiccola);
        // The text begins like a GIF yet holds no picture, so it is refused by content, not by
        // name.
        scrivi(file(QStringLiteral("rotto.gif")), QByteArray("GIF89a non proprio"));
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.scegliFile(file(QStringLiteral("rotto.gif")));
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QVERIFY(dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Si è verificato l'errore n.481:\n")));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Nessuna);
        QCOMPARE(dialoghi.messaggi[0].titolo, ui::titoloProgramma());
        QCOMPARE(finestra.LogoVisualizzato(), modLogo::PercorsoLogo());
        QVERIFY(finestra.findChild<QLabel *>(QStringLiteral("picLogo"))->isVisible());
        // The refused file does not count as a change, so cmdOk asks nothing and the old logo
        // stays.
        QVERIFY(!finestra.Modificato());
        premi(&finestra, QStringLiteral("cmdOk"));
        QCOMPARE(dialoghi.messaggi.size(), 1); // nothing to save
        QCOMPARE(leggi(modLogo::PercorsoLogo()), GifPiccola);
    }

    // A special file chosen as the logo is refused as it is chosen, by name: nothing waits for a
    // writer or reads a device to its end, and the logo stays as it was.
    void fileSpecialeNonDiventaIlLogo_data() { righeFileSpeciali(); }
    void fileSpecialeNonDiventaIlLogo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        scrivi(modLogo::PercorsoLogo(), GifPiccola);
        const QString scelto = file(QStringLiteral("scelto.gif"));
        // The special file's kind comes from the data row, with motivo as the reason its message
        // must give.
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), scelto));
        frmLogo finestra;
        finestra.show();
        // Runs the steps under watch; concluso tells whether they ran to their end, and the lambda
        // returns every dialog text joined by a separator.
        const EsitoSorvegliato esito = eseguiSorvegliato([&scelto, &finestra] {
            DialoghiScriptati dialoghi;
            dialoghi.scegliFile(scelto);
            premi(&finestra, QStringLiteral("cmdSfoglia"));
            dialoghi.rispondi(ui::Risposta::Si); // were it asked whether to save
            premi(&finestra, QStringLiteral("cmdOk"));
            return dialoghi.testi().join(QStringLiteral("\n--\n"));
        });
        QVERIFY2(esito.concluso, qPrintable(esito.testo));
        // Split back at the separator to count the messages: exactly one, the refusal.
        const QStringList messaggi = esito.testo.split(QStringLiteral("\n--\n"));
        QCOMPARE(messaggi.size(), 1);
        QVERIFY2(messaggi[0].startsWith(QStringLiteral("Si è verificato l'errore n.")), qPrintable(messaggi[0]));
        // The message names the chosen path followed by the reason from the data row.
        QVERIFY2(messaggi[0].contains(scelto + QLatin1Char(' ') + motivo), qPrintable(messaggi[0]));
        QCOMPARE(leggi(modLogo::PercorsoLogo()), GifPiccola);
        // QDir::System lists special files too, so none can hide beside logo.gif.
        QCOMPARE(QDir(m_cartella->filePath(QStringLiteral("logo"))).entryList(QDir::Files | QDir::System),
                 QStringList{QStringLiteral("logo.gif")});
    }

    // A stored logo that is no picture (left by an earlier version) is said once as the window
    // opens, not as an error, and not shown.
    void logoSalvatoIlleggibile_data() { righeFileSpeciali(); }
    void logoSalvatoIlleggibile()
    {
        QFETCH(int, tipo);
        QFETCH(QString, motivo);
        // Here the special file sits at the logo's own path, as if already saved.
        QVERIFY(creaFileSpeciale(FileSpeciale(tipo), modLogo::PercorsoLogo()));
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const ui::Messaggio &detto = dialoghi.messaggi[0];
        QVERIFY2(detto.testo.contains(modLogo::PercorsoLogo() + QLatin1Char(' ') + motivo), qPrintable(detto.testo));
        QVERIFY2(detto.testo.endsWith(QStringLiteral(
                     "\nIl logo non viene mostrato né stampato: sceglierne un altro con \"Sfoglia\" oppure eliminarlo.")),
                 qPrintable(detto.testo));
        QCOMPARE(detto.titolo, QStringLiteral("Logo Azienda"));
        QCOMPARE(detto.icona, ui::Icona::Esclamazione);
        QCOMPARE(finestra.LogoVisualizzato(), QString());
        QVERIFY(!finestra.findChild<QLabel *>(QStringLiteral("picLogo"))->isVisible());
        auto *etichetta = finestra.findChild<QLabel *>(QStringLiteral("lblMessaggio"));
        QVERIFY(etichetta->isVisible());
        QCOMPARE(etichetta->text(), QStringLiteral("Logo non leggibile"));
    }

    // Such a logo can still be deleted.
    void logoIlleggibileEliminato()
    {
        // Plain bytes, not a picture: opening says so once, so the delete question is the second
        // message.
        scrivi(modLogo::PercorsoLogo(), QByteArray("17 byte a caso..."));
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.rispondi(ui::Risposta::Si);
        premi(&finestra, QStringLiteral("cmdDelete"));
        QCOMPARE(dialoghi.messaggi.size(), 2);
        QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("Eliminare il logo dell'azienda dalle stampe dei documenti?"));
        QVERIFY(!QFileInfo::exists(modLogo::PercorsoLogo()));
        QCOMPARE(finestra.findChild<QLabel *>(QStringLiteral("lblMessaggio"))->text(), QStringLiteral("Nessun logo definito"));
    }

    void eliminaLogo()
    {
        scrivi(modLogo::PercorsoLogo(), GifPiccola);
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.rispondi(ui::Risposta::No);
        premi(&finestra, QStringLiteral("cmdDelete"));
        QVERIFY(QFile::exists(modLogo::PercorsoLogo()));
        dialoghi.rispondi(ui::Risposta::Si);
        // After a No kept the file, a Si removes it; messaggi[1] is the second question.
        premi(&finestra, QStringLiteral("cmdDelete"));
        QCOMPARE(dialoghi.messaggi[1].testo, QStringLiteral("Eliminare il logo dell'azienda dalle stampe dei documenti?"));
        QCOMPARE(dialoghi.messaggi[1].icona, ui::Icona::Domanda);
        QVERIFY(!QFile::exists(modLogo::PercorsoLogo()));
        QVERIFY(!finestra.findChild<QLabel *>(QStringLiteral("picLogo"))->isVisible());
        // With the logo gone the message label takes the picture's place.
        QVERIFY(finestra.findChild<QLabel *>(QStringLiteral("lblMessaggio"))->isVisible());
    }

    // A copy that cannot be made is reported, saying why (a full disk naming the file and its
    // folder), and the previous logo stays whole, nothing else left beside it.
    void salvataggioFallito_data()
    {
        QTest::addColumn<bool>("discoPieno");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("picture gone") << false << "53 - File non trovato";
        QTest::newRow("disk full")
            << true << "61 - Impossibile scrivere il file '%1': Disco pieno: non c'è spazio sufficiente nella cartella '%2'.";
    }
    void salvataggioFallito()
    {
        QFETCH(bool, discoPieno);
        QFETCH(QString, motivo);
        scrivi(modLogo::PercorsoLogo(), GifPiccola);
        scrivi(file(QStringLiteral("nuovo.gif")), immagine(200, 200));
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.scegliFile(file(QStringLiteral("nuovo.gif")));
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        // The chosen picture is removed after being chosen and before saving, so the copy finds it
        // gone.
        if (!discoPieno)
            QFile::remove(file(QStringLiteral("nuovo.gif")));
        dialoghi.rispondi(ui::Risposta::Si);
        {
            std::optional<DiscoPieno> pieno;
            // The full disk lasts only for the block around cmdOk.
            if (discoPieno)
                pieno.emplace(64);
            premi(&finestra, QStringLiteral("cmdOk"));
        }
        // (on a full disk the settings, saved as the window closes, are told of apart)
        QVERIFY2(dialoghi.messaggi.size() >= 2, qPrintable(dialoghi.testi().join(QStringLiteral(" | "))));
        const QString cartella = QFileInfo(modLogo::PercorsoLogo()).absolutePath();
        // messaggi[0] is the save question; messaggi[1] is the failure with its reason.
        QVERIFY2(dialoghi.messaggi[1].testo.contains(motivo.arg(modLogo::PercorsoLogo(), cartella)),
                 qPrintable(dialoghi.messaggi[1].testo));
        QCOMPARE(dialoghi.messaggi[1].icona, ui::Icona::Critica);
        QCOMPARE(leggi(modLogo::PercorsoLogo()), GifPiccola);
        // Hidden entries are listed as well, so no partial copy may remain beside the old logo.
        QCOMPARE(QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("logo.gif")});
    }

    // Saved in a program folder on a share without Unix permissions, the logo is written, and the
    // warning that files written there could not be kept from the share's other users comes with
    // it, naming the logo's folder: not later, after another operation elsewhere.
    void logoSuCondivisioneSenzaPermessiUnix()
    {
        FileSystemDiProva condivisa(FileSystemDiProva::Tipo::SenzaPermessiUnix);
        if (!condivisa.montato())
            QSKIP("cannot mount a share here: run as root, with bindfs");
        // Only the program folder moves to the share; chosen files stay in the temporary folder.
        modMain::ImpostaCartellaProgramma(condivisa.percorso());
        QVERIFY(QDir(condivisa.percorso()).mkdir(QStringLiteral("logo")));
        const QByteArray nuovo = immagine(40, 20);
        scrivi(file(QStringLiteral("nuovo.gif")), nuovo);
        DialoghiScriptati dialoghi;
        frmLogo finestra;
        finestra.show();
        dialoghi.scegliFile(file(QStringLiteral("nuovo.gif")));
        premi(&finestra, QStringLiteral("cmdSfoglia"));
        dialoghi.rispondi(ui::Risposta::Si);
        premi(&finestra, QStringLiteral("cmdOk"));
        // Exactly two texts: the question and then the warning, naming the share's "logo" folder.
        QCOMPARE(dialoghi.testi(),
                 (QStringList{QStringLiteral("Salvare il nuovo logo all'interno dei documenti?"),
                              QStringLiteral("Nella cartella '%1' i permessi dei file non possono essere impostati (una "
                                             "cartella condivisa senza i permessi di Unix): i file che Quorvel vi scrive, "
                                             "finché non sono completi, possono essere letti o sostituiti dagli altri "
                                             "utenti della cartella.")
                                  .arg(condivisa.percorso() + QStringLiteral("/logo"))}));
        QCOMPARE(dialoghi.messaggi[1].icona, ui::Icona::Esclamazione);
        QCOMPARE(leggi(modLogo::PercorsoLogo()), nuovo);
    }

    // A link at the logo's name (to a file of the user's) is neither written through nor
    // replaced: the logo is refused naming it, and the file it leads to stays as it was.
    void logoAlNomeDiUnCollegamento()
    {
        const QString appunti = file(QStringLiteral("appunti.txt"));
        scrivi(appunti, "appunti dell'utente");
        // The link takes the logo's name and leads to the user's file.
        QVERIFY(QFile::link(appunti, modLogo::PercorsoLogo()));
        scrivi(file(QStringLiteral("nuovo.gif")), GifPiccola);
        QString errore;
        try {
            // modLogo is called directly, without the window; its failure comes as an Errore.
            modLogo::SostituisciLogo(file(QStringLiteral("nuovo.gif")));
        } catch (const Errore &e) {
            errore = e.descrizione();
        }
        // The name is the program's: the user cannot choose another, the link must go.
        QCOMPARE(errore, QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non scrive attraverso un "
                                        "collegamento, per non sostituire il file a cui porta, e non ha scritto nulla. "
                                        "Rimuovere il collegamento e ripetere l'operazione.")
                             .arg(modLogo::PercorsoLogo()));
        QCOMPARE(leggi(appunti), QByteArray("appunti dell'utente"));
        // The link is left in place, still leading to the same file.
        QCOMPARE(QFileInfo(modLogo::PercorsoLogo()).symLinkTarget(), appunti);
    }

    void erroriDeiFile()
    {
        // The logo folder taken by a file: nothing can be written there.
        QDir(m_cartella->path()).rmdir(QStringLiteral("logo"));
        // A plain file named "logo" stands where the folder should be.
        scrivi(m_cartella->filePath(QStringLiteral("logo")), "file");
        scrivi(file(QStringLiteral("nuovo.gif")), GifPiccola);
        QVERIFY_THROWS_EXCEPTION(Errore, modLogo::SostituisciLogo(file(QStringLiteral("nuovo.gif"))));
        QFile::remove(m_cartella->filePath(QStringLiteral("logo")));

        // A logo that cannot be removed is a failure; one already gone is not.
        QVERIFY(QDir(m_cartella->path()).mkpath(QStringLiteral("logo/logo.gif/dentro")));
        QVERIFY_THROWS_EXCEPTION(Errore, modLogo::EliminaLogo());
        QVERIFY(QDir(modLogo::PercorsoLogo()).removeRecursively());
        // With nothing at the path, EliminaLogo must not throw, or the test fails.
        modLogo::EliminaLogo();
    }

    void bordo_data()
    {
        QTest::addColumn<bool>("prima");
        QTest::newRow("on, turned off") << true;
        QTest::newRow("off, turned on") << false;
    }
    void bordo()
    {
        QFETCH(bool, prima);
        // Set before the window is built, since the box is read from it.
        contesto().ombreggiatura = prima;
        {
            frmLogo finestra;
            finestra.show();
            auto *bordo = finestra.findChild<QCheckBox *>(QStringLiteral("chkBordo"));
            QCOMPARE(bordo->isChecked(), prima);
            QCOMPARE(finestra.findChild<QWidget *>(QStringLiteral("picShadow"))->isVisible(), prima);
            clicSulSegno(bordo);
            QCOMPARE(finestra.findChild<QWidget *>(QStringLiteral("picShadow"))->isVisible(), !prima);
            chiudiDalGestore(&finestra); // the close box still writes the option
        }
        // The setting is stored as "0" or "1", the opposite of the starting state.
        QCOMPARE(impostazioni::leggi(impostazioni::Documenti, QStringLiteral("Ombreggiatura")),
                 prima ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(contesto().ombreggiatura, !prima);
        // A new window, not shown, reads the box again from the updated contesto().
        frmLogo riaperta;
        QCOMPARE(riaperta.findChild<QCheckBox *>(QStringLiteral("chkBordo"))->isChecked(), !prima);
    }
};

QV_REGISTER_TEST(tst_frmLogo);
#include "tst_frmLogo.moc"
