#pragma once
// What the tests of the backup, the restore and the compaction share: the rows of the databases
// they work on, how they compare files and rows, and the codec's messages they expect.
#include "core/data/Impostazioni.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/db/Connection.h"
#include "support/CartelleDiLavoro.h"
#include "support/DatabaseDiProva.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

namespace provearchivio {


inline const QString Fixture = QStringLiteral(
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Bergamo', 'BG', '24100');"
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Lodi', 'LO', '26900');");

// A file of the business that made the backup: accented names under unique indexes, prices.
inline const QString RigheDelBackup = QStringLiteral(
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Forlì', 'FC', '47121'), ('Èrba', 'CO', '22036'),"
    " ('ancona', 'AN', '60121'), ('Cantù', 'CO', '22063'), ('Paternò', 'CT', '95047'), ('Zola Predosa', 'BO', '40069');"
    "INSERT INTO Clienti (IDCliente, Cliente, Tipo) VALUES (1, 'ÀNCORA SRL', 'C'), (2, 'Società Benefica', 'C'),"
    " (3, 'ZETA', 'F');"
    "INSERT INTO Articoli (IDArticolo, CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) VALUES"
    " (1, 'VITE-È', 'Vite è lunga', 1), (2, 'dado', 'Dado', 2);"
    "INSERT INTO ListiniPrezzi (IDArticolo, IDListino, Prezzo) VALUES (1, 1, 10000), (1, 2, 9000), (2, 1, 500);"
    "INSERT INTO Fatture (IDFattura, NumeroDocumento, AnnoDocumento, IDCliente, NumeroRegistro, TipoDocumento)"
    " VALUES (1, 1, 2025, 1, 1, 2);"
    "INSERT INTO Archivi (AnnoArchivio) VALUES (2025);");

// The prices read through a view: every read works, every write fails.
inline const QString ListiniVista = QStringLiteral(
    "DROP TABLE ListiniPrezzi; "
    "CREATE VIEW ListiniPrezzi AS SELECT IDArticolo, 1 AS IDListino, 0 AS Prezzo FROM Articoli;");

// Every row of every table, sequences included, as text: what "holds the same rows" compares.
inline QStringList righe(db::Connection &connessione)
{
    QStringList tabelle;
    {
        auto elenco = connessione.prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (elenco.next())
            tabelle << elenco.testo(0);
    }
    QStringList tutte;
    for (const QString &tabella : tabelle) {
        // names read from the file's own catalogue
        auto query = connessione.prepara(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(tabella));
        while (query.next()) {
            QString riga = tabella;
            for (int c = 0; c < query.numeroColonne(); ++c)
                riga += QLatin1Char('|') + (query.isNull(c) ? QStringLiteral("<null>") : query.testo(c));
            tutte << riga;
        }
    }
    return tutte;
}

inline QStringList righeDi(const QString &percorso)
{
    return righe(*db::Connection::apri(percorso, impostazioni::chiaveDatabase()));
}

inline QByteArray improntaDi(const QByteArray &dati)
{
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
}

inline QByteArray improntaFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// What the user sees in a folder, and any work folder left there.
inline QStringList fileIn(const QString &cartella)
{
    return testsupport::fileECartelleDiLavoro(cartella);
}

inline void scriviContenuto(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(dati), dati.size());
}

// A backup of another business's rows, to restore, written in `cartella`.
inline QString backupDiAltreRighe(const QString &cartella)
{
    const QString altro = QDir(cartella).filePath(QStringLiteral("altro.mdb"));
    const QString backup = QDir(cartella).filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    testsupport::creaDatabase(altro, RigheDelBackup);
    clsHuffman h;
    if (!h.EncodeFile(altro, backup))
        QTest::qFail("the backup to restore cannot be written", __FILE__, __LINE__);
    return backup;
}

// The operation that puts a new file in the database's place: the restore of `backup` through
// `h`, or the compaction. Throws as they do.
inline void ripristinoOCompattazione(bool ripristino, clsHuffman &h, const QString &backup)
{
    if (ripristino)
        manutenzione::ripristinaArchivio(h, backup);
    else
        manutenzione::compattaArchivio();
}

struct Messaggi
{
    explicit Messaggi(clsHuffman &h)
    {
        QObject::connect(&h, &clsHuffman::Message, &h, [this](const QString &t, clsHuffman::MessageIcon i) {
            testi << t;
            icone << i;
        });
    }
    QStringList testi;
    QList<clsHuffman::MessageIcon> icone;
};

inline const QString MessaggioBackupFatto = QStringLiteral("Il Backup e stato fatto e salvato. .\n"
                                           "si consiglia di effettuare periodicamente l'operazione di backup.");
inline const QString Ripristinato = QStringLiteral("Il Database e stato ripristinato. .");
inline const QString Corrotto = QStringLiteral("Il Data base e corrotto (checksum non accettato i valori)");
// Permissions as they are for whoever asks, besides the owner's, group's and others' own.
inline constexpr QFileDevice::Permissions PermessiUtente = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

inline const QString NonIdentificato =
    QStringLiteral("Impossibile fare il Backup o HE3 e corrotto.(identificazione stringa non trovata)");

} // namespace provearchivio
