/*
 * Opens the file read-only, loads the program's master data, then reads the year with `sqlAnno`
 * and makes it the working year, in that order.
 */
#include "support/UltimoAnno.h"

#include "core/data/ContestoProgramma.h"
#include "support/Misure.h"
#include "support/QueryNude.h"

namespace misure {

QString apriSullUltimoAnno(const QString &percorso, QTemporaryDir &cartella, qint64 &anno, const QString &sqlAnno)
{
    const QString file = fileDaAprire(percorso, cartella);
    if (file.isEmpty() || !apriInLettura(file))
        return {};
    contesto().caricaDati();
    anno = numero(sqlAnno);
    contesto().annoRiferimento = QString::number(anno);
    return file;
}

} // namespace misure
