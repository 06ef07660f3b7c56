#pragma once
// The items of a long combo (thousands of customers) as one list model filled in one go, instead of
// one addItem each: a text and its item data (Qt::UserRole) per row.
#include <QAbstractListModel>
#include <QVariant>
#include <vector>

namespace ui {

class ModelloVoci : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Voce {
        QString testo;
        QVariant dato;
    };

    using QAbstractListModel::QAbstractListModel;

    void impostaVoci(std::vector<Voce> voci);
    const Voce &voce(int riga) const { return m_voci.at(std::size_t(riga)); }

    int rowCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;

private:
    std::vector<Voce> m_voci;
};

} // namespace ui
