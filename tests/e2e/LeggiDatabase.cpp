// Prints the rows of one query on a database file, read as the program reads it: with the key of
// the user's settings and the program's text comparison, which the sqlcipher shell lacks (it
// refuses a statement that an index of a text column would serve). The end-to-end test reads back
// through it what the program stored. The file is opened read-only and claimed from no one.
//
//   e2e_leggi_database <database.mdb> <query>
//
// One row a line, its columns separated by tabs; NULL is the empty text. The query "*" prints
// every row of every table (the tables named by the file's own catalogue), each line the table's
// name, a tab, and the row's columns separated by tabs, NULL written <null>: a whole file in one
// reading.
#include "core/data/Impostazioni.h"
#include "platform/Errore.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <database.mdb> <query>\n", argv[0]);
        return 2;
    }
    QCoreApplication applicazione(argc, argv);
    try {
        auto connessione = db::Connection::apri(QString::fromLocal8Bit(argv[1]), impostazioni::chiaveDatabase(),
                                                db::Connection::Accesso::SoloLettura);
        const QString richiesta = QString::fromLocal8Bit(argv[2]);
        if (richiesta == QLatin1String("*")) {
            QStringList tabelle;
            auto elenco = connessione->prepara(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            while (elenco.next())
                tabelle << elenco.testo(0);
            for (const QString &tabella : tabelle) {
                db::Query righe = connessione->prepara(QStringLiteral("SELECT * FROM \"%1\"").arg(QString(tabella).replace(u'"', QStringLiteral("\"\""))));
                while (righe.next()) {
                    QStringList colonne{tabella};
                    for (int i = 0; i < righe.numeroColonne(); ++i)
                        colonne << (righe.isNull(i) ? QStringLiteral("<null>") : righe.testo(i));
                    std::printf("%s\n", colonne.join(QLatin1Char('\t')).toUtf8().constData());
                }
            }
            return 0;
        }
        db::Query query = connessione->prepara(richiesta);
        while (query.next()) {
            QStringList colonne;
            for (int i = 0; i < query.numeroColonne(); ++i)
                colonne << query.testo(i);
            std::printf("%s\n", colonne.join(QLatin1Char('\t')).toUtf8().constData());
        }
    } catch (const Errore &errore) {
        std::fprintf(stderr, "%s: error %d: %s\n", argv[0], errore.numero(), errore.descrizione().toUtf8().constData());
        return 1;
    }
    return 0;
}
