// Backup, restore and compaction cut short: a child process, started as the program starts (what a
// stopped operation left beside the database finished or undone first), runs the operation on a
// copy of the database, then goes on reading the whole file as long again as the program goes on
// with it, and is killed (SIGKILL) at a random moment of the whole. The child says when the
// operation is about to rename its file into place and when it did (the database's name for a
// restore or a compaction, the backup's for a backup): a kill before the first landed before the
// commit, one after the second after it, and the kills must land on both sides.
// Afterwards the database must open with its key, pass the integrity check and hold exactly the
// rows it held before, or after a restore's commit exactly the backup's rows; before a
// compaction's commit it is the same file, after it the compacted one. Before a backup's commit
// there is no backup file; after it there is one, which decodes and is checked as a restore checks
// it, and holds the database's rows. After every other kill the program starts on the database,
// which then holds the same on the same side, and no work file may be left beside it. Then the same
// operation runs again to its end in the same folder, over whatever is left there: afterwards no
// work file of it may be left anywhere, nor anything in the system's temporary folder. Only kills
// that landed while the child was at work count, the runs asked for must all be such kills, and a
// child that fails, or ends by any other signal than its kill, fails the harness.
//
//   bench_interruzioni_manutenzione <database.mdb> [runs [operations...]]      (default 20 for each operation)
//
// The input file is copied and left as it was.
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/LavoriInterrotti.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/CartellaDiLavoro.h"
#include "platform/Errore.h"
#include "platform/interaction/DialogService.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/stat.h>

namespace {

// The start's messages in a child: said on its error output, and answered.
class MessaggiDelFiglio : public ui::DialogService
{
public:
    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *) override
    {
        std::fprintf(stderr, "child says: %s\n", qPrintable(messaggio.testo));
        return ui::Risposta::Ok;
    }
    QString apriFile(const ui::RichiestaFile &, QWidget *) override { return {}; }
    QString salvaFile(const ui::RichiestaFile &, QWidget *) override { return {}; }
};

// A file's path with its folder's links followed, as the operations name the files they install.
QString percorsoCanonico(const QString &percorso)
{
    const QFileInfo file(percorso);
    const QString cartella = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (cartella.isEmpty() ? file.absolutePath() : cartella) + QLatin1Char('/') + file.fileName();
}

// The child: started as the program starts, then one operation on `database`, to its end, and the
// reading that follows it; or ("avvio") the start alone.
int figlio(const QString &operazione, const QString &database, const QString &backup)
{
    MessaggiDelFiglio messaggi;
    ui::impostaDialoghi(&messaggi);
    try {
        manutenzione::recuperaLavoriInterrotti(database);
        contesto().ricarica(database);
        if (operazione == QLatin1String("avvio"))
            return 0;
        // The operation's commit: its file taking its name.
        const QString alNome = percorsoCanonico(operazione == QLatin1String("backup") ? backup : database);
        CartellaDiLavoro::osservaNomiPresi([alNome](const QString &percorso, bool preso) {
            if (percorsoCanonico(percorso) == alNome)
                (void)(preso ? misure::segnalaCommit() : misure::segnalaPrimaDelCommit());
        });
        clsHuffman codec;
        if (!misure::segnalaInizio())
            return 1;
        if (operazione == QLatin1String("backup")) {
            if (!manutenzione::backupArchivio(codec, backup))
                return 1;
        } else if (operazione == QLatin1String("ripristino")) {
            manutenzione::ripristinaArchivio(codec, backup);
        } else {
            manutenzione::compattaArchivio();
        }
        misure::continuaDopoIlCommit();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "child: %s\n", errore.what());
    }
    return 1;
}

ino_t inodeDi(const QString &percorso)
{
    struct stat stato{};
    return ::stat(QFile::encodeName(percorso).constData(), &stato) == 0 ? stato.st_ino : 0;
}

// Every row of every table, sequences included, as one hash; empty when the file does not open
// with its key or fails the integrity check.
QByteArray impronta(const QString &percorso, QString &problema)
{
    try {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        auto controllo = c->prepara(QStringLiteral("PRAGMA integrity_check"));
        if (!controllo.next() || controllo.testo(0) != QLatin1String("ok")) {
            problema = QStringLiteral("integrity_check: ") + controllo.testo(0);
            return {};
        }
        QStringList tabelle;
        auto elenco = c->prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (elenco.next())
            tabelle << elenco.testo(0);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &tabella : tabelle) {
            // names read from the file's own catalogue
            // ordered by every column, which any table has (not all have a rowid)
            const int colonne = c->prepara(QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(tabella)).numeroColonne();
            QStringList ordine;
            for (int k = 1; k <= colonne; ++k)
                ordine << QString::number(k);
            auto righe = c->prepara(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(tabella, ordine.join(QLatin1Char(','))));
            hash.addData(tabella.toUtf8());
            while (righe.next())
                for (int k = 0; k < righe.numeroColonne(); ++k) {
                    hash.addData(righe.isNull(k) ? QByteArrayView("\1") : QByteArrayView("\2"));
                    hash.addData(righe.testo(k).toUtf8());
                }
        }
        return hash.result();
    } catch (const Errore &errore) {
        problema = errore.descrizione();
        return {};
    }
}

// The backup decoded and checked as the restore does, then compared with the rows it must hold.
// Empty when it is right.
QString controllaBackup(const QString &backup, const QString &decodificato, const QByteArray &attesa)
{
    QFile::remove(decodificato);
    try {
        clsHuffman codec;
        codec.decodificaFile(backup, decodificato);
        manutenzione::verificaArchivio(decodificato);
    } catch (const HuffmanError &errore) {
        return QStringLiteral("the backup does not decode: ") + errore.description();
    } catch (const Errore &errore) {
        return QStringLiteral("the backup is refused: ") + errore.descrizione();
    }
    QString problema;
    const QByteArray righe = impronta(decodificato, problema);
    QFile::remove(decodificato);
    if (righe != attesa)
        return problema.isEmpty() ? QStringLiteral("the backup holds other rows") : problema;
    return {};
}

// Work left beside the database: the work folders of the restore, the compaction and the backup's
// snapshot, and any other file but the database and the restore's dated copies.
QStringList avanziAccanto(const QString &cartella)
{
    QStringList trovati = QDir(cartella).entryList({CartellaDiLavoro::prefisso() + QLatin1Char('*')},
                                                   QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &nome : QDir(cartella).entryList(QDir::Files))
        if (nome != QLatin1String("dbqveuro.mdb") && !nome.startsWith(QLatin1String("dbqveuro_")))
            trovati << nome;
    return trovati;
}

// Besides those, the backup's work folders beside it and anything in the temporary folder.
QStringList avanzi(const QString &cartella, const QString &radice, const QString &temporanei)
{
    QStringList trovati = avanziAccanto(cartella);
    for (const QString &nome : QDir(radice).entryList({CartellaDiLavoro::prefisso() + QLatin1Char('*')},
                                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        trovati << nome;
    for (const QString &nome : QDir(temporanei).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        trovati << QDir(temporanei).filePath(nome);
    return trovati;
}

void svuota(const QString &cartella)
{
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
}

} // namespace

// The runs: for each operation five to their end to time the work (the median), then the kills.
int prove(const misure::ProveInterruzione &p)
{
    const QDir radice = QFileInfo(p.originale).absoluteDir();
    const QString altro = radice.filePath(QStringLiteral("altro.mdb"));
    const QString backupAltro = radice.filePath(QStringLiteral("altro.bk"));
    const QString cartella = radice.filePath(QStringLiteral("lavoro"));
    const QString database = cartella + QStringLiteral("/dbqveuro.mdb");
    const QString backup = radice.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    // A temporary folder of its own for the children, which must leave nothing there.
    const QString temporanei = radice.filePath(QStringLiteral("temporanei"));
    QDir().mkpath(temporanei);
    qputenv("TMPDIR", QFile::encodeName(temporanei));
    QFile::copy(p.ingresso.percorso(), altro);
    // The backup to restore holds other rows than the database it replaces.
    db::Connection::apri(altro, impostazioni::chiaveDatabase())
        ->eseguiScript(QStringLiteral("DELETE FROM Comuni WHERE IDCodiceComune % 3 = 0;"
                                      "INSERT INTO Comuni (Comune) VALUES ('Dal backup');"));
    if (misure::eseguiFiglio(p.programma.constData(), {QStringLiteral("backup"), altro, backupAltro}).esito != 0)
        return 2;
    QString problema;
    const QByteArray primaDi = impronta(p.originale, problema), delBackup = impronta(altro, problema);
    if (primaDi.isEmpty() || delBackup.isEmpty() || primaDi == delBackup) {
        std::fprintf(stderr, "cannot prepare: %s\n", qPrintable(problema));
        return 2;
    }

    std::mt19937 caso(20261212);
    bool tuttoBene = true;
    const QStringList tutte{QStringLiteral("backup"), QStringLiteral("ripristino"), QStringLiteral("compattazione")};
    for (const QString &operazione : p.parti.isEmpty() ? tutte : p.parti) {
        if (!tutte.contains(operazione)) {
            std::fprintf(stderr, "no such operation: %s\n", qPrintable(operazione));
            return 2;
        }
        const QString sorgente = operazione == QLatin1String("ripristino") ? backupAltro : backup;
        const bool diBackup = operazione == QLatin1String("backup");
        const bool diRipristino = operazione == QLatin1String("ripristino");
        // The database's file as each run starts: the compacted one is another.
        ino_t preparato = 0;
        const misure::Figlio figlio{p.programma, {operazione, database, sorgente}, [&] {
                                        svuota(cartella);
                                        QFile::copy(p.originale, database);
                                        preparato = inodeDi(database);
                                        if (diBackup)
                                            QFile::remove(backup);
                                    }};
        // How long the whole operation takes, the median of five runs: the kills fall anywhere
        // within it.
        const qint64 durata = misure::durataMediana(figlio, 5);
        if (durata < 0) {
            std::printf("%s: does not run to its end\n", qPrintable(operazione));
            return 1;
        }
        const QString decodificato = radice.filePath(QStringLiteral("decodificato.mdb"));
        int conRighePrima = 0, conRigheDelBackup = 0, backupControllati = 0, falliti = 0, riavvii = 0;
        const auto errore = [&](qint64 dopoUs, misure::Lato lato, const QString &cosa) {
            ++falliti;
            static const char *lati[] = {"before the commit", "at the commit", "after the commit"};
            std::printf("%s, killed after %lld us (%s): %s\n", qPrintable(operazione), static_cast<long long>(dopoUs),
                        lati[int(lato)], qPrintable(cosa));
        };
        // What the database and the backup hold, as `lato` requires; `quando` names the moment.
        const auto controllaFile = [&](qint64 dopoUs, misure::Lato lato, const QString &quando) {
            QString problema;
            const QByteArray adesso = impronta(database, problema);
            const bool prima = adesso == primaDi, delBackupOra = diRipristino && adesso == delBackup;
            if (prima)
                ++conRighePrima;
            else if (delBackupOra)
                ++conRigheDelBackup;
            if (!prima && !delBackupOra)
                errore(dopoUs, lato, quando + (problema.isEmpty() ? QStringLiteral("rows differ") : problema));
            else if (diRipristino && lato == misure::Lato::Prima && !prima)
                errore(dopoUs, lato, quando + QStringLiteral("the backup's rows before the commit"));
            else if (diRipristino && lato == misure::Lato::Dopo && !delBackupOra)
                errore(dopoUs, lato, quando + QStringLiteral("the rows before the restore after its commit"));
            if (operazione == QLatin1String("compattazione")) {
                const bool stesso = inodeDi(database) == preparato;
                if (lato == misure::Lato::Prima && !stesso)
                    errore(dopoUs, lato, quando + QStringLiteral("another file at the database's name before the commit"));
                else if (lato == misure::Lato::Dopo && stesso)
                    errore(dopoUs, lato, quando + QStringLiteral("the file it compacted still at its name after the commit"));
            }
            if (diBackup) {
                const bool c_e = QFile::exists(backup);
                if (lato == misure::Lato::Prima && c_e)
                    errore(dopoUs, lato, quando + QStringLiteral("a backup file before the commit"));
                else if (lato == misure::Lato::Dopo && !c_e)
                    errore(dopoUs, lato, quando + QStringLiteral("no backup file after the commit"));
                if (c_e) {
                    ++backupControllati;
                    const QString esito = controllaBackup(backup, decodificato, primaDi);
                    if (!esito.isEmpty())
                        errore(dopoUs, lato, quando + esito);
                }
            }
        };
        const misure::Colpi colpi = misure::uccisioniDuranteIlLavoro(figlio, durata, p.prove, true, caso, [&](qint64 dopoUs,
                                                                                                            const misure::Corsa &corsa) {
            const misure::Lato lato = misure::latoDi(corsa);
            controllaFile(dopoUs, lato, QString());
            // Every other time the program starts first: it finishes or undoes the operation as its
            // side of the commit requires, and leaves nothing beside the database.
            if (++riavvii % 2 == 0) {
                if (misure::eseguiFiglio(figlio.programma.constData(), {QStringLiteral("avvio"), database, sorgente}).esito != 0) {
                    errore(dopoUs, lato, QStringLiteral("the next start fails"));
                    return;
                }
                controllaFile(dopoUs, lato, QStringLiteral("after the next start, "));
                const QStringList rimasti = avanziAccanto(cartella);
                if (!rimasti.isEmpty())
                    errore(dopoUs, lato, QStringLiteral("left behind after the next start: ") + rimasti.join(QStringLiteral(", ")));
            }
            // Over what is left, the operation runs again to its end, and leaves nothing.
            if (misure::eseguiFiglio(figlio.programma.constData(), figlio.argomenti).esito != 0) {
                errore(dopoUs, lato, QStringLiteral("the next run fails"));
                return;
            }
            const QStringList rimasti = avanzi(cartella, radice.path(), temporanei);
            if (!rimasti.isEmpty())
                errore(dopoUs, lato, QStringLiteral("left behind after the next run: ") + rimasti.join(QStringLiteral(", ")));
            if (diBackup) {
                const QString esito = controllaBackup(backup, decodificato, primaDi);
                if (!esito.isEmpty())
                    errore(dopoUs, lato, QStringLiteral("after the next run, ") + esito);
            }
        });
        std::printf("%-13s %d kills while at work (%d before the commit, %d at it, %d after it; %d missed) over %.1f ms, "
                    "late by %.1f ms at most (a run %.1f ms): afterwards %d times the rows before, %d the backup's rows, "
                    "%d backups checked, %d wrong\n",
                    qPrintable(operazione), colpi.uccisi, colpi.primaDelCommit, colpi.alCommit, colpi.dopoIlCommit,
                    colpi.mancati, colpi.durataUs / 1000.0, colpi.ritardoMassimoUs / 1000.0, durata / 1000.0,
                    conRighePrima, conRigheDelBackup, backupControllati, falliti);
        const bool abbastanza = colpi.abbastanza(p.prove, true, operazione);
        tuttoBene = tuttoBene && falliti == 0 && abbastanza;
    }
    return misure::esito(tuttoBene, p.ingresso);
}

int main(int argc, char **argv)
{
    return misure::eseguiInterruzioni(
        argc, argv, "bench_interruzioni_manutenzione", 3,
        [](const QStringList &argomenti) { return figlio(argomenti[0], argomenti[1], argomenti[2]); }, prove);
}
