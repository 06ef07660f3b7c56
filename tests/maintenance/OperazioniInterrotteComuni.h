#pragma once
// What the tests of operations cut short and of the start that follows share: a database with a
// backup of it, the program's start as the user starts it, the names and the messages they look for.
#include "core/Avvio.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "support/ChiamataNegata.h"
#include "support/DatabaseDiProva.h"
#include "support/FiglioTracciato.h"
#include "support/FinestreAvvioFinte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace provainterrotte {

// Enough rows for each operation to be caught in the middle of its work.
inline const QString RigheInterrotte = QStringLiteral(
    "INSERT INTO Archivi (AnnoArchivio) VALUES (2005);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
    "INSERT INTO Comuni (Comune, Provincia) SELECT 'Comune numero ' || i, 'XX' FROM n;");

inline const QString ComuniInOrdine = QStringLiteral("SELECT Comune FROM Comuni ORDER BY Comune");

// The dated names the restore gives the previous database beside it.
inline const QRegularExpression NomeDatato(QStringLiteral("^dbqveuro_\\d{8}_\\d{6}(_\\d+)?\\.mdb$"));

// The municipalities of the database file `percorso`, opened as a file of its own; empty when it
// fails the integrity check.
inline QStringList comuniNelFile(const QString &percorso)
{
    auto connessione = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
    if (!testsupport::problemiIntegrita(*connessione).isEmpty())
        return {};
    QStringList comuni;
    auto query = connessione->prepara(ComuniInOrdine);
    while (query.next())
        comuni << query.testo(0);
    return comuni;
}

// The program started on `percorso` as the user starts it, up to its main window.
inline bool avviaIlProgramma(const QString &percorso)
{
    impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), percorso);
    testsupport::FinestreAvvioFinte finestre;
    return modMain::Main(finestre) == modMain::EsitoAvvio::Avviato;
}

// A database, a backup of it in a folder of its own, then a municipality added: the rows of each.
// The program's connection is closed again.
struct DatabaseDopoIlBackup
{
    testsupport::DatabaseDiProva database{RigheInterrotte};
    QTemporaryDir altrove;
    QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    QStringList delBackup, prima;
    bool fatto = false;

    DatabaseDopoIlBackup()
    {
        database.apriComeConnessioneProgramma();
        {
            clsHuffman h;
            fatto = manutenzione::backupArchivio(h, backup);
        }
        delBackup = database.righe(ComuniInOrdine);
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Dopo il backup')"));
        prima = database.righe(ComuniInOrdine);
        contesto().chiudi();
    }
};

// The restore of `backup` over the database at `percorso`, as a child runs it (eseguiTracciato),
// where the file system has second names or, without `secondiNomi`, as one that has none.
inline std::function<void()> ripristinoNelFiglio(const QString &percorso, const QString &backup, bool secondiNomi)
{
    return [=] {
        if (!secondiNomi && !testsupport::senzaSecondiNomi())
            throw std::runtime_error("no filter");
        contesto().ricarica(percorso);
        clsHuffman h;
        manutenzione::ripristinaArchivio(h, backup);
    };
}

// A rename that took effect, from a work folder to `a` (any name beside the database when empty).
inline bool rinominaDalLavoro(const testsupport::ChiamataDiSistema &chiamata, const QString &a = {})
{
    return chiamata.finita && chiamata.rinomina() && chiamata.esito == 0 &&
           chiamata.primoPercorso().contains("/.quorvel-lavoro-") &&
           (a.isEmpty() ? !chiamata.secondoPercorso().contains("/.quorvel-lavoro-")
                        : chiamata.secondoPercorso() == QFile::encodeName(a));
}

// What the start says of a restore it found stopped.
inline QString ripristinoNonCompletato(const QString &database)
{
    return QStringLiteral("Un ripristino del database non è stato completato: il database '%1' è ancora quello di "
                          "prima del ripristino.")
        .arg(QDir::toNativeSeparators(database));
}
inline QString ripristinoAnnullato(const QString &database)
{
    return QStringLiteral("Un ripristino del database non è stato completato: il nuovo database non si è aperto, e il "
                          "ripristino è stato annullato. Il database '%1' è di nuovo quello di prima del ripristino.")
        .arg(QDir::toNativeSeparators(database));
}
inline QString ripristinoCompletato(const QString &database, const QString &precedente)
{
    return QStringLiteral("Un ripristino del database è stato completato: il database '%1' è ora quello del backup. Il "
                          "database di prima del ripristino è conservato come '%2'.")
        .arg(QDir::toNativeSeparators(database), QDir::toNativeSeparators(precedente));
}

} // namespace provainterrotte
