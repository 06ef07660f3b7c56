/*
 * Runs SQL straight on the program's shared connection, with no model in between, to give the
 * benchmarks a bare baseline. It counts with a single-value query, steps through list rows or
 * ID-and-name rows while reading every column, finds a tree node by its UserRole key, and picks
 * which database file to open.
 */
#include "support/QueryNude.h"

#include "core/data/Impostazioni.h"
#include "core/data/modMain.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace misure {

qint64 numero(const QString &sql, std::initializer_list<db::Parametro> parametri)
{
    auto query = modMain::ConnessioneDB().prepara(sql);
    query.bindTutti(parametri);
    // Only the first row's first column is read; a query without rows yields 0.
    return query.next() ? query.intero(0) : 0;
}

int queryNuda(const archivio::QueryArchivio &q)
{
    auto query = archivio::prepara(modMain::ConnessioneDB(), q);
    int righe = 0;
    qint64 somma = 0; // used, so the reads are not optimised away
    while (query.next()) {
        // Text columns add only their length and columns 5 and 6 add their currency value in
        // ten-thousandths, so every column is converted but nothing is kept.
        somma += query.intero(0) + query.testo(1).size() + query.intero(2) + query.testo(3).size() + query.testo(4).size() +
                 query.valuta(5).decimillesimi() + query.valuta(6).decimillesimi() + query.testo(7).size() +
                 query.intero(8) + query.testo(9).size();
        ++righe;
    }
    if (somma == -1)
        std::puts("");
    return righe;
}

int nomiNudi(const QString &sql)
{
    auto query = modMain::ConnessioneDB().prepara(sql);
    int righe = 0;
    qsizetype caratteri = 0;
    while (query.next()) {
        // Column 0 as a number and column 1 as text: the same two reads each tree node needs.
        caratteri += query.intero(0) + query.testo(1).size();
        ++righe;
    }
    if (caratteri == -1)
        std::puts("");
    return righe;
}

QModelIndex nodoConChiave(const QAbstractItemModel *modello, const QModelIndex &sotto, const QString &chiave)
{
    // Only the direct children of `sotto` in column 0 are searched, in row order, so the first
    // match wins when keys repeat.
    for (int r = 0; r < modello->rowCount(sotto); ++r) {
        const QModelIndex n = modello->index(r, 0, sotto);
        if (n.data(Qt::UserRole).toString() == chiave)
            return n;
    }
    return {};
}

// The file to open: the one given, or a copy of it when opening would upgrade it.
QString fileDaAprire(const QString &percorso, QTemporaryDir &cartella)
{
    {
        auto c = db::Connection::apri(percorso, impostazioni::chiaveDatabase());
        // A schema at or past the last upgrade step means opening changes nothing, so the original
        // is used; the inner block closes this connection before any copy is made.
        if (db::livelloSchema(*c) >= db::aggiornamentiDelProgramma().last().numero)
            return percorso;
    }
    const QString copia = cartella.filePath(QStringLiteral("archivio.mdb"));
    std::printf("the file is upgraded on a copy first\n");
    // QFile::copy fails, giving an empty string, also when archivio.mdb already exists in
    // `cartella`.
    return QFile::copy(percorso, copia) ? copia : QString();
}

} // namespace misure
