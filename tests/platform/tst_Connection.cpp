#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/Impostazioni.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace testsupport;

class tst_Connection : public QObject
{
    Q_OBJECT

private:
    static int erroreDi(const std::function<void()> &azione)
    {
        try {
            azione();
        } catch (const db::DbError &errore) {
            return errore.numero();
        }
        return 0;
    }

private slots:
    void fileNonApribiliDannoErrore_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("numero");
        QTest::newRow("missing file") << QByteArray() << QString() << int(db::FileInesistente);
        QTest::newRow("not a database") << QByteArray("just some text, not a database\n").repeated(200) << QString() << SQLITE_NOTADB;
        QTest::newRow("wrong key") << QByteArray("<real>") << QStringLiteral("not-the-key") << SQLITE_NOTADB;
    }
    void fileNonApribiliDannoErrore()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, chiave);
        QFETCH(int, numero);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("prova.mdb"));
        if (contenuto == "<real>") {
            creaDatabase(percorso);
        } else if (!contenuto.isEmpty()) {
            QFile file(percorso);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
        const QString usata = chiave.isEmpty() ? impostazioni::chiaveDatabase() : chiave;
        QCOMPARE(erroreDi([&] { db::Connection::apri(percorso, usata); }), numero);
        if (contenuto.isEmpty())
            QVERIFY2(!QFile::exists(percorso), "opening must never create the file");
    }

    void ilFileECifrato()
    {
        DatabaseDiProva database;
        QFile file(database.percorso());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray inizio = file.read(16);
        QCOMPARE(inizio.size(), 16);
        QVERIFY(inizio != QByteArray("SQLite format 3\0", 16));
        QVERIFY(!file.readAll().contains("La Mia Ditta")); // starter company name nowhere in the clear
    }

    void violazioniHannoINumeriDelProgramma_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("numero");
        QTest::newRow("duplicate code") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('E', 0, 'Doppio')")
                                        << int(db::ChiaveDuplicata);
        QTest::newRow("duplicate code other case") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('e', 0, 'Doppio')")
                                                   << int(db::ChiaveDuplicata);
        QTest::newRow("empty required text") << QStringLiteral("INSERT INTO TabellaCodiciIva (CodiceIva, AliquotaIva, Descrizione) VALUES ('Z', 0, '')")
                                             << int(db::CampoVuoto);
        QTest::newRow("code in use") << QStringLiteral("DELETE FROM TabellaCodiciIva WHERE CodiceIva = 'A'") << int(db::RecordCorrelati);
        QTest::newRow("other errors keep sqlite's code") << QStringLiteral("SELECT * FROM TabellaCheNonEsiste") << SQLITE_ERROR;
    }
    void violazioniHannoINumeriDelProgramma()
    {
        QFETCH(QString, sql);
        QFETCH(int, numero);
        DatabaseDiProva database(QStringLiteral(
            "INSERT INTO Articoli (CodiceMagazzino, DescrizionePrincipale, IDCodiceIva) "
            "SELECT 'ART1', 'Articolo', IDCodiceIva FROM TabellaCodiciIva WHERE CodiceIva = 'A';"));
        auto connessione = database.apriSeparata();
        QCOMPARE(erroreDi([&] { connessione->esegui(sql); }), numero);
        QCOMPARE(database.valore(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva WHERE Descrizione = 'Doppio' OR Descrizione = ''")),
                 QStringLiteral("0"));
    }

    void esportazioneCifrataCopiaTutto()
    {
        DatabaseDiProva database;
        auto connessione = database.apriSeparata();
        const QString copia = database.cartella() + QStringLiteral("/copia.mdb");
        connessione->esportaCifrato(copia, QStringLiteral("altra chiave"));

        QFile file(copia);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(16) != QByteArray("SQLite format 3\0", 16));
        auto riaperta = db::Connection::apri(copia, QStringLiteral("altra chiave"));
        auto righe = riaperta->prepara(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva"));
        QVERIFY(righe.next());
        QCOMPARE(QString::number(righe.intero(0)), database.valore(QStringLiteral("SELECT count(*) FROM TabellaCodiciIva")));
        // the source connection is usable afterwards (the copy was detached)
        QCOMPARE(connessione->esegui(QStringLiteral("UPDATE DescrizioneListini SET Descrizione = ? WHERE IDListino = 1"), {QStringLiteral("X")}), 1);
        // the copy keeps the record of the upgrade steps the file has
        QCOMPARE(db::livelloSchema(*riaperta), db::livelloSchema(*connessione));
    }

    // New files have 4 KiB pages; the files made before have 1 KiB ones, and their size may well
    // be a whole number of 4 KiB pages too. All of them open, and only with their key.
    void pagineDiEntrambeLeDimensioni_data()
    {
        QTest::addColumn<int>("dimensione");
        QTest::addColumn<bool>("multiploDi4KiB");
        QTest::newRow("4 KiB") << int(db::Connection::DimensionePagina) << true;
        QTest::newRow("1 KiB") << int(db::Connection::DimensionePaginaPrecedente) << false;
        QTest::newRow("1 KiB, size a multiple of 4 KiB") << int(db::Connection::DimensionePaginaPrecedente) << true;
    }
    void pagineDiEntrambeLeDimensioni()
    {
        QFETCH(int, dimensione);
        QFETCH(bool, multiploDi4KiB);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("prova.mdb"));
        const QString chiave = impostazioni::chiaveDatabase();
        int righe = 0;
        {
            auto nuova = db::Connection::creaNuovo(percorso, chiave, dimensione);
            nuova->eseguiScript(QStringLiteral("CREATE TABLE Prova (Testo TEXT COLLATE QVNOCASE UNIQUE);"));
            while (righe < 20 || (QFileInfo(percorso).size() % db::Connection::DimensionePagina == 0) != multiploDi4KiB) {
                QVERIFY(righe < 2000);
                nuova->esegui(QStringLiteral("INSERT INTO Prova VALUES (?)"), {QStringLiteral("Riga numero %1 è qui").arg(++righe)});
            }
        }
        auto connessione = db::Connection::apri(percorso, chiave);
        QCOMPARE(connessione->dimensionePagina(), dimensione);
        {
            auto conta = connessione->prepara(QStringLiteral("SELECT count(*) FROM Prova WHERE Testo >= 'RIGA NUMERO'"));
            QVERIFY(conta.next());
            QCOMPARE(conta.intero(0), righe);
        }
        QCOMPARE(erroreDi([&] { db::Connection::apri(percorso, QStringLiteral("not-the-key")); }), SQLITE_NOTADB);

        // A compacted copy is a new file, with new pages.
        const QString copia = dir.filePath(QStringLiteral("copia.mdb"));
        connessione->esportaCifrato(copia, chiave);
        QCOMPARE(db::Connection::apri(copia, chiave)->dimensionePagina(), int(db::Connection::DimensionePagina));
    }

    void fileNuoviConPagineDa4KiB()
    {
        DatabaseDiProva database;
        QCOMPARE(database.apriSeparata()->dimensionePagina(), int(db::Connection::DimensionePagina));
        QCOMPARE(QFileInfo(database.percorso()).size() % db::Connection::DimensionePagina, 0);
    }
};

QV_REGISTER_TEST(tst_Connection);
#include "tst_Connection.moc"
