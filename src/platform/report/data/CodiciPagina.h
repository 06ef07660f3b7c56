#pragma once
// The page codes a caption may hold: %p the current page, %P the number of pages, %D today's date
// (dd/mm/yyyy). Anything else after % stays as written.
#include <QDate>
#include <QString>

namespace report {

QString risolviCodiciPagina(const QString &testo, int pagina, int pagine, const QDate &oggi);

} // namespace report
