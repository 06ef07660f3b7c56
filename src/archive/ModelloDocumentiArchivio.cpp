/*
 * Table of archived documents whose columns come from a list of column descriptions and whose rows
 * are replaced as a whole. Each cell's text is the row's field named by its column, and every cell
 * of a row gives the same row key under `Qt::UserRole`. Columns set their own alignment for both
 * cells and headers.
 */
#include "archive/ModelloDocumentiArchivio.h"

ModelloDocumentiArchivio::ModelloDocumentiArchivio(QObject *genitore) : QAbstractTableModel(genitore) {}

void ModelloDocumentiArchivio::impostaColonne(const QList<archivio::ColonnaArchivio> &colonne)
{
    beginResetModel();
    m_colonne = colonne;
    // Setting the columns also empties the rows, so the view never pairs old rows with new
    // columns.
    m_righe.clear();
    endResetModel();
}

void ModelloDocumentiArchivio::impostaRighe(std::vector<archivio::RigaArchivio> righe)
{
    beginResetModel();
    m_righe = std::move(righe);
    endResetModel();
}

void ModelloDocumentiArchivio::svuota()
{
    impostaRighe({});
}

int ModelloDocumentiArchivio::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

int ModelloDocumentiArchivio::columnCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : int(m_colonne.size());
}

QVariant ModelloDocumentiArchivio::data(const QModelIndex &indice, int ruolo) const
{
    // Out-of-range indexes get an empty value rather than reading past the rows or columns.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    const archivio::RigaArchivio &r = m_righe[std::size_t(indice.row())];
    const archivio::ColonnaArchivio &c = m_colonne.at(indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a text cut by its column's width, whole under the pointer
        return archivio::testoCampo(r, c.campo);
    // The key is the row's, whichever column was asked.
    case Qt::UserRole: return r.chiave();
    case Qt::TextAlignmentRole:
        return int((c.aDestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ModelloDocumentiArchivio::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= columnCount())
        return {};
    const archivio::ColonnaArchivio &c = m_colonne.at(sezione);
    if (ruolo == Qt::DisplayRole)
        return c.intestazione;
    if (ruolo == Qt::UserRole)
        return c.chiave;
    if (ruolo == Qt::TextAlignmentRole)
        return int((c.aDestra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}
