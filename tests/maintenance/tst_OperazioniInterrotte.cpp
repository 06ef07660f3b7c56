#include "core/Avvio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "support/CartelleDiLavoro.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/ChiamataNegata.h"
#include "support/FiglioSospeso.h"
#include "support/FiglioTracciato.h"
#include "support/FinestreAvvioFinte.h"
#include "support/TestRegistry.h"

#include "OperazioniInterrotteComuni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

#include <sys/stat.h>

using namespace testsupport;
using namespace provainterrotte;

namespace {

// The compaction stopped as soon as its work file is there, in the folder given.
int fermaAlFileDiLavoro(void *cartella)
{
    if (!fileNelLavoro(*static_cast<const QString *>(cartella), QStringLiteral("temp_db.mdb")).isEmpty())
        FiglioSospeso::fermaQui();
    return 0;
}

} // namespace

// A backup, a restore or a compaction killed (kill -9) in the middle of its work leaves its work
// folder, with database-sized files, beside the database: the next start of the program removes
// it, and leaves alone that of an operation still running, another copy of the program's.
class tst_OperazioniInterrotte : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    void init()
    {
        azzeraImpostazioni();
        modMain::ImpostaCartellaProgramma(m_programma.path());
    }
    void cleanup() { modMain::ChiudiConnessione(); }

    void operazioneUccisa_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::newRow("backup, while the snapshot is written") << "backup";
        QTest::newRow("restore, while the backup is decoded") << "ripristino";
        QTest::newRow("restore, once the file is replaced") << "ripristino sostituito";
        QTest::newRow("compaction, while the copy is written") << "compattazione";
    }
    void operazioneUccisa()
    {
        QFETCH(QString, operazione);
        const bool sostituito = operazione == QLatin1String("ripristino sostituito");
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString &backup = preparato.backup;
        const QStringList &delBackup = preparato.delBackup, &prima = preparato.prima;
        // Another database in the same folder, which another copy of the program has open.
        const QString altro = QDir(database.cartella()).filePath(QStringLiteral("altro.mdb"));
        QVERIFY(QFile::copy(database.percorso(), altro));

        const QString percorso = database.percorso();
        FiglioSospeso figlio([&] {
            contesto().ricarica(percorso);
            clsHuffman h;
            if (operazione == QLatin1String("backup")) {
                manutenzione::backupArchivio(h, preparato.altrove.filePath(QStringLiteral("nuovo.bk")), &FiglioSospeso::fermaQui);
            } else if (operazione == QLatin1String("ripristino")) {
                QObject::connect(&h, &clsHuffman::Progress, [](int) { FiglioSospeso::fermaQui(); });
                manutenzione::ripristinaArchivio(h, backup);
            } else if (operazione == QLatin1String("ripristino sostituito")) {
                QObject::connect(contesto().avvisi(), &AvvisiContesto::ricaricato, [] { FiglioSospeso::fermaQui(); });
                manutenzione::ripristinaArchivio(h, backup);
            } else {
                const QString cartella = database.cartella();
                sqlite3_progress_handler(contesto().connessione().handle(), 10, &fermaAlFileDiLavoro,
                                         const_cast<QString *>(&cartella));
                manutenzione::compattaArchivio();
            }
        });
        QVERIFY(figlio.fermo());
        const QStringList alLavoro = fileECartelleDiLavoro(database.cartella());
        const QRegularExpression copiaDatata(QStringLiteral("^dbqveuro_\\d{8}_\\d{6}\\.mdb$"));
        QStringList attesi{QStringLiteral("altro.mdb"), QStringLiteral("dbqveuro.mdb")};
        if (sostituito) {
            // the previous database, kept by the restore
            QCOMPARE(alLavoro.filter(copiaDatata).size(), 1);
            attesi << alLavoro.filter(copiaDatata);
            attesi.sort();
        } else {
            QVERIFY2(alLavoro.size() > attesi.size(), qPrintable(alLavoro.join(QLatin1Char(' '))));
        }

        // The other copy starts meanwhile: the work of a running operation is not its to remove.
        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(altro));
        QCOMPARE(fileECartelleDiLavoro(database.cartella()), alLavoro);
        modMain::ChiudiConnessione();

        QCOMPARE(dialoghi.testi(), QStringList());

        figlio.uccidi();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(fileECartelleDiLavoro(database.cartella()), attesi);
        QCOMPARE(database.righe(ComuniInOrdine), sostituito ? delBackup : prima);
        // A restore stopped is said, whether it took effect or not; the others changed nothing.
        QStringList detti;
        if (sostituito)
            detti << ripristinoCompletato(percorso, QDir(database.cartella()).filePath(alLavoro.filter(copiaDatata).value(0)));
        else if (operazione == QLatin1String("ripristino"))
            detti << ripristinoNonCompletato(percorso);
        QCOMPARE(dialoghi.testi(), detti);
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList());
    }

    // A restore killed right after the new file took the database's name, or while its message
    // says it is done: the restore took effect. The previous database, with what was added since
    // the backup, has its dated name beside it already; the next start, with no operation asked,
    // leaves it there and says so, once. So also where the file system has no second names, and
    // the previous database is a copy.
    void ripristinoUccisoAlNuovoNome_data()
    {
        QTest::addColumn<bool>("secondiNomi");
        QTest::addColumn<bool>("alMessaggio");
        QTest::newRow("second names") << true << false;
        QTest::newRow("no second names") << false << false;
        QTest::newRow("second names, while its message is on the screen") << true << true;
        QTest::newRow("no second names, while its message is on the screen") << false << true;
    }
    void ripristinoUccisoAlNuovoNome()
    {
        QFETCH(bool, secondiNomi);
        QFETCH(bool, alMessaggio);
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString &backup = preparato.backup;
        const QStringList &delBackup = preparato.delBackup, &prima = preparato.prima;

        const QString percorso = database.percorso();
        if (alMessaggio) {
            FiglioSospeso figlio([&] {
                if (!secondiNomi && !senzaSecondiNomi())
                    return;
                contesto().ricarica(percorso);
                clsHuffman h;
                QObject::connect(&h, &clsHuffman::Message, [] { FiglioSospeso::fermaQui(); });
                manutenzione::ripristinaArchivio(h, backup);
            });
            QVERIFY(figlio.fermo());
        } else {
            const EsitoTracciato esito =
                eseguiTracciato(ripristinoNelFiglio(percorso, backup, secondiNomi), [&](const ChiamataDiSistema &chiamata) {
                    return rinominaDalLavoro(chiamata, percorso) ? Seguito::Uccidi : Seguito::Continua;
                });
            if (!esito.tracciato)
                QSKIP("cannot watch a child process's calls here");
            QVERIFY(esito.ucciso);
        }

        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(percorso));
        const QStringList datate =
            QDir(database.cartella()).entryList({QStringLiteral("dbqveuro_*.mdb")}, QDir::Files | QDir::Hidden);
        QCOMPARE(datate.size(), 1);
        QCOMPARE(dialoghi.testi(), QStringList{ripristinoCompletato(percorso, QDir(database.cartella()).filePath(datate[0]))});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QCOMPARE(database.righe(ComuniInOrdine), delBackup);
        QCOMPARE(comuniNelFile(QDir(database.cartella()).filePath(datate[0])), prima);
        QCOMPARE(fileECartelleDiLavoro(database.cartella()), (QStringList{QStringLiteral("dbqveuro.mdb"), datate[0]}));
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList());
    }

    // A restore whose new file does not open (the database's folder moved away as it took the
    // name) puts the previous database back: killed just as it takes the previous one back into
    // its work folder, where that is for a moment its only name, it leaves it there. The next start
    // on the moved folder finishes putting it back, before it opens the database, says so once,
    // and clears the rest. So also where the file system has no second names.
    void ripristinoAnnullatoUcciso_data()
    {
        QTest::addColumn<bool>("secondiNomi");
        QTest::newRow("second names") << true;
        QTest::newRow("no second names") << false;
    }
    void ripristinoAnnullatoUcciso()
    {
        QFETCH(bool, secondiNomi);
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString percorso = database.percorso();
        const QString spostata = preparato.altrove.filePath(QStringLiteral("spostata"));
        const QString spostato = spostata + QStringLiteral("/dbqveuro.mdb");
        // (put back for the fixture, which checks the file as it ends)
        const auto rimetti = qScopeGuard([&] { QDir().rename(spostata, database.cartella()); });
        bool spostataOra = false;
        const EsitoTracciato esito = eseguiTracciato(
            ripristinoNelFiglio(percorso, preparato.backup, secondiNomi),
            [&](const ChiamataDiSistema &chiamata) {
                if (!chiamata.finita || !chiamata.rinomina() || chiamata.esito != 0)
                    return Seguito::Continua;
                if (!spostataOra && rinominaDalLavoro(chiamata, percorso)) {
                    spostataOra = QDir().rename(database.cartella(), spostata);
                    return Seguito::Continua;
                }
                const bool precedenteNelLavoro =
                    spostataOra && NomeDatato.match(QFile::decodeName(nomeIn(chiamata.primoPercorso()))).hasMatch() &&
                    chiamata.secondoPercorso().contains("/.quorvel-lavoro-");
                return precedenteNelLavoro ? Seguito::Uccidi : Seguito::Continua;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(spostataOra);
        QVERIFY(esito.ucciso);
        // the previous database under no name but the one in the work folder
        QCOMPARE(QDir(spostata).entryList({QStringLiteral("dbqveuro_*.mdb")}, QDir::Files), QStringList());
        QCOMPARE(cartelleDiLavoro(spostata).size(), 1);

        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(spostato));
        QCOMPARE(dialoghi.testi(), QStringList{ripristinoAnnullato(spostato)});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        QCOMPARE(fileECartelleDiLavoro(spostata), QStringList{QStringLiteral("dbqveuro.mdb")});
        modMain::ChiudiConnessione();
        QCOMPARE(comuniNelFile(spostato), preparato.prima);

        // Said once: the next start has nothing to say.
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(spostato));
        QCOMPARE(dialoghi.testi(), QStringList());
        QCOMPARE(fileECartelleDiLavoro(spostata), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // A restore killed between its two renames leaves the previous database under its own name and
    // under the dated one, one file with two names, which every change would write and which would
    // keep the next restore or compaction from replacing it. The next start removes the dated name,
    // which the restore had recorded before it took it, and says the restore did not complete; a
    // restore or a compaction after that start goes through. The database, with everything it held,
    // has one name again.
    void ripristinoUccisoTraIDueNomi_data()
    {
        QTest::addColumn<QString>("poi");
        QTest::newRow("then the program starts") << "avvio";
        QTest::newRow("then the program starts, then a compaction") << "compattazione";
        QTest::newRow("then the program starts, then a restore") << "ripristino";
    }
    void ripristinoUccisoTraIDueNomi()
    {
        QFETCH(QString, poi);
        const DatabaseDopoIlBackup preparato;
        QVERIFY(preparato.fatto);
        const DatabaseDiProva &database = preparato.database;
        const QString percorso = database.percorso();
        QString nomeDatato;
        const EsitoTracciato esito = eseguiTracciato(
            ripristinoNelFiglio(percorso, preparato.backup, true),
            [&](const ChiamataDiSistema &chiamata) {
                if (!chiamata.finita || !chiamata.rinomina() || chiamata.esito != 0 ||
                    !chiamata.primoPercorso().contains("/.quorvel-lavoro-"))
                    return Seguito::Continua;
                const QString a = QFile::decodeName(chiamata.secondoPercorso());
                if (QFileInfo(a).absolutePath() != database.cartella() || !NomeDatato.match(QFileInfo(a).fileName()).hasMatch())
                    return Seguito::Continua;
                nomeDatato = a;
                return Seguito::Uccidi;
            });
        if (!esito.tracciato)
            QSKIP("cannot watch a child process's calls here");
        QVERIFY(esito.ucciso);
        QCOMPARE(QFileInfo(nomeDatato).size(), QFileInfo(percorso).size());
        struct stat stato{};
        QCOMPARE(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
        QCOMPARE(stato.st_nlink, nlink_t(2));

        DialoghiScriptati dialoghi;
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList{ripristinoNonCompletato(percorso)});
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Esclamazione);
        if (poi != QLatin1String("avvio")) {
            try {
                clsHuffman h;
                if (poi == QLatin1String("ripristino"))
                    manutenzione::ripristinaArchivio(h, preparato.backup);
                else
                    manutenzione::compattaArchivio();
            } catch (const Errore &errore) {
                QFAIL(qPrintable(errore.descrizione()));
            }
        }
        const bool ripristinato = poi == QLatin1String("ripristino");
        QStringList restano = fileECartelleDiLavoro(database.cartella());
        // (the copy the second restore kept)
        if (ripristinato)
            restano.removeIf([](const QString &nome) { return NomeDatato.match(nome).hasMatch(); });
        QCOMPARE(restano, QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(!QFileInfo::exists(nomeDatato) || ripristinato);
        QCOMPARE(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
        QCOMPARE(stato.st_nlink, nlink_t(1));
        QCOMPARE(database.righe(ComuniInOrdine), ripristinato ? preparato.delBackup : preparato.prima);
        modMain::ChiudiConnessione();
        dialoghi.messaggi.clear();
        QVERIFY(avviaIlProgramma(percorso));
        QCOMPARE(dialoghi.testi(), QStringList());
    }
};

QV_REGISTER_TEST(tst_OperazioniInterrotte);
#include "tst_OperazioniInterrotte.moc"
