#pragma once
// The work folders the program makes in the folders it writes in (CartellaDiLavoro), as a test
// finds them: what an operation holds while it runs, and what one cut short leaves behind.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The work folders in `cartella`, by name.
QStringList cartelleDiLavoro(const QString &cartella);
// The files of `cartella` the user sees, and its work folders: what an operation leaves there.
QStringList fileECartelleDiLavoro(const QString &cartella);
// The file `nome` in the one work folder of `cartella`; empty while there is none (or several).
QString fileNelLavoro(const QString &cartella, const QString &nome);
// What processes killed at work in `cartella` leave: a work folder for each of `nomi`, with a
// file of that name holding `dati`, that nobody holds any more. Their paths (none on a failure).
QStringList lasciaLavoriInterrotti(const QString &cartella, const QStringList &nomi, const QByteArray &dati);
QString lasciaLavoroInterrotto(const QString &cartella, const QString &nome, const QByteArray &dati);

} // namespace testsupport
