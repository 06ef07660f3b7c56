#pragma once
// The rows of an archive list under the columns of its kind. Row texts are made only when a view
// asks for them; the row's key is in Qt::UserRole of every cell.
#include "archive/data/RigaArchivio.h"

#include <QAbstractTableModel>
#include <vector>

class ModelloDocumentiArchivio : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloDocumentiArchivio(QObject *genitore = nullptr);

    // New columns, no rows.
    void impostaColonne(const QList<archivio::ColonnaArchivio> &colonne);
    void impostaRighe(std::vector<archivio::RigaArchivio> righe);
    void svuota();

    const QList<archivio::ColonnaArchivio> &colonne() const { return m_colonne; }
    const archivio::RigaArchivio &riga(int indice) const { return m_righe[std::size_t(indice)]; }

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    QList<archivio::ColonnaArchivio> m_colonne;
    std::vector<archivio::RigaArchivio> m_righe;
};
