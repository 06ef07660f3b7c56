#include "support/UltimoAnno.h"

#include "core/data/ContestoProgramma.h"
#include "core/data/modMain.h"
#include "platform/db/Connection.h"
#include "support/Misure.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace misure {

bool apriSullUltimoAnno(int argc, char **argv, const char *nome, int &prove, qint64 &anno)
{
    const QString percorso = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (argc < 2 || !QFile::exists(percorso)) {
        std::fprintf(stderr, "usage: %s <database.mdb> [runs]\n", nome);
        return false;
    }
    prove = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    if (!apriInLettura(percorso))
        return false;
    contesto().caricaDati();
    auto query = modMain::ConnessioneDB().prepara(QStringLiteral("SELECT max(AnnoDocumento) FROM Fatture"));
    anno = query.next() ? query.intero(0) : 0;
    contesto().annoRiferimento = QString::number(anno);
    return true;
}

} // namespace misure
