#pragma once
// The names a copy of a file takes beside it, dated: dbqveuro.mdb kept on 31/01/2005 at 12:00:00
// becomes dbqveuro_20050131_120000.mdb, and the next ones kept within the same second
// dbqveuro_20050131_120000_2.mdb, _3 and on.
#include <QDateTime>
#include <QString>

// The `volta`-th (from 1) dated name at `quando` of the file named `nome` (a name, no folder).
QString nomeDatato(const QString &nome, const QDateTime &quando, int volta = 1);

// Whether `nome` is a dated name of the file named `di` (names, no folders).
bool eNomeDatato(const QString &nome, const QString &di);
