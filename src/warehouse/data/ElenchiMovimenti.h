#pragma once
// The queries of the load browser: every load of the working year with its supplier, a supplier's
// loads of the year (whole year or one month), and the suppliers of the tree. Rows in the archive
// lists' shape, so that the archive's list and tree models show them. Database errors are thrown.
#include "archive/data/ElenchiArchivio.h"

namespace magazzino {

// Every load of the year, with its supplier's name, by number (loads whose supplier row is
// missing are not listed).
archivio::QueryArchivio queryMovimenti(qint64 anno);
// A supplier's loads of the year; `mese` 1 to 12 keeps those dated in that month, 0 keeps all.
archivio::QueryArchivio queryMovimentiFornitore(qint64 anno, qint64 idFornitore, int mese = 0);
// The rows of Clienti that are suppliers, by name, whether they have loads or not.
QString queryFornitori();

std::vector<archivio::RigaArchivio> ElencoMovimenti(db::Connection &connessione, qint64 anno);
std::vector<archivio::RigaArchivio> MovimentiFornitore(db::Connection &connessione, qint64 anno, qint64 idFornitore,
                                                       int mese = 0);
std::vector<archivio::ClienteArchivio> Fornitori(db::Connection &connessione);

// The columns of the two lists: number, date and supplier; number and date.
QList<archivio::ColonnaArchivio> colonneMovimenti();
QList<archivio::ColonnaArchivio> colonneFornitore();

} // namespace magazzino
