// Backup, restore and compaction cut short: a child process runs the operation on a copy of the
// database and is killed (SIGKILL) at a random moment of it; afterwards the database must open
// with its key, pass the integrity check and hold exactly the rows it held before, or, after a
// restore that got as far as replacing the file, exactly the backup's rows. A backup file that
// is there after a cut backup is decoded and checked as a restore checks it, and must hold the
// database's rows. Then the same operation runs again to its end in the same folder, over
// whatever the cut left there: afterwards no work file of it may be left anywhere. Only kills
// that landed while the child was at work count, and the runs asked for must all be such kills.
//
//   bench_interruzioni_manutenzione <database.mdb> [runs]      (default 20 for each operation)
//
// The input file is copied and left as it was.
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/FileAbbandonati.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/FiglioInterrotto.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// The child: one operation on `database`, to its end.
int figlio(const QString &operazione, const QString &database, const QString &backup)
{
    try {
        contesto().ricarica(database);
        clsHuffman codec;
        if (!misure::segnalaInizio())
            return 1;
        if (operazione == QLatin1String("backup"))
            return manutenzione::backupArchivio(codec, backup) ? 0 : 1;
        if (operazione == QLatin1String("ripristino"))
            manutenzione::ripristinaArchivio(codec, backup);
        else
            manutenzione::compattaArchivio();
        return 0;
    } catch (const Errore &errore) {
        std::fprintf(stderr, "child: %s\n", qPrintable(errore.descrizione()));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "child: %s\n", errore.what());
    }
    return 1;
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

// Work files an operation left behind: its temporary files beside the database and the backup,
// the restore's and the compaction's work files, the backup's snapshot.
QStringList avanzi(const QString &cartella, const QString &radice)
{
    QStringList trovati;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files))
        if (nome != QLatin1String("dbqveuro.mdb") && !nome.startsWith(QLatin1String("dbqveuro_")))
            trovati << nome;
    for (const QString &nome : QDir(radice).entryList({QStringLiteral("*.tmp-*")}, QDir::Files))
        trovati << nome;
    // Snapshots of processes that are gone (another program's backup may be running meanwhile).
    const QRegularExpression istantanea(QStringLiteral("^DBQVEURO_istantanea-(\\d+)\\.mdb$"));
    for (const QString &nome : QDir::temp().entryList({QStringLiteral("DBQVEURO_istantanea-*")}, QDir::Files)) {
        const auto trovata = istantanea.match(nome);
        if (trovata.hasMatch() && !manutenzione::processoVivo(trovata.captured(1).toLongLong()))
            trovati << QDir::temp().filePath(nome);
    }
    return trovati;
}

void svuota(const QString &cartella)
{
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
}

// Runs the child on `database`; with `dopoUs` >= 0 it is killed that many microseconds after its
// operation began. The exit status, or -1 when it was killed; `durataUs` is how long the
// operation ran.
int esegui(const char *programma, const QString &operazione, const QString &database, const QString &backup,
           qint64 dopoUs, qint64 *durataUs = nullptr)
{
    return misure::eseguiFiglio(programma, {operazione, database, backup}, dopoUs, durataUs);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 5 && QByteArray(argv[1]) == "--figlio") {
        QCoreApplication app(argc, argv);
        return figlio(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_interruzioni_manutenzione <database.mdb> [runs]\n");
        return 2;
    }
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::atoi(argv[2]) : 20;
    const QString programma = QCoreApplication::applicationFilePath();

    QTemporaryDir radice(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-interruzioni-XXXXXX"));
    const QString originale = radice.filePath(QStringLiteral("originale.mdb"));
    const QString altro = radice.filePath(QStringLiteral("altro.mdb"));
    const QString backupAltro = radice.filePath(QStringLiteral("altro.bk"));
    const QString cartella = radice.filePath(QStringLiteral("lavoro"));
    const QString database = cartella + QStringLiteral("/dbqveuro.mdb");
    const QString backup = radice.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    QFile::copy(ingresso.percorso(), originale);
    QFile::copy(ingresso.percorso(), altro);
    // The backup to restore holds other rows than the database it replaces.
    db::Connection::apri(altro, impostazioni::chiaveDatabase())
        ->eseguiScript(QStringLiteral("DELETE FROM Comuni WHERE IDCodiceComune % 3 = 0;"
                                      "INSERT INTO Comuni (Comune) VALUES ('Dal backup');"));
    if (esegui(programma.toLocal8Bit().constData(), QStringLiteral("backup"), altro, backupAltro, -1) != 0)
        return 2;
    QString problema;
    const QByteArray primaDi = impronta(originale, problema), delBackup = impronta(altro, problema);
    if (primaDi.isEmpty() || delBackup.isEmpty() || primaDi == delBackup) {
        std::fprintf(stderr, "cannot prepare: %s\n", qPrintable(problema));
        return 2;
    }

    std::mt19937 caso(20261212);
    bool tuttoBene = true;
    for (const QString &operazione : {QStringLiteral("backup"), QStringLiteral("ripristino"), QStringLiteral("compattazione")}) {
        const QString sorgente = operazione == QLatin1String("ripristino") ? backupAltro : backup;
        // How long the whole operation takes: the kills fall anywhere within it.
        svuota(cartella);
        QFile::copy(originale, database);
        qint64 durata = 0;
        if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, -1, &durata) != 0) {
            std::printf("%s: does not run to its end\n", qPrintable(operazione));
            return 1;
        }
        const bool diBackup = operazione == QLatin1String("backup");
        const QString decodificato = radice.filePath(QStringLiteral("decodificato.mdb"));
        int uccisi = 0, mancati = 0, primaDellaSostituzione = 0, dopo = 0, backupControllati = 0, falliti = 0;
        const auto errore = [&](qint64 dopoUs, const QString &cosa) {
            ++falliti;
            std::printf("%s, killed after %lld us: %s\n", qPrintable(operazione), static_cast<long long>(dopoUs),
                        qPrintable(cosa));
        };
        for (int tentativo = 0; uccisi < prove && tentativo < prove * 4; ++tentativo) {
            svuota(cartella);
            QFile::copy(originale, database);
            if (diBackup)
                QFile::remove(backup);
            const qint64 dopoUs = std::uniform_int_distribution<qint64>(0, durata)(caso);
            if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, dopoUs) != -1) {
                // The child had ended: the kill missed the work, and the next ones are drawn sooner.
                ++mancati;
                durata = durata * 9 / 10;
                continue;
            }
            ++uccisi;
            QString problema;
            const QByteArray adesso = impronta(database, problema);
            if (adesso == primaDi)
                ++primaDellaSostituzione;
            else if (operazione == QLatin1String("ripristino") && adesso == delBackup)
                ++dopo;
            else
                errore(dopoUs, problema.isEmpty() ? QStringLiteral("rows differ") : problema);
            if (diBackup && QFile::exists(backup)) {
                ++backupControllati;
                const QString esito = controllaBackup(backup, decodificato, primaDi);
                if (!esito.isEmpty())
                    errore(dopoUs, esito);
            }
            // Over what the cut left behind, the operation runs again to its end, and leaves nothing.
            if (esegui(programma.toLocal8Bit().constData(), operazione, database, sorgente, -1) != 0) {
                errore(dopoUs, QStringLiteral("the next run fails"));
                continue;
            }
            const QStringList rimasti = avanzi(cartella, radice.path());
            if (!rimasti.isEmpty())
                errore(dopoUs, QStringLiteral("left behind after the next run: ") + rimasti.join(QStringLiteral(", ")));
            if (diBackup) {
                const QString esito = controllaBackup(backup, decodificato, primaDi);
                if (!esito.isEmpty())
                    errore(dopoUs, QStringLiteral("after the next run, ") + esito);
            }
        }
        std::printf("%-13s %d kills while at work (%d missed) over %.1f ms: afterwards %d with the rows before, %d with "
                    "the backup's rows, %d backups checked, %d wrong\n",
                    qPrintable(operazione), uccisi, mancati, durata / 1000.0, primaDellaSostituzione, dopo,
                    backupControllati, falliti);
        if (uccisi < prove)
            std::printf("%s: too few kills landed inside the work, %d of %d\n", qPrintable(operazione), uccisi, prove);
        tuttoBene = tuttoBene && falliti == 0 && uccisi >= prove;
    }
    return misure::esito(tuttoBene, ingresso);
}
