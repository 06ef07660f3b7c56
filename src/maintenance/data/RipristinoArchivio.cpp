#include "maintenance/data/RipristinoArchivio.h"

#include "core/data/ContestoProgramma.h"
#include "maintenance/data/SostituzioneArchivio.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/Errore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace manutenzione {

QString fileLavoroRipristino(const QString &percorsoDatabase)
{
    return QFileInfo(percorsoDatabase).absoluteDir().filePath(QStringLiteral("DBQVEURO_bk.mdb"));
}

void ripristinaArchivio(clsHuffman &huffman, const QString &backup)
{
    const QString percorso = contesto().connessione().percorso();
    const QString lavoro = fileLavoroRipristino(percorso);
    QDir().mkpath(QFileInfo(lavoro).absolutePath());
    // One left by a restore that was cut short.
    QFile::remove(lavoro);
    // Whatever happens, the work file does not stay behind.
    struct Rimuovi
    {
        QString percorso;
        ~Rimuovi() { QFile::remove(percorso); }
    } rimuovi{lavoro};

    huffman.decodificaFile(backup, lavoro);
    try {
        verificaArchivio(lavoro);
    } catch (const Errore &errore) {
        throw Errore(errore.numero(), errore.descrizione() + QStringLiteral("\nL'archivio in uso non è stato modificato."));
    }
    sostituisciArchivio(lavoro, copiaDatata(percorso));
    emit huffman.Message(QStringLiteral("Il Database e stato ripristinato. ."), clsHuffman::MessageIcon::Information);
}

} // namespace manutenzione
