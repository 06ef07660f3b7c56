#include "articles/data/PrezziArticolo.h"
#include "core/data/ContestoProgramma.h"
#include "core/data/Impostazioni.h"
#include "maintenance/data/BackupArchivio.h"
#include "maintenance/data/CompattaArchivio.h"
#include "maintenance/data/RipristinoArchivio.h"
#include "maintenance/data/SchemaDelProgramma.h"
#include "maintenance/data/VerificaArchivio.h"
#include "maintenance/data/clsHuffman.h"
#include "platform/CartellaDiLavoro.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/BloccoArchivio.h"
#include "platform/db/DbError.h"
#include "platform/db/Transazione.h"
#include "support/AperturaOsservata.h"
#include "support/CartelleDiLavoro.h"
#include "support/ChiamataNegata.h"
#include "support/DatabaseDiProva.h"
#include "support/DialoghiScriptati.h"
#include "support/DiscoPieno.h"
#include "support/FiglioSospeso.h"
#include "support/FileVecchio.h"
#include "support/PermessiDatabase.h"
#include "support/TestRegistry.h"
#include "support/UtenteComune.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QMap>
#include <QTest>

#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const QString Fixture = QStringLiteral(
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Bergamo', 'BG', '24100');"
    "INSERT INTO Comuni (Comune, Provincia, Cap) VALUES ('Lodi', 'LO', '26900');");

// A file of the business that made the backup: accented names under unique indexes, prices.
const QString RigheDelBackup = QStringLiteral(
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
const QString ListiniVista = QStringLiteral(
    "DROP TABLE ListiniPrezzi; "
    "CREATE VIEW ListiniPrezzi AS SELECT IDArticolo, 1 AS IDListino, 0 AS Prezzo FROM Articoli;");

// Every row of every table, sequences included, as text: what "holds the same rows" compares.
QStringList righe(db::Connection &connessione)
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

QStringList righeDi(const QString &percorso)
{
    return righe(*db::Connection::apri(percorso, impostazioni::chiaveDatabase()));
}

QByteArray improntaDi(const QByteArray &dati)
{
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
}

QByteArray improntaFile(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// What the user sees in a folder, and any work folder left there.
QStringList fileIn(const QString &cartella)
{
    return fileECartelleDiLavoro(cartella);
}

void scriviContenuto(const QString &percorso, const QByteArray &dati)
{
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(dati), dati.size());
}

// A backup of another business's rows, to restore, written in `cartella`.
QString backupDiAltreRighe(const QString &cartella)
{
    const QString altro = QDir(cartella).filePath(QStringLiteral("altro.mdb"));
    const QString backup = QDir(cartella).filePath(QStringLiteral("DBQVEURO_Backup.bk"));
    creaDatabase(altro, RigheDelBackup);
    clsHuffman h;
    if (!h.EncodeFile(altro, backup))
        QTest::qFail("the backup to restore cannot be written", __FILE__, __LINE__);
    return backup;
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

const QString MessaggioBackupFatto = QStringLiteral("Il Backup e stato fatto e salvato. .\n"
                                           "si consiglia di effettuare periodicamente l'operazione di backup.");
const QString Ripristinato = QStringLiteral("Il Database e stato ripristinato. .");
const QString Corrotto = QStringLiteral("Il Data base e corrotto (checksum non accettato i valori)");
// Permissions as they are for whoever asks, besides the owner's, group's and others' own.
constexpr QFileDevice::Permissions PermessiUtente = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

const QString NonIdentificato =
    QStringLiteral("Impossibile fare il Backup o HE3 e corrotto.(identificazione stringa non trovata)");

} // namespace

class tst_OperazioniArchivio : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (contesto().aperto())
            contesto().chiudi();
    }

    void backupERipristino()
    {
        // Rows enough for the snapshot to take a while, letting the window paint meanwhile.
        DatabaseDiProva database(Fixture + QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO Comuni (Comune, Provincia) SELECT 'Comune ' || i, 'XX' FROM n;"));
        database.apriComeConnessioneProgramma();
        contesto().caricaDati();
        const QStringList allaCopia = righe(contesto().connessione());
        QTemporaryDir destinazione;
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));

        clsHuffman h;
        Messaggi messaggi(h);
        int attese = 0;
        QVERIFY(manutenzione::backupArchivio(h, backup, [&] { ++attese; }));
        QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")}); // no snapshot left
        QVERIFY(attese > 0);

        // The backup holds the database still encrypted, with its rows.
        QByteArray inizio;
        {
            h.decodificaFile(backup, destinazione.filePath(QStringLiteral("decodificato.mdb")));
            QFile decodificato(destinazione.filePath(QStringLiteral("decodificato.mdb")));
            QVERIFY(decodificato.open(QIODevice::ReadOnly));
            inizio = decodificato.read(16);
        }
        QVERIFY(!inizio.startsWith("SQLite format 3"));
        QCOMPARE(righeDi(destinazione.filePath(QStringLiteral("decodificato.mdb"))), allaCopia);

        // Changed after the backup: the restore brings the backup's rows back and keeps the changed file.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Como')"));
        contesto().connessione().esegui(QStringLiteral("UPDATE DatiAzienda SET RagioneSocialeRiga1 = 'Cambiata'"));
        contesto().caricaDati();
        const QStringList cambiate = righe(contesto().connessione());
        const auto permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(database.percorso(), permessi));
        messaggi.testi.clear();
        manutenzione::ripristinaArchivio(h, backup);

        QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        QVERIFY(contesto().aperto());
        QCOMPARE(contesto().connessione().percorso(), database.percorso());
        QCOMPARE(righe(contesto().connessione()), allaCopia);
        QVERIFY(contesto().datiAzienda.RagioneSocialeRiga1 != QStringLiteral("Cambiata")); // reloaded from the file
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessi); // nobody else can read it now
        const QStringList presenti = fileIn(database.cartella());
        QCOMPARE(presenti.size(), 2);
        QCOMPARE(presenti[0], QStringLiteral("dbqveuro.mdb"));
        QVERIFY2(QRegularExpression(QStringLiteral("^dbqveuro_\\d{8}_\\d{6}\\.mdb$")).match(presenti[1]).hasMatch(),
                 qPrintable(presenti[1]));
        QCOMPARE(righeDi(QDir(database.cartella()).filePath(presenti[1])), cambiate);
    }

    // A backup made before some of the program's upgrade steps restores: the work copy gets the
    // steps it lacks, as opening the file would give them, and the program then works on it.
    void ripristinoDiOgniLivello_data()
    {
        QTest::addColumn<int>("livello"); // -1: the starter database, as the build makes it
        const int ultimo = db::aggiornamentiDelProgramma().last().numero;
        for (int livello = 0; livello < ultimo; ++livello)
            QTest::addRow("backup made before upgrade step %d", livello + 1) << livello;
        QTest::newRow("backup at the last upgrade step") << ultimo;
        QTest::newRow("backup of the starter database") << -1;
    }
    void ripristinoDiOgniLivello()
    {
        QFETCH(int, livello);
        const int ultimo = db::aggiornamentiDelProgramma().last().numero;
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString salvato = cartella.filePath(QStringLiteral("salvato.mdb"));
        if (livello < 0)
            creaDatabase(salvato);
        else if (livello == ultimo)
            creaDatabase(salvato, RigheDelBackup);
        else
            creaFileVecchio(salvato, RigheDelBackup, livello);
        QStringList attese = righeDi(salvato);
        attese.sort(); // the prices' table may come back in its key order
        QCOMPARE(db::livelloSchema(*db::Connection::apri(salvato, impostazioni::chiaveDatabase())),
                 livello < 0 ? ultimo : livello);
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(h.EncodeFile(salvato, backup));
        messaggi.testi.clear();

        try {
            manutenzione::ripristinaArchivio(h, backup);
        } catch (const Errore &e) {
            QFAIL(qPrintable(e.descrizione()));
        }
        QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        auto &c = contesto().connessione();
        QCOMPARE(c.percorso(), database.percorso());
        QCOMPARE(db::livelloSchema(c), ultimo);
        QStringList ripristinate = righe(c);
        ripristinate.sort();
        QCOMPARE(ripristinate, attese);
        QCOMPARE(problemiIntegrita(c), QStringList());

        // The program works on it: prices are written and read back, codes and names are unique
        // without regard to case and accents.
        DialoghiScriptati dialoghi;
        c.esegui(QStringLiteral("INSERT INTO Articoli (CodiceMagazzino, IDCodiceIva) VALUES ('NUOVO', 1)"));
        const qint64 articolo = c.ultimoIdInserito();
        modFunzioniComuni::PrezziListini prezzi;
        prezzi[0] = QStringLiteral("12,50");
        {
            db::Transazione transazione(c);
            QVERIFY(modFunzioniComuni::RegistraPrezziArticolo(articolo, prezzi));
            transazione.conferma();
        }
        QCOMPARE(dialoghi.testi(), QStringList());
        QCOMPARE(modFunzioniComuni::CaricaPrezziArticolo(articolo)[0], QStringLiteral("12,50"));
        if (livello >= 0) {
            QVERIFY(modFunzioniComuni::VerificaCodiceArticoloDuplicato(QStringLiteral("vite-e"), articolo));
            try {
                c.esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('FORLI')"));
                QFAIL("a name equal but for case and accents must be refused");
            } catch (const db::DbError &errore) {
                QCOMPARE(errore.numero(), int(db::ChiaveDuplicata));
            }
        }
    }

    void ripristinoRifiutato_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("descrizione"); // the start of it
        QTest::newRow("file missing") << "mancante" << "Sorgente Data base non esiste ";
        QTest::newRow("not a backup") << "estraneo" << NonIdentificato;
        QTest::newRow("damaged") << "danneggiato" << Corrotto;
        QTest::newRow("truncated") << "troncato" << Corrotto;
        QTest::newRow("backup of a file that is not a database") << "non database"
                                                                 << "Il file non si apre con la chiave dell'archivio";
        QTest::newRow("backup of a database with another key") << "altra chiave"
                                                               << "Il file non si apre con la chiave dell'archivio";
        QTest::newRow("backup without the version row") << "senza versione"
                                                        << "Il file non contiene la riga della versione";
        QTest::newRow("medium full while decoding") << "disco pieno" << "Disco pieno";
        QTest::newRow("empty backup file") << "vuoto" << "Il file è vuoto";
        QTest::newRow("backup of a database without a table")
            << "senza listini" << "Il file non è un archivio di questo programma: manca la tabella ListiniPrezzi.";
        QTest::newRow("backup of a database without a column")
            << "senza colonna"
            << "Il file non è un archivio di questo programma: nella tabella VersioneDB manca la colonna DataAggiornamento.";
        QTest::newRow("backup of another program's database with the key")
            << "estranea" << "Il file non è un archivio di questo programma: nella tabella VersioneDB manca la colonna Versione.";
        QTest::newRow("backup marked with a newer version") << "versione nuova" << "Il file è un archivio della versione 4,";
        QTest::newRow("backup with a newer upgrade step") << "passo nuovo" << "Il file ha l'aggiornamento n. 99 ";
        QTest::newRow("backup whose prices are a view")
            << "listini vista" << "Il file non è un archivio di questo programma: ListiniPrezzi non è una tabella ma una vista.";
        QTest::newRow("backup before the last upgrade step whose prices are a view")
            << "listini vista prima" << "Il file non è un archivio di questo programma: ListiniPrezzi non è una tabella ma una vista.";
        QTest::newRow("backup without the unique index of the customers' names")
            << "senza indice clienti"
            << "Il file non è un archivio di questo programma: nella tabella Clienti l'indice univoco uxClientiCliente "
               "(Cliente), che impedisce i doppioni, manca o è diverso da quello del programma.";
        QTest::newRow("backup whose article codes' index takes duplicates")
            << "indice codici non univoco"
            << "Il file non è un archivio di questo programma: nella tabella Articoli l'indice univoco "
               "uxArticoliCodiceMagazzino (CodiceMagazzino), che impedisce i doppioni,";
        QTest::newRow("backup whose municipalities' index tells case apart")
            << "indice comuni binario"
            << "Il file non è un archivio di questo programma: nella tabella Comuni l'indice univoco uxComuniComune";
        QTest::newRow("backup without the index of a customer's invoices")
            << "senza indice fatture cliente"
            << "Il file non è un archivio di questo programma: nella tabella Fatture l'indice ixFattureCliente (IDCliente, "
               "AnnoDocumento, NumeroRegistro, NumeroDocumento), su cui si basano ricerche ed elenchi, manca o è diverso "
               "da quello del programma.";
        QTest::newRow("backup with an empty version")
            << "versione nulla" << "Il file non indica la versione dell'archivio: non è un archivio di questo programma.";
        QTest::newRow("backup with a fractional version")
            << "versione 3.9" << "Il file indica come versione dell'archivio \"3.9\", che non è una versione di questo programma";
        QTest::newRow("backup with a negative version")
            << "versione -5" << "Il file indica come versione dell'archivio \"-5\", che non è una versione di questo programma";
        QTest::newRow("backup with a version in words")
            << "versione tre" << "Il file indica come versione dell'archivio \"tre\", che non è una versione di questo programma";
    }
    void ripristinoRifiutato()
    {
        QFETCH(QString, caso);
        QFETCH(QString, descrizione);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(manutenzione::backupArchivio(h, backup));
        QByteArray flusso;
        {
            QFile f(backup);
            QVERIFY(f.open(QIODevice::ReadOnly));
            flusso = f.readAll();
        }
        const auto codifica = [&](const QString &sorgente) { QVERIFY(h.EncodeFile(sorgente, backup)); };

        if (caso == QLatin1String("mancante")) {
            QFile::remove(backup);
        } else if (caso == QLatin1String("estraneo")) {
            QFile::copy(database.percorso(), backup + QStringLiteral(".x"));
            QFile::remove(backup);
            QFile::rename(backup + QStringLiteral(".x"), backup);
        } else if (caso == QLatin1String("danneggiato")) {
            flusso[flusso.size() / 2] = char(flusso[flusso.size() / 2] ^ 0x04);
            scriviContenuto(backup, flusso);
        } else if (caso == QLatin1String("troncato")) {
            scriviContenuto(backup, flusso.left(flusso.size() * 2 / 3));
        } else if (caso == QLatin1String("non database")) {
            scriviContenuto(cartella.filePath(QStringLiteral("testo.txt")),
                            QByteArray("non un archivio ").repeated(5000));
            codifica(cartella.filePath(QStringLiteral("testo.txt")));
        } else if (caso == QLatin1String("altra chiave")) {
            const QString altro = cartella.filePath(QStringLiteral("altro.mdb"));
            db::Connection::creaNuovo(altro, QStringLiteral("un'altra chiave"))
                ->eseguiScript(QStringLiteral("CREATE TABLE VersioneDB (Versione INTEGER); INSERT INTO VersioneDB VALUES (3);"));
            codifica(altro);
        } else if (caso == QLatin1String("vuoto")) {
            scriviContenuto(backup, QByteArray());
        } else if (caso == QLatin1String("estranea")) {
            const QString altro = cartella.filePath(QStringLiteral("estranea.mdb"));
            db::Connection::creaNuovo(altro, impostazioni::chiaveDatabase())
                ->eseguiScript(QStringLiteral("CREATE TABLE VersioneDB (Numero INTEGER); INSERT INTO VersioneDB VALUES (3);"));
            codifica(altro);
        } else {
            // A program's database with one thing changed.
            static const QMap<QString, QString> modifiche{
                {QStringLiteral("senza versione"), QStringLiteral("DELETE FROM VersioneDB")},
                {QStringLiteral("senza listini"), QStringLiteral("DROP TABLE ListiniPrezzi")},
                {QStringLiteral("senza colonna"),
                 QStringLiteral("CREATE TABLE Versione2 (Versione INTEGER); INSERT INTO Versione2 VALUES (3); "
                                "DROP TABLE VersioneDB; ALTER TABLE Versione2 RENAME TO VersioneDB;")},
                {QStringLiteral("versione nuova"), QStringLiteral("UPDATE VersioneDB SET Versione = 4")},
                {QStringLiteral("passo nuovo"), QStringLiteral("PRAGMA user_version = 99")},
                {QStringLiteral("listini vista"), ListiniVista},
                {QStringLiteral("listini vista prima"), ListiniVista},
                {QStringLiteral("senza indice clienti"), QStringLiteral("DROP INDEX uxClientiCliente")},
                {QStringLiteral("indice codici non univoco"),
                 QStringLiteral("DROP INDEX uxArticoliCodiceMagazzino; "
                                "CREATE INDEX uxArticoliCodiceMagazzino ON Articoli (CodiceMagazzino);")},
                {QStringLiteral("indice comuni binario"),
                 QStringLiteral("DROP INDEX uxComuniComune; "
                                "CREATE UNIQUE INDEX uxComuniComune ON Comuni (Comune COLLATE BINARY);")},
                {QStringLiteral("senza indice fatture cliente"), QStringLiteral("DROP INDEX ixFattureCliente")},
                {QStringLiteral("versione nulla"), QStringLiteral("UPDATE VersioneDB SET Versione = NULL")},
                {QStringLiteral("versione 3.9"), QStringLiteral("UPDATE VersioneDB SET Versione = 3.9")},
                {QStringLiteral("versione -5"), QStringLiteral("UPDATE VersioneDB SET Versione = -5")},
                {QStringLiteral("versione tre"), QStringLiteral("UPDATE VersioneDB SET Versione = 'tre'")}};
            if (modifiche.contains(caso)) {
                const QString altro = cartella.filePath(QStringLiteral("modificato.mdb"));
                if (caso.endsWith(QLatin1String(" prima")))
                    creaFileVecchio(altro, {}, db::aggiornamentiDelProgramma().last().numero - 1);
                else
                    creaDatabase(altro);
                db::Connection::apri(altro, impostazioni::chiaveDatabase())->eseguiScript(modifiche.value(caso));
                codifica(altro);
            }
        }
        const QByteArray prima = improntaFile(database.percorso());
        const QStringList righePrima = righe(contesto().connessione());
        messaggi.testi.clear();

        QString errore;
        try {
            std::optional<DiscoPieno> pieno;
            if (caso == QLatin1String("disco pieno"))
                pieno.emplace(64 * 1024);
            manutenzione::ripristinaArchivio(h, backup);
        } catch (const HuffmanError &e) {
            errore = e.description();
        } catch (const Errore &e) {
            errore = e.descrizione();
            // A file the check refused: the user hears that nothing was changed.
            if (e.numero() == 3049)
                QVERIFY2(errore.endsWith(QStringLiteral(".\nL'archivio in uso non è stato modificato.")), qPrintable(errore));
        }
        QVERIFY2(errore.startsWith(descrizione), qPrintable(errore));
        QVERIFY(messaggi.testi.isEmpty());
        QCOMPARE(improntaFile(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), righePrima);
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Pavia')"));
    }

    // The tables, columns and indexes the restore requires are the schema's own.
    void tabelleDelProgramma()
    {
        DatabaseDiProva database;
        auto c = database.apriSeparata();
        std::map<QString, QStringList> reali;
        auto elenco = c->prepara(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        while (elenco.next()) {
            auto info = c->prepara(QStringLiteral("PRAGMA table_info(\"%1\")").arg(elenco.testo(0)));
            QStringList colonne;
            while (info.next())
                colonne << info.testo(1);
            reali[elenco.testo(0)] = colonne;
        }
        const auto delProgramma = manutenzione::tabelleDelProgramma();
        QStringList nomiDelProgramma, nomiReali;
        for (const auto &[tabella, colonne] : delProgramma)
            nomiDelProgramma << tabella;
        for (const auto &[tabella, colonne] : reali)
            nomiReali << tabella;
        QCOMPARE(nomiDelProgramma, nomiReali);
        for (const auto &[tabella, colonne] : reali)
            QVERIFY2(delProgramma.at(tabella) == colonne,
                     qPrintable(tabella + QStringLiteral(": ") + delProgramma.at(tabella).join(QLatin1Char(',')) +
                                QStringLiteral(" / ") + colonne.join(QLatin1Char(','))));
        QCOMPARE(reali.size(), std::size_t(24));

        // and so are the indexes it requires
        QStringList indiciReali, indiciDelProgramma;
        auto indici = c->prepara(QStringLiteral("SELECT tbl_name || '.' || name FROM sqlite_master "
                                                "WHERE type = 'index' AND sql IS NOT NULL ORDER BY 1"));
        while (indici.next())
            indiciReali << indici.testo(0);
        for (const manutenzione::IndiceDelProgramma &indice : manutenzione::indiciDelProgramma())
            indiciDelProgramma << indice.tabella + QLatin1Char('.') + indice.nome;
        indiciDelProgramma.sort();
        QCOMPARE(indiciDelProgramma, indiciReali);
    }

    // What backups, restores and compactions cut short left goes with the next operation, whichever
    // it is: their work folders, with what is in them, beside the database and at the backup's
    // destination. A running process's work folder stays, and so does everything of the user's:
    // the database, dated copies, backups, files under the names work files once had (empty ones
    // too), a folder named like a work folder that is none, a link so named.
    void avanziDiOperazioniInterrotte_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::newRow("backup") << "backup";
        QTest::newRow("restore") << "ripristino";
        QTest::newRow("compaction") << "compattazione";
    }
    void avanziDiOperazioniInterrotte()
    {
        QFETCH(QString, operazione);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir altrove;
        const QString backup = altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        QVERIFY(manutenzione::backupArchivio(h, backup));
        const QDir cartella(database.cartella());
        // A running operation's, made first: making a work folder clears the leftovers.
        const CartellaDiLavoro inCorso(cartella.path());
        ::close(inCorso.crea(QStringLiteral("temp_db.mdb"), O_WRONLY, 0600));
        const QString tenuta = cartella.filePath(cartelleDiLavoro(cartella.path()).value(0));
        QStringList avanzi;
        for (const QString &avanzo : lasciaLavoriInterrotti(cartella.path(),
                                                            {QStringLiteral("temp_db.mdb"), QStringLiteral("DBQVEURO_bk.mdb"),
                                                             QStringLiteral("DBQVEURO_istantanea.mdb")},
                                                            "di un'operazione interrotta"))
            avanzi << QFileInfo(avanzo).fileName();
        QCOMPARE(avanzi.size(), 3);
        QVERIFY(!lasciaLavoroInterrotto(altrove.path(), QStringLiteral("nuovo"), "di un backup interrotto").isEmpty());
        // made, and stopped before it was marked
        avanzi << CartellaDiLavoro::prefisso() + QStringLiteral("vuota123");
        QVERIFY(QDir().mkdir(cartella.filePath(avanzi.last())));
        const std::map<QString, QByteArray> dellUtente{
            {QStringLiteral("DBQVEURO_Backup.bk"), "un backup dell'utente"},
            {QStringLiteral("appunti.txt"), "appunti"},
            {QStringLiteral("dbqveuro_20240131_120000.mdb"), "una copia datata"},
            {QStringLiteral("temp_db.mdb"), QByteArray()},
            {QStringLiteral("DBQVEURO_bk.mdb"), "un file dell'utente"},
            {QStringLiteral("DBQVEURO_istantanea-1.mdb"), QByteArray()},
            {QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1"), QByteArray()}};
        for (const auto &[nome, dati] : dellUtente)
            scriviContenuto(cartella.filePath(nome), dati);
        scriviContenuto(altrove.filePath(QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1")), QByteArray());
        const QString nonDiLavoro = cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("abcdefgh"));
        QVERIFY(QDir().mkdir(nonDiLavoro));
        scriviContenuto(nonDiLavoro + QStringLiteral("/segno"), "dell'utente");
        QVERIFY(QFile::link(cartella.filePath(QStringLiteral("appunti.txt")),
                            cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("zzzzzzzz"))));
        QStringList restano = fileIn(cartella.path());
        QCOMPARE(cartelleDiLavoro(cartella.path()).size(), 6);
        restano.removeIf([&](const QString &nome) { return avanzi.contains(nome); });

        DialoghiScriptati dialoghi;
        if (operazione == QLatin1String("backup")) {
            QVERIFY(manutenzione::backupArchivio(h, backup));
            QCOMPARE(fileIn(altrove.path()),
                     (QStringList{QStringLiteral("DBQVEURO_Backup.bk"), QStringLiteral("DBQVEURO_Backup.bk.tmp-1-1")}));
        } else if (operazione == QLatin1String("ripristino")) {
            manutenzione::ripristinaArchivio(h, backup);
        } else {
            CompattaArchivio();
            QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        }
        QStringList presenti = fileIn(cartella.path());
        // the copy this restore kept
        if (operazione == QLatin1String("ripristino"))
            presenti.removeIf([](const QString &nome) {
                return nome != QLatin1String("dbqveuro_20240131_120000.mdb") && nome.startsWith(QLatin1String("dbqveuro_"));
            });
        QCOMPARE(presenti, restano);
        for (const auto &[nome, dati] : dellUtente)
            QCOMPARE(improntaFile(cartella.filePath(nome)), improntaDi(dati));
        QVERIFY(QFile::exists(tenuta + QStringLiteral("/temp_db.mdb")));
        QVERIFY(QFile::exists(nonDiLavoro + QStringLiteral("/segno")));
        QVERIFY(QFileInfo(cartella.filePath(CartellaDiLavoro::prefisso() + QStringLiteral("zzzzzzzz"))).isSymLink());
    }

    // A database named as the program's work files are is backed up, restored and compacted as
    // any other: its work is done elsewhere.
    void databaseColNomeDiUnFileDiLavoro_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("operazione");
        QTest::newRow("backup of DBQVEURO_istantanea.mdb") << "DBQVEURO_istantanea.mdb" << "backup";
        QTest::newRow("compaction of temp_db.mdb") << "temp_db.mdb" << "compattazione";
        QTest::newRow("restore of DBQVEURO_bk.mdb") << "DBQVEURO_bk.mdb" << "ripristino";
    }
    void databaseColNomeDiUnFileDiLavoro()
    {
        QFETCH(QString, nome);
        QFETCH(QString, operazione);
        QTemporaryDir cartella, altrove;
        const QString percorso = cartella.filePath(nome);
        creaDatabase(percorso, Fixture);
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList delBackup = righeDi(altrove.filePath(QStringLiteral("altro.mdb")));
        contesto().apri(percorso);
        const QStringList prima = righe(contesto().connessione());
        clsHuffman h;
        Messaggi messaggi(h);
        DialoghiScriptati dialoghi;
        if (operazione == QLatin1String("backup")) {
            const QString nuovo = altrove.filePath(QStringLiteral("nuovo.bk"));
            QVERIFY(manutenzione::backupArchivio(h, nuovo));
            h.decodificaFile(nuovo, altrove.filePath(QStringLiteral("decodificato.mdb")));
            QCOMPARE(righeDi(altrove.filePath(QStringLiteral("decodificato.mdb"))), prima);
        } else if (operazione == QLatin1String("compattazione")) {
            CompattaArchivio();
            QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        } else {
            manutenzione::ripristinaArchivio(h, backup);
            QCOMPARE(messaggi.testi, QStringList{Ripristinato});
        }
        QVERIFY(contesto().aperto());
        QCOMPARE(contesto().connessione().percorso(), percorso);
        QCOMPARE(righe(contesto().connessione()), operazione == QLatin1String("ripristino") ? delBackup : prima);
        // besides the copy a restore keeps
        QCOMPARE(fileIn(cartella.path()).filter(QRegularExpression(QStringLiteral("^(?!.*_\\d{8}_\\d{6}\\.mdb$)"))),
                 QStringList{nome});
    }

    // A database the user may not write (the file made read-only, or its folder) is neither
    // restored nor compacted: said before anything is done, nothing replaced, nothing left.
    void databaseNonScrivibile_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<Permessi>("permessi");
        QTest::addColumn<QString>("messaggio");
        const QString file = QStringLiteral("Il database può essere solo letto: le modifiche non possono essere salvate.");
        const QString cartella = QStringLiteral("Impossibile scrivere nella cartella del database (%1): il database non "
                                                "può essere sostituito.");
        QTest::newRow("restore, read-only file") << "ripristino" << Permessi::FileSoloLettura << file;
        QTest::newRow("restore, read-only folder") << "ripristino" << Permessi::CartellaSoloLettura << cartella;
        QTest::newRow("compaction, read-only file") << "compattazione" << Permessi::FileSoloLettura << file;
        QTest::newRow("compaction, read-only folder") << "compattazione" << Permessi::CartellaSoloLettura << cartella;
        // The file may be written, but the lock file that keeps a second copy out may not: the
        // database is open for reading only, and others may be reading it.
        QTest::newRow("restore, read-only lock file") << "ripristino" << Permessi::Scrivibili << file;
        QTest::newRow("compaction, read-only lock file") << "compattazione" << Permessi::Scrivibili << file;
    }
    void databaseNonScrivibile()
    {
        QFETCH(QString, operazione);
        QFETCH(Permessi, permessi);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        apriATutti(altrove.path());
        impostaPermessi(database, permessi);
        if (permessi == Permessi::Scrivibili)
            scriviContenuto(db::BloccoArchivio::percorsoBloccoDi(database.percorso()), {}); // root's, 0644
        const QByteArray impronta = improntaFile(database.percorso());
        const auto permessiFile = QFile::permissions(database.percorso());
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        QVERIFY(contesto().connessione().soloLettura());
        const QStringList prima = righe(contesto().connessione());

        QString detto;
        if (operazione == QLatin1String("ripristino")) {
            clsHuffman h;
            Messaggi messaggi(h);
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const HuffmanError &errore) {
                detto = clsHuffman::errorMessage(errore);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
            QVERIFY(messaggi.testi.isEmpty());
        } else {
            DialoghiScriptati dialoghi;
            CompattaArchivio();
            QCOMPARE(dialoghi.messaggi.size(), 1);
            detto = dialoghi.messaggi[0].testo;
            const QString inizio = QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione\n");
            QVERIFY2(detto.startsWith(inizio), qPrintable(detto));
            detto.remove(0, inizio.size());
        }
        QCOMPARE(detto, messaggio.contains(QLatin1String("%1")) ? messaggio.arg(database.cartella()) : messaggio);
        QCOMPARE(improntaFile(database.percorso()), impronta);
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessiFile & ~PermessiUtente);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
    }

    // The snapshot the backup codes is made beside the database, or beside the backup when the
    // database's folder cannot take it; the system's temporary folder, which may hold far less
    // than the database, is not needed at all.
    void backupSenzaCartellaTemporanea_data()
    {
        QTest::addColumn<bool>("cartellaDatabaseScrivibile");
        QTest::newRow("temporary folder read-only") << true;
        QTest::newRow("temporary and database folders read-only") << false;
    }
    void backupSenzaCartellaTemporanea()
    {
        QFETCH(bool, cartellaDatabaseScrivibile);
        DatabaseDiProva database(Fixture);
        QTemporaryDir temporanea, destinazione;
        apriATutti(destinazione.path());
        // The user may read it but not write in it.
        QFile::setPermissions(temporanea.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther);
        impostaPermessi(database, cartellaDatabaseScrivibile ? Permessi::Scrivibili : Permessi::CartellaSoloLettura);
        const QByteArray tmpdir = qgetenv("TMPDIR");
        const auto ripristinaTmpdir = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
        qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        // Opened first, so that the start-up's settings are saved where the user could not.
        database.apriComeConnessioneProgramma();
        const QStringList allaCopia = righe(contesto().connessione());
        QString cartellaIstantanea;
        {
            UtenteComune utente;
            if (!utente.attivo())
                QSKIP("cannot run as an ordinary user, for whom file modes count");
            clsHuffman h;
            Messaggi messaggi(h);
            QVERIFY(manutenzione::backupArchivio(h, backup, [&] {
                for (const QString &cartella : {database.cartella(), destinazione.path(), temporanea.path()})
                    if (!fileNelLavoro(cartella, QStringLiteral("DBQVEURO_istantanea.mdb")).isEmpty())
                        cartellaIstantanea = cartella;
            }));
            QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
            contesto().chiudi();
        }
        QCOMPARE(cartellaIstantanea, cartellaDatabaseScrivibile ? database.cartella() : destinazione.path());
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(fileIn(destinazione.path()), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
        QCOMPARE(fileIn(temporanea.path()), QStringList());
        QTemporaryDir verifica;
        const QString decodificato = verifica.filePath(QStringLiteral("decodificato.mdb"));
        clsHuffman h;
        h.decodificaFile(backup, decodificato);
        QCOMPARE(righeDi(decodificato), allaCopia);
    }

    // What the engine says in English goes to the log; the user reads why in Italian.
    void compattazioneRifiutataDalMotore_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("inglese");
        QTest::newRow("another program holds the file")
            << "bloccato"
            << "Il database è bloccato da un altro utente o programma che lo sta modificando. Riprovare tra qualche istante."
            << "database is locked";
        QTest::newRow("the file is no longer a database")
            << "non database" << "Il file non è un database di Quorvel, oppure la password del database non è corretta."
            << "file is encrypted or is not a database";
    }
    void compattazioneRifiutataDalMotore()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QFETCH(QString, inglese);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        std::unique_ptr<db::Connection> altro;
        QByteArray contenuto;
        if (caso == QLatin1String("bloccato")) {
            altro = database.apriSeparata();
            altro->eseguiScript(QStringLiteral("BEGIN EXCLUSIVE")); // no one reads until it ends
        } else {
            QFile file(database.percorso());
            QVERIFY(file.open(QIODevice::ReadWrite));
            contenuto = file.readAll();
            QVERIFY(file.seek(0));
            file.write(QByteArray(contenuto.size(), 'x'));
        }
        const QByteArray impronta = improntaFile(database.percorso());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(inglese)));
        DialoghiScriptati dialoghi;
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Errore durante la riorganizzazione dell'archivio. "
                                                              "Ripetere l'operazione\n") + motivo});
        QCOMPARE(improntaFile(database.percorso()), impronta);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        if (altro)
            altro->eseguiScript(QStringLiteral("ROLLBACK"));
        else
            scriviContenuto(database.percorso(), contenuto);
    }

    void backupFallito_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("destination folder missing")
            << "cartella" << "76\nImpossibile scrivere il file '%1/manca/DBQVEURO_Backup.bk': Impossibile trovare il percorso";
        QTest::newRow("medium full while coding")
            << "pieno codifica" << "61\nDisco pieno: non c'è spazio sufficiente nella cartella '%1'.";
    }
    void backupFallito()
    {
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        scriviContenuto(backup, "il backup precedente");
        if (caso == QLatin1String("cartella"))
            backup = cartella.filePath(QStringLiteral("manca/DBQVEURO_Backup.bk"));
        const QByteArray prima = improntaFile(database.percorso());
        clsHuffman h;
        Messaggi messaggi(h);
        bool fatto = true;
        {
            std::optional<DiscoPieno> pieno;
            if (caso == QLatin1String("pieno codifica")) {
                // the snapshot (in the database's folder) is made first, then the limit bites the backup
                QObject::connect(&h, &clsHuffman::Progress, &h, [&](int) {
                    if (!pieno)
                        pieno.emplace(16 * 1024);
                });
            }
            fatto = manutenzione::backupArchivio(h, backup);
        }
        QVERIFY(!fatto);
        QCOMPARE(messaggi.testi, QStringList{messaggio.arg(cartella.path())});
        QCOMPARE(improntaFile(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(fileIn(cartella.path()), QStringList{QStringLiteral("DBQVEURO_Backup.bk")});
    }

    // A backup folder the user may not write in is named, and nothing is left anywhere.
    void backupInCartellaNonScrivibile()
    {
        DatabaseDiProva database(Fixture);
        apriATutti(database.cartella());
        QFile::setPermissions(database.percorso(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                       QFile::WriteOther);
        QTemporaryDir cartella;
        QFile::setPermissions(cartella.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(!manutenzione::backupArchivio(h, backup));
        QCOMPARE(messaggi.testi, QStringList{QStringLiteral("70\nImpossibile scrivere il file '%1': Autorizzazione "
                                                            "negata: non si può scrivere nella cartella '%2'.")
                                                 .arg(backup, cartella.path())});
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(fileIn(cartella.path()), QStringList());
    }

    void backupIstantaneaFallita()
    {
        // The snapshot cannot be written beside the database nor beside the backup: reported in
        // the codec's way, naming the folder where room was missing, nothing left behind.
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir cartella;
        const QString backup = cartella.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        bool fatto = true;
        {
            DiscoPieno pieno(8 * 1024);
            fatto = manutenzione::backupArchivio(h, backup);
        }
        QVERIFY(!fatto);
        QCOMPARE(messaggi.testi.size(), 1);
        QCOMPARE(messaggi.testi[0],
                 QStringLiteral("61\nDisco pieno: non c'è spazio sufficiente nella cartella '%1'.").arg(cartella.path()));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(fileIn(cartella.path()).isEmpty());
        QVERIFY(contesto().aperto());
    }

    void compattazione()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        contesto().caricaDati();
        auto &c = contesto().connessione();
        for (int i = 0; i < 3000; ++i)
            c.esegui(QStringLiteral("INSERT INTO Comuni (Comune, Provincia) VALUES (?, 'XX')"),
                     {QStringLiteral("Comune numero %1 con un nome lungo abbastanza").arg(i)});
        c.esegui(QStringLiteral("DELETE FROM Comuni WHERE Provincia = 'XX'"));
        const QStringList prima = righe(c);
        const qint64 dimensionePrima = QFileInfo(database.percorso()).size();
        // A work file left by an earlier run does not stop it.
        QVERIFY(!lasciaLavoroInterrotto(database.cartella(), QStringLiteral("temp_db.mdb"), "avanzo").isEmpty());
        const auto permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
        QVERIFY(QFile::setPermissions(database.percorso(), permessi));

        DialoghiScriptati dialoghi;
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Quorvel"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Informazione);
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
        QVERIFY2(QFileInfo(database.percorso()).size() < dimensionePrima,
                 qPrintable(QStringLiteral("%1 -> %2").arg(dimensionePrima).arg(QFileInfo(database.percorso()).size())));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QCOMPARE(QFile::permissions(database.percorso()) & ~PermessiUtente, permessi);
        // the new file is the program's database: it writes, and the start-up check ran on it
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Cremona')"));
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Cremona'")),
                 QStringLiteral("1"));
    }

    void compattazioneFallita()
    {
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        const QByteArray prima = improntaFile(database.percorso());
        DialoghiScriptati dialoghi;
        {
            DiscoPieno pieno(8 * 1024);
            CompattaArchivio();
        }
        // The message says why, in Italian.
        QCOMPARE(dialoghi.messaggi.size(), 1);
        const QStringList linee = dialoghi.messaggi[0].testo.split(QLatin1Char('\n'));
        QCOMPARE(linee.size(), 2);
        QCOMPARE(linee[0], QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione"));
        QVERIFY2(linee[1] == QStringLiteral("Disco pieno: non c'è spazio sufficiente nella cartella '%1'.").arg(database.cartella())
                     || linee[1] == QStringLiteral("Errore di I/O della periferica"),
                 qPrintable(linee[1]));
        QCOMPARE(dialoghi.messaggi[0].titolo, QStringLiteral("Errore critico"));
        QCOMPARE(dialoghi.messaggi[0].icona, ui::Icona::Critica);
        QCOMPARE(improntaFile(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());

        // The program goes on, and the compaction can be repeated.
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Varese')"));
        dialoghi.messaggi.clear();
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Varese'")),
                 QStringLiteral("1"));
    }

    // The backup saves the database the program has open, whatever the file at its path became
    // meanwhile: replaced from outside, or removed, when the open file may be its only copy.
    void backupDelDatabaseAperto_data()
    {
        QTest::addColumn<bool>("rimosso");
        QTest::newRow("file replaced from outside") << false;
        QTest::newRow("file removed") << true;
    }
    void backupDelDatabaseAperto()
    {
        QFETCH(bool, rimosso);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        const QStringList aperte = righe(contesto().connessione());
        if (rimosso) {
            QVERIFY(QFile::remove(database.percorso()));
        } else {
            const QString altro = database.cartella() + QStringLiteral("/altro.mdb");
            creaDatabase(altro, RigheDelBackup);
            QCOMPARE(::rename(QFile::encodeName(altro).constData(), QFile::encodeName(database.percorso()).constData()), 0);
        }
        QTemporaryDir destinazione;
        const QString backup = destinazione.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(manutenzione::backupArchivio(h, backup));
        QCOMPARE(messaggi.testi, QStringList{MessaggioBackupFatto});
        const QString decodificato = destinazione.filePath(QStringLiteral("decodificato.mdb"));
        h.decodificaFile(backup, decodificato);
        QCOMPARE(righeDi(decodificato), aperte);
        if (rimosso)
            QVERIFY(!QFile::exists(database.percorso()));
        QStringList presenti = fileIn(database.cartella());
        QCOMPARE(presenti, rimosso ? QStringList{} : QStringList{QStringLiteral("dbqveuro.mdb")}); // no snapshot left
    }

    // A link at the backup's name may lead anywhere: to the database open, to another file of the
    // user's, or of another user's in a shared folder. The backup writes through none of them, nor
    // over a second name of the database: refused before anything is written, naming what is
    // there; the files stay as they were, and the program goes on writing its database.
    void backupAlNomeDiUnCollegamento_data()
    {
        QTest::addColumn<QString>("alNome");
        QTest::newRow("link to the database") << "collegamento al database";
        QTest::newRow("link to another file") << "collegamento agli appunti";
        QTest::newRow("second name of the database") << "secondo nome del database";
    }
    void backupAlNomeDiUnCollegamento()
    {
        QFETCH(QString, alNome);
        DatabaseDiProva database(Fixture);
        database.apriComeConnessioneProgramma();
        QTemporaryDir scelta;
        const QString backup = scelta.filePath(QStringLiteral("DBQVEURO_Backup.bk"));
        const QString appunti = scelta.filePath(QStringLiteral("appunti.txt"));
        scriviContenuto(appunti, "gli appunti dell'utente");
        const QByteArray databasePrima = improntaFile(database.percorso()), appuntiPrima = improntaFile(appunti);
        QString detto;
        if (alNome == QLatin1String("secondo nome del database")) {
            QCOMPARE(::link(QFile::encodeName(database.percorso()).constData(), QFile::encodeName(backup).constData()), 0);
            detto = QStringLiteral("'%1' è il database in uso: non viene sostituito, e non è stato scritto nulla. "
                                   "Scegliere un altro nome o un'altra cartella.");
        } else {
            QVERIFY(QFile::link(alNome.endsWith(QLatin1String("database")) ? database.percorso() : appunti, backup));
            detto = QStringLiteral("'%1' è un collegamento a un altro file: Quorvel non scrive attraverso un "
                                   "collegamento, per non sostituire il file a cui porta, e non ha scritto nulla. "
                                   "Rimuovere il collegamento o scegliere un altro nome o un'altra cartella.");
        }
        const QString collegato = QFileInfo(backup).symLinkTarget();

        clsHuffman h;
        Messaggi messaggi(h);
        QVERIFY(!manutenzione::backupArchivio(h, backup));
        QCOMPARE(messaggi.testi, QStringList{QStringLiteral("75\n") + detto.arg(backup)});
        QCOMPARE(improntaFile(database.percorso()), databasePrima);
        QCOMPARE(improntaFile(appunti), appuntiPrima);
        QCOMPARE(QFileInfo(backup).symLinkTarget(), collegato);
        QCOMPARE(fileIn(scelta.path()), (QStringList{QStringLiteral("DBQVEURO_Backup.bk"), QStringLiteral("appunti.txt")}));
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        contesto().connessione().esegui(QStringLiteral("INSERT INTO Comuni (Comune) VALUES ('Crema')"));
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM Comuni WHERE Comune = 'Crema'")), QStringLiteral("1"));
    }

    // What has the name a work file once had (the user's file, an empty one, a link to a copy of
    // the database) is neither removed nor followed: the operation works elsewhere and leaves it be.
    void nomeDiLavoroOccupato_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("occupante");
        QTest::newRow("user's file at the compaction's name") << "compattazione" << "temp_db.mdb" << "file";
        QTest::newRow("empty file at the compaction's name") << "compattazione" << "temp_db.mdb" << "vuoto";
        QTest::newRow("link at the compaction's name") << "compattazione" << "temp_db.mdb" << "collegamento";
        QTest::newRow("link to the database at the compaction's name")
            << "compattazione" << "temp_db.mdb" << "collegamento al database";
        QTest::newRow("user's file at the restore's name") << "ripristino" << "DBQVEURO_bk.mdb" << "file";
        QTest::newRow("link at the restore's name") << "ripristino" << "DBQVEURO_bk.mdb" << "collegamento";
        QTest::newRow("empty file at the snapshot's name") << "backup" << "DBQVEURO_istantanea-1.mdb" << "vuoto";
        QTest::newRow("link at the snapshot's name") << "backup" << "DBQVEURO_istantanea.mdb" << "collegamento";
    }
    void nomeDiLavoroOccupato()
    {
        QFETCH(QString, operazione);
        QFETCH(QString, nome);
        QFETCH(QString, occupante);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QString occupato = QDir(database.cartella()).filePath(nome);
        const QString dellUtente = altrove.filePath(QStringLiteral("copia dell'utente.mdb"));
        QVERIFY(QFile::copy(database.percorso(), dellUtente));
        const bool alDatabase = occupante == QLatin1String("collegamento al database");
        if (occupante.startsWith(QLatin1String("collegamento")))
            QVERIFY(QFile::link(alDatabase ? database.percorso() : dellUtente, occupato));
        else if (occupante == QLatin1String("file"))
            QVERIFY(QFile::copy(dellUtente, occupato));
        else
            scriviContenuto(occupato, QByteArray());
        const QByteArray impronta = improntaFile(occupato);
        const QByteArray improntaCopia = improntaFile(dellUtente);
        database.apriComeConnessioneProgramma();

        clsHuffman h;
        Messaggi messaggi(h);
        if (operazione == QLatin1String("ripristino"))
            manutenzione::ripristinaArchivio(h, backup);
        else if (operazione == QLatin1String("compattazione"))
            manutenzione::compattaArchivio();
        else
            QVERIFY(manutenzione::backupArchivio(h, altrove.filePath(QStringLiteral("nuovo.bk"))));
        QCOMPARE(QFileInfo(occupato).isSymLink(), occupante.startsWith(QLatin1String("collegamento")));
        if (alDatabase)
            QCOMPARE(QFileInfo(occupato).symLinkTarget(), database.percorso());
        else
            QCOMPARE(improntaFile(occupato), impronta);
        QCOMPARE(improntaFile(dellUtente), improntaCopia);
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList());
        QVERIFY(contesto().aperto());
    }

    // The new file, in the database's place, does not open (an I/O error, a file taken away from
    // outside): the previous one comes back under its name with its rows, and the program goes on
    // with it without ever letting go of it. So also where the file system has no second names
    // and the previous file comes back as a copy. Run in a child, which alone loses them.
    void fileNuovoCheNonSiApre_data()
    {
        QTest::addColumn<bool>("ripristino");
        QTest::addColumn<bool>("secondiNomi");
        QTest::newRow("compaction") << false << true;
        QTest::newRow("compaction, no second names") << false << false;
        QTest::newRow("restore") << true << true;
        QTest::newRow("restore, no second names") << true << false;
    }
    void fileNuovoCheNonSiApre()
    {
        QFETCH(bool, ripristino);
        QFETCH(bool, secondiNomi);
        DatabaseDiProva database(Fixture);
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        const QStringList prima = righeDi(database.percorso());
        FiglioSospeso figlio([&] {
            if (!secondiNomi && !senzaSecondiNomi())
                return;
            contesto().ricarica(database.percorso());
            const db::BloccoArchivio *blocco = contesto().blocco();
            // The reopening after the new file took the name fails; the previous one's does not.
            AperturaOsservata apertura(database.percorso(), [](int volta) { return volta != 1; });
            try {
                clsHuffman h;
                if (ripristino)
                    manutenzione::ripristinaArchivio(h, backup);
                else
                    manutenzione::compattaArchivio();
                qWarning("the operation went through");
                return;
            } catch (const Errore &) {
            }
            if (apertura.aperture() != 2 || !contesto().aperto() || contesto().blocco() != blocco ||
                righe(contesto().connessione()) != prima) {
                qWarning("opened %d times; open %d, same claim %d", apertura.aperture(), contesto().aperto(),
                         contesto().blocco() == blocco);
                return;
            }
            FiglioSospeso::fermaQui();
        });
        QVERIFY(figlio.fermo());
        QCOMPARE(righeDi(database.percorso()), prima);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
    }

    // A file put in the database's place belongs to whoever made it: another user may not give it
    // the database's owner and group, and those who shared the database could lose it. A compaction
    // or a restore by such a user is refused before any work, nothing replaced and nothing left;
    // so in a folder with the sticky bit, where the rename itself would fail at the end.
    void sostituzioneSenzaProprietario_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<int>("modiCartella");
        QTest::newRow("compaction, shared folder") << "compattazione" << 0777;
        QTest::newRow("compaction, sticky folder") << "compattazione" << 01777;
        QTest::newRow("restore, shared folder") << "ripristino" << 0777;
        QTest::newRow("restore, sticky folder") << "ripristino" << 01777;
    }
    void sostituzioneSenzaProprietario()
    {
        QFETCH(QString, operazione);
        QFETCH(int, modiCartella);
        if (::geteuid() != 0)
            QSKIP("needs a database of another user: run as root");
        DatabaseDiProva database(Fixture); // root's
        QTemporaryDir altrove;
        const QString backup = backupDiAltreRighe(altrove.path());
        apriATutti(altrove.path());
        QVERIFY(::chmod(QFile::encodeName(database.cartella()).constData(), mode_t(modiCartella)) == 0);
        QVERIFY(::chmod(QFile::encodeName(database.percorso()).constData(), 0666) == 0);
        const QByteArray impronta = improntaFile(database.percorso());
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        QVERIFY(!contesto().connessione().soloLettura());
        const QStringList prima = righe(contesto().connessione());

        QString detto;
        if (operazione == QLatin1String("ripristino")) {
            clsHuffman h;
            try {
                manutenzione::ripristinaArchivio(h, backup);
            } catch (const Errore &errore) {
                detto = errore.descrizione();
            }
        } else {
            DialoghiScriptati dialoghi;
            CompattaArchivio();
            QCOMPARE(dialoghi.messaggi.size(), 1);
            detto = dialoghi.messaggi[0].testo;
            detto.remove(QStringLiteral("Errore durante la riorganizzazione dell'archivio. Ripetere l'operazione\n"));
        }
        QCOMPARE(detto, QStringLiteral("Il database '%1' appartiene all'utente root e al gruppo root: questo utente non "
                                       "può sostituirlo conservandone il proprietario e il gruppo, e chi lo condivide "
                                       "potrebbe perderne l'accesso. Eseguire l'operazione come il proprietario del "
                                       "database. Il database non è stato modificato.")
                            .arg(database.percorso()));
        QCOMPARE(improntaFile(database.percorso()), impronta);
        QCOMPARE(QFileInfo(database.percorso()).ownerId(), 0u);
        QCOMPARE(fileIn(database.cartella()), QStringList{QStringLiteral("dbqveuro.mdb")});
        QVERIFY(contesto().aperto());
        QCOMPARE(righe(contesto().connessione()), prima);
    }

    // Another user's work folder, left by an operation cut short, is theirs to remove: this user's
    // operation leaves it where it is and works beside it.
    void avanzoAltruiNonRimosso()
    {
        if (::geteuid() != 0)
            QSKIP("needs a folder of another user: run as root");
        DatabaseDiProva database(Fixture);
        const QString avanzo = lasciaLavoroInterrotto(database.cartella(), QStringLiteral("temp_db.mdb"),
                                                      "di una compattazione interrotta"); // root's
        QVERIFY(!avanzo.isEmpty());
        QVERIFY(::chmod(QFile::encodeName(database.cartella()).constData(), 01777) == 0);
        QVERIFY(::chown(QFile::encodeName(database.percorso()).constData(), 65534, 65534) == 0);
        impostazioniATutti();
        UtenteComune utente;
        if (!utente.attivo())
            QSKIP("cannot run as an ordinary user, for whom file modes count");
        database.apriComeConnessioneProgramma();
        DialoghiScriptati dialoghi;
        CompattaArchivio();
        QCOMPARE(dialoghi.testi(), QStringList{QStringLiteral("Compattazione dati completata!")});
        QCOMPARE(cartelleDiLavoro(database.cartella()), QStringList{QFileInfo(avanzo).fileName()});
        QVERIFY(contesto().aperto());
    }
};

QV_REGISTER_TEST(tst_OperazioniArchivio);
#include "tst_OperazioniArchivio.moc"
