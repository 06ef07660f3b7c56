#include "maintenance/data/LavoriInterrotti.h"

#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/FileAbbandonati.h"
#include "maintenance/data/FileDiLavoro.h"
#include "maintenance/data/RipristinoArchivio.h"

#include <QDir>
#include <QFileInfo>

namespace manutenzione {

void rimuoviLavoriInterrotti(const QString &percorso)
{
    // The operations work beside the file a link leads to.
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    const QString percorsoDatabase = reale.isEmpty() ? percorso : reale;
    const QString cartella = QFileInfo(percorsoDatabase).absolutePath();
    const QString ripristino = fileLavoroRipristino(percorsoDatabase);
    rimuoviSeAbbandonato(fileLavoroCompattazione(percorsoDatabase), percorsoDatabase);
    rimuoviSeAbbandonato(ripristino, percorsoDatabase);
    rimuoviFileAbbandonati(cartella, prefissoIstantanea(), QStringLiteral("\\.mdb"), percorsoDatabase);
    // The temporary files the codec writes a file through: the restore's work file written so by
    // earlier versions, and a backup's when the user keeps backups beside the database.
    rimuoviTemporaneiAbbandonati(ripristino, percorsoDatabase);
    rimuoviTemporaneiAbbandonati(QDir(cartella).filePath(nomeFileBackup()), percorsoDatabase);
}

} // namespace manutenzione
