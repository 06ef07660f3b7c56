// Backup, restore and compaction of the large database, as the program runs them, set against
// what they cannot do without: copying the file plus the codec's own time on it in memory
// (backup, restore), and a bare VACUUM (compaction). Also the process's memory peak across a
// backup and a restore, which stream the file through the codec.
//
//   bench_manutenzione <large.mdb> [runs]      (default 3)
//
// The input file is copied first and left as it was; every operation works on the copy.
// Limits: backup and restore within 2 times (copy + codec), compaction within 2 times VACUUM.
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/SostituzioneArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"
#include "support/Misure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Copies a file as a plain program would, to a new file made durable at the end.
void copia(const QString &da, const QString &a)
{
    QFile::remove(a);
    QFile ingresso(da), uscita(a);
    if (!ingresso.open(QIODevice::ReadOnly) || !uscita.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(da));
        std::exit(2);
    }
    QByteArray blocco(8 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = ingresso.read(blocco.data(), blocco.size());
        if (letti <= 0)
            break;
        uscita.write(blocco.constData(), letti);
    }
    uscita.flush();
    ::fsync(uscita.handle());
}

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
    const int prove = argc > 2 ? std::atoi(argv[2]) : 3;

    // Beside one another on one file system, as in the program's folder.
    QTemporaryDir cartella(QFileInfo(ingresso.percorso()).absolutePath() + QStringLiteral("/bench-manutenzione-XXXXXX"));
    const QString database = cartella.filePath(QStringLiteral("dbqveuro.mdb"));
    const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    const QString copiaFile = cartella.filePath(QStringLiteral("copia.mdb"));
    const QString perVacuum = cartella.filePath(QStringLiteral("vacuum.mdb"));
    copia(ingresso.percorso(), database);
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

        // The codec's own time, in memory, on the database file's bytes.
        QByteArray piano;
        {
            QFile f(database);
            f.open(QIODevice::ReadOnly);
            piano = f.readAll();
        }
        QByteArray flusso = piano;
        codec.EncodeByte(flusso, flusso.size());

        // The codec's own time: the copy of the array it works on is made before the clock starts.
        double codifica = 1e300, decodifica = 1e300;
        for (int prova = 0; prova < prove; ++prova) {
            for (QByteArray *dati : {&piano, &flusso}) {
                QByteArray lavoro = *dati;
                lavoro.detach();
                QElapsedTimer orologio;
                orologio.start();
                if (dati == &piano)
                    codec.EncodeByte(lavoro, lavoro.size());
                else
                    codec.DecodeByte(lavoro, lavoro.size());
                (dati == &piano ? codifica : decodifica) =
                    std::min(dati == &piano ? codifica : decodifica, orologio.nsecsElapsed() / 1e6);
            }
        }

        const std::vector<double> tempi = misure::miglioriATurno(prove, {
            [&] { copia(database, copiaFile); },
            [] {},
            [] {},
            [&] { manutenzione::backupArchivio(codec, backup); },
            [&] { manutenzione::ripristinaArchivio(codec, backup); },
            [&] { rimuoviCopieDatate(cartella.path()); copia(database, perVacuum); },
            [&] { db::Connection::apri(perVacuum, impostazioni::chiaveDatabase())->eseguiScript(QStringLiteral("VACUUM;")); },
            [&] { manutenzione::compattaArchivio(); },
            [&] {
                QFile::remove(copiaFile);
                contesto().connessione().esportaCifrato(copiaFile, impostazioni::chiaveDatabase());
            },
            [&] { codec.EncodeFile(database, backup); },
            [&] { codec.decodificaFile(backup, copiaFile); },
        });
        const double fileCopia = tempi[0], tBackup = tempi[3],
                     tRipristino = tempi[4], vacuum = tempi[6], compattazione = tempi[7];

        std::printf("best of %d, wall-clock ms: file copy %.0f, codec encode %.0f, decode %.0f, VACUUM %.0f\n", prove,
                    fileCopia, codifica, decodifica, vacuum);
        const double limiteBackup = 2 * (fileCopia + codifica), limiteRipristino = 2 * (fileCopia + decodifica),
                     limiteCompattazione = 2 * vacuum;
        std::printf("parts: encrypted export (the compaction's work file) %.0f ms, codec file to file: encode %.0f ms, decode %.0f ms\n", tempi[8],
                    tempi[9], tempi[10]);
        std::printf("backup      %7.0f ms  limit 2 x (copy + encode) = %7.0f ms  ratio %.2f\n", tBackup, limiteBackup,
                    tBackup / (fileCopia + codifica));
        std::printf("restore     %7.0f ms  limit 2 x (copy + decode) = %7.0f ms  ratio %.2f\n", tRipristino,
                    limiteRipristino, tRipristino / (fileCopia + decodifica));
        std::printf("compaction  %7.0f ms  limit 2 x VACUUM          = %7.0f ms  ratio %.2f\n", compattazione,
                    limiteCompattazione, compattazione / vacuum);
        contesto().chiudi();
        const bool entro = tBackup <= limiteBackup && tRipristino <= limiteRipristino && compattazione <= limiteCompattazione;
        return misure::esito(entro, ingresso);
    } catch (const Errore &errore) {
        std::fprintf(stderr, "%d %s\n", errore.numero(), qPrintable(errore.descrizione()));
    } catch (const HuffmanError &errore) {
        std::fprintf(stderr, "%s\n", errore.what());
    }
    return 2;
}
