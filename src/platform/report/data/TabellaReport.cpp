/*
 * Keeps a table as a list of column names and a vector of rows of texts; aggiungiRiga pads every
 * row to the column count, so reads and writes on an existing row find a slot for each column, and
 * each lookup by name is a case-insensitive linear scan over the columns.
 */
#include "platform/report/data/TabellaReport.h"

#include <stdexcept>

namespace report {

TabellaReport::TabellaReport(QStringList colonne) : m_colonne(std::move(colonne)) {}

int TabellaReport::indiceColonna(const QString &nome) const
{
    for (int i = 0; i < m_colonne.size(); ++i)
        if (m_colonne.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TabellaReport::aggiungiRiga(QStringList valori)
{
    if (valori.size() > m_colonne.size())
        throw std::invalid_argument("TabellaReport: more values than columns");
    while (valori.size() < m_colonne.size())
        valori.append(QString());
    m_righe.push_back(std::move(valori));
}

QString TabellaReport::valore(int riga, int colonna) const
{
    if (colonna < 0 || riga < 0 || riga >= righe())
        return {};
    // QStringList::value returns an empty text for an index past the row's end, so a column index
    // beyond the last column also reads as empty.
    return m_righe[static_cast<size_t>(riga)].value(colonna);
}

QString TabellaReport::valore(int riga, const QString &colonna) const
{
    return valore(riga, indiceColonna(colonna));
}

void TabellaReport::impostaValore(int riga, const QString &colonna, const QString &valore)
{
    const int indice = indiceColonna(colonna);
    if (indice < 0)
        throw std::invalid_argument("TabellaReport: no column " + colonna.toStdString());
    m_righe.at(static_cast<size_t>(riga))[indice] = valore;
}

} // namespace report
