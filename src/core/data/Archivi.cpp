/*
 * Reads and writes the Archivi table through the program's shared connection; ApriAnno changes
 * only the working year in the context and the stored settings.
 */
#include "core/data/Archivi.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"

namespace modArchivi {

bool EsisteArchivio()
{
    auto riga = modMain::ConnessioneDB().prepara(
        QStringLiteral("SELECT Max(AnnoArchivio) AS AnnoRiferimentoArchivio FROM Archivi"));
    // With no rows Max gives NULL, hence both tests: a table holding only year 0 counts as no
    // archive.
    return riga.next() && !riga.isNull(0) && riga.intero(0) != 0;
}

bool EsisteAnnoArchivio(int anno)
{
    auto riga = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT IDArchivio FROM Archivi WHERE AnnoArchivio = ?"));
    riga.bindTutti({anno});
    // Any matching row counts, whatever its ID.
    return riga.next();
}

void CreaArchivio(int anno)
{
    modMain::ConnessioneDB().esegui(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (?)"), {anno});
}

void ApriAnno(qint64 anno)
{
    // Kept as text in the context and saved, so the next start reads the same year back.
    contesto().annoRiferimento = QString::number(anno);
    impostazioni::salva(impostazioni::Impostazioni, impostazioni::AnnoRiferimento, contesto().annoRiferimento);
}

} // namespace modArchivi
