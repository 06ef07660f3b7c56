// Makes a new database file from schema scripts and brings it to the last upgrade step, with the
// program's own collation: the sqlcipher shell cannot, as it does not know the collation.
//
//   quorvel_crea_database <output.mdb> <script.sql>...
//
// The key is the first line of standard input. An existing output file is refused.
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quorvel_crea_database <output.mdb> <script.sql>... (key on standard input)\n");
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    if (QFile::exists(uscita)) {
        std::fprintf(stderr, "%s already exists: refusing to overwrite it\n", argv[1]);
        return 1;
    }
    QStringList script;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        script << QString::fromUtf8(file.readAll());
    }
    QTextStream ingresso(stdin);
    const QString chiave = ingresso.readLine();
    try {
        db::creaDatabase(uscita, chiave, script);
    } catch (const db::DbError &errore) {
        std::fprintf(stderr, "database error %d: %s\n", errore.numero(), qPrintable(errore.descrizione()));
        QFile::remove(uscita); // never leave a half-made file

        return 1;
    }
    return 0;
}
