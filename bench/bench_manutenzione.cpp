// Backup, restore and compaction of the large database, as the program runs them, set against
// what the same work takes with tools that owe nothing to the program's code: copying the file
// and compressing the copy with zstd -1 (backup); decompressing it with zstd into a new file and
// a bare PRAGMA integrity_check of that file (restore); a bare VACUUM (compaction). Every file
// the anchors write is made durable, as the program's are. Also the process's memory peak across
// a backup and a restore, which stream the file through the codec, and the parts of a restore.
//
//   bench_manutenzione <large.mdb> [runs]      (default 5)
//
// The input file is copied first and left as it was; every operation works on the copy. zstd
// must be installed (scripts/bench installs it).
// Limits: backup within 1.3 to 1.6 times (copy + zstd -1) by scale (the rule's 2.5), restore within
// 2 times (zstd -d + integrity check + a bare open of the new file with its key) and compaction
// within 2 times (VACUUM + the same open): the rule's, at every scale. A backup, a restore or a
// compaction twice as slow fails on the machines measured. The
// backup starts from no backup file, as the anchors start from no file. The restore is mostly its
// integrity check, so its limit says little of its decode: bench_huffman holds the codec to its own.
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/SostituzioneArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "support/ConnessioneNuda.h"
#include "support/LimitePerScala.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs a program to its end; false when it cannot start or fails.
bool esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(-1) || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(programma), processo.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Makes a file another program wrote durable, as the program's own files are.
void rendiDurevole(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        std::fprintf(stderr, "cannot sync %s\n", qPrintable(file));
        std::exit(2);
    }
    ::close(fd);
}

// The limits the backup and the restore were first given; their own are tighter (see the header).
constexpr double LimiteRegolaBackup = 2.5, LimiteRegolaRipristino = 2;
// Five quiet runs at each scale on one machine: restore 0.87 to 1.20, compaction 1.15 to 1.44, at
// every scale; the backup's ratio grows with the file (0.52 to 1.18), one limit per scale. On
// other machines of the kind the backup up to 1.01 at 0.1 (with other work beside it) and 0.97 at
// 0.3. The restore and the compaction end with the program opening the new file as its database,
// some 65 ms of key derivation whatever the file's size: set against the bare check or VACUUM
// alone, which open it once, they grew as the file shrank (1.81 to 2.06 at 0.1, over the rule) and
// moved with the machine's speed at deriving a key. With a bare open of the new file in the anchor:
// restore 1.39, 1.27 and 1.30, compaction 1.52, 1.46 and 1.33 at 0.1, 0.3 and 1.0 on a machine where
// the anchor without it gave 2.24 and 1.89 at 0.1. Both take the rule's limit, which a twofold
// slowdown passes over at every scale.
constexpr misure::LimitiPerScala LimitiBackup{1.3, 1.3, 1.6};
constexpr misure::LimitiPerScala LimitiRipristino{LimiteRegolaRipristino, LimiteRegolaRipristino, LimiteRegolaRipristino},
    LimitiCompattazione{misure::LimiteRegola, misure::LimiteRegola, misure::LimiteRegola};

double piccoMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

// Dated copies the restores leave beside the database.
void rimuoviCopieDatate(const QString &cartella)
{
    for (const QString &nome : QDir(cartella).entryList({QStringLiteral("dbqveuro_*.mdb")}, QDir::Files))
        QFile::remove(QDir(cartella).filePath(nome));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_manutenzione <large.mdb> [runs]\n");
        return 2;
    }
    misure::impostazioniProprie();
    QCoreApplication app(argc, argv);
    const misure::StatoFile ingresso(QString::fromLocal8Bit(argv[1]));
    const int prove = argc > 2 ? std::atoi(argv[2]) : 5; // 3 left the backup and the restore spread over twice their range

    // Beside one another on one file system, as in the program's folder.
    QTemporaryDir cartella(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-manutenzione-XXXXXX"));
    const QString database = cartella.filePath(QStringLiteral("dbqveuro.mdb"));
    const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    const QString copiaFile = cartella.filePath(QStringLiteral("copia.mdb"));
    const QString perVacuum = cartella.filePath(QStringLiteral("vacuum.mdb"));
    misure::copiaDurevole(ingresso.percorso(), database);
    const double mb = QFileInfo(database).size() / 1e6;

    try {
        contesto().ricarica(database);
        clsHuffman codec;

        // Memory: one backup and one restore, before anything holds the file in memory.
        const double prima = piccoMb();
        if (!manutenzione::backupArchivio(codec, backup))
            return 2;
        const double dopoBackup = piccoMb();
        manutenzione::ripristinaArchivio(codec, backup);
        rimuoviCopieDatate(cartella.path());
        const double dopoRipristino = piccoMb();
        std::printf("database %.1f MB, backup %.1f MB\n", mb, QFileInfo(backup).size() / 1e6);
        std::printf("memory peak of the process: %.1f MB before, %.1f MB after a backup, %.1f MB after a restore "
                    "(+%.1f MB)\n", prima, dopoBackup, dopoRipristino, dopoRipristino - prima);

        const QString zstd = QStandardPaths::findExecutable(QStringLiteral("zstd"));
        if (zstd.isEmpty()) {
            std::fprintf(stderr, "zstd is not installed (scripts/bench installs it)\n");
            return 2;
        }
        const QString compresso = cartella.filePath(QStringLiteral("copia.zst"));
        const QString decompresso = cartella.filePath(QStringLiteral("decompresso.mdb"));
        const auto zstdMeno1 = [&] {
            if (!esegui(zstd, {QStringLiteral("-1"), QStringLiteral("-q"), QStringLiteral("-f"), copiaFile,
                               QStringLiteral("-o"), compresso}))
                std::exit(2);
            rendiDurevole(compresso);
        };
        // The check a restore cannot do without, on its own connection.
        const auto controllo = [&] {
            auto file = db::Connection::apri(decompresso, impostazioni::chiaveDatabase());
            file->eseguiScript(QStringLiteral("PRAGMA cache_size = -16384;"));
            auto esito = file->prepara(QStringLiteral("PRAGMA integrity_check"));
            if (!esito.next() || esito.testo(0) != QLatin1String("ok")) {
                std::fprintf(stderr, "the integrity check fails\n");
                std::exit(2);
            }
        };
        std::unique_ptr<manutenzione::FileDiLavoro> tenuto;
        std::shared_ptr<manutenzione::GiornaleDiLavoro> giornale;

        const std::vector<double> tempi = misure::miglioriATurno(prove, {
            {[&] { QFile::remove(copiaFile); }, [&] { misure::copiaDurevole(database, copiaFile); }},
            {[&] { QFile::remove(compresso); }, zstdMeno1},
            {[&] { QFile::remove(decompresso); }, [&] {
                 if (!esegui(zstd, {QStringLiteral("-d"), QStringLiteral("-q"), QStringLiteral("-f"), compresso,
                                    QStringLiteral("-o"), decompresso}))
                     std::exit(2);
                 rendiDurevole(decompresso);
             }},
            {{}, controllo},
            // What every restore and compaction ends with, the program opening the new file as its
            // database: a bare open of it with its key (the key's derivation), through the plain library.
            {{}, [&] { misure::ConnessioneNuda aperto(decompresso); }},
            // A new backup file, as the anchors write new files: replacing one would charge the backup
            // with the file system freeing the old one's blocks.
            {[&] { QFile::remove(backup); }, [&] { manutenzione::backupArchivio(codec, backup); }},
            {[&] { rimuoviCopieDatate(cartella.path()); }, [&] { manutenzione::ripristinaArchivio(codec, backup); }},
            {[&] { rimuoviCopieDatate(cartella.path()); misure::copiaDurevole(database, perVacuum); },
             [&] { db::Connection::apri(perVacuum, impostazioni::chiaveDatabase())->eseguiScript(QStringLiteral("VACUUM;")); }},
            {{}, [&] { manutenzione::compattaArchivio(); }},
            {[&] { QFile::remove(copiaFile); }, [&] {
                 contesto().connessione().esportaCifrato(copiaFile, impostazioni::chiaveDatabase());
             }},
            {[&] { QFile::remove(copiaFile); }, [&] { codec.EncodeFile(database, copiaFile); }},
            // The restore's steps one by one, as ripristinaArchivio takes them.
            {[&] {
                 rimuoviCopieDatate(cartella.path());
                 giornale.reset();
                 tenuto.reset();
                 tenuto = std::make_unique<manutenzione::FileDiLavoro>(cartella.path(), QStringLiteral("DBQVEURO_bk.mdb"));
                 giornale = manutenzione::iniziaGiornale(*tenuto, manutenzione::RegistroDiLavoro::Operazione::Ripristino);
             },
             [&] { codec.decodificaNelFile(backup, tenuto->descrittore(), tenuto->cartella()); }},
            {{}, [&] { manutenzione::verificaArchivio(tenuto->percorso()); }},
            {{}, [&] {
                 manutenzione::sostituisciArchivio(*tenuto, giornale, manutenzione::copiaDatata(database));
                 giornale->chiudi();
             }},
        });
        giornale.reset();
        tenuto.reset();
        const double fileCopia = tempi[0], compressione = tempi[1], decompressione = tempi[2], integrita = tempi[3],
                     apertura = tempi[4], tBackup = tempi[5], tRipristino = tempi[6], vacuum = tempi[7],
                     tCompattazione = tempi[8], esportazione = tempi[9], codifica = tempi[10], decodifica = tempi[11],
                     verifica = tempi[12], sostituzione = tempi[13];
        rimuoviCopieDatate(cartella.path());

        std::printf("best of %d, wall-clock ms: file copy %.0f, zstd -1 %.0f, zstd -d %.0f, integrity check %.0f, "
                    "bare open with the key %.0f, VACUUM %.0f\n", prove, fileCopia, compressione, decompressione, integrita,
                    apertura, vacuum);
        std::printf("parts: encrypted export (the compaction's work file) %.0f ms, codec file to file: encode %.0f ms, "
                    "decode %.0f ms\n", esportazione, codifica, decodifica);
        std::printf("restore in its steps: decode %.0f ms, check %.0f ms (the bare integrity check %.0f ms of it), "
                    "replacing the file and opening it again %.0f ms\n", decodifica, verifica, integrita, sostituzione);
        const misure::Rapporto backup{tBackup, fileCopia + compressione,
                                      misure::limitePerScala(ingresso.percorso(), LimitiBackup), LimiteRegolaBackup};
        const misure::Rapporto ripristino{tRipristino, decompressione + integrita + apertura,
                                          misure::limitePerScala(ingresso.percorso(), LimitiRipristino),
                                          LimiteRegolaRipristino};
        const misure::Rapporto compattazione{tCompattazione, vacuum + apertura,
                                             misure::limitePerScala(ingresso.percorso(), LimitiCompattazione),
                                             misure::LimiteRegola};
        std::printf("backup against copy + zstd -1:              %s\n", backup.figure().constData());
        std::printf("restore against zstd -d + check + open:     %s\n", ripristino.figure().constData());
        std::printf("compaction against VACUUM + open:           %s\n", compattazione.figure().constData());
        misure::riportaVerifica(QStringLiteral("backup"), backup);
        misure::riportaVerifica(QStringLiteral("restore"), ripristino);
        misure::riportaVerifica(QStringLiteral("compaction"), compattazione);
        contesto().chiudi();
        const bool entro = backup.entro() && ripristino.entro() && compattazione.entro();
        return misure::esito(entro, ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "%d %s\n", errore.numero(), qPrintable(errore.descrizione()));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "%s\n", errore.what());
    }
    return 2;
}
