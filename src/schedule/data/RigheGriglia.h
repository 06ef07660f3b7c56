#pragma once
// The schedule's rows as its grid shows them, made on demand: every instalment is kept as read,
// and turned into the grid's thirteen texts, coloured by how close it falls due, only when the
// grid first needs that row. The grid sizes its columns from the widest texts of all the rows,
// measured without making them.
#include "documents/data/ElencoScadenze.h"
#include "schedule/data/Scadenzario.h"

#include <QDate>

#include <vector>

namespace scadenzario {

class RigheGriglia : public documenti::ElencoScadenze::FonteRighe
{
public:
    // The colours are told from `oggi` and the warning days `giorni`.
    RigheGriglia(std::vector<RigaScadenza> righe, const QDate &oggi, int giorni);

    int righe() const override;
    documenti::ElencoScadenze::RigaCaricata riga(int indice) const override;
    std::pair<int, qreal> piuLarga(int colonna, const std::vector<int> &indici,
                                   const documenti::ElencoScadenze::Larghezza &larghezza) const override;

    // The instalment listed with the key `id`; null when none is.
    const RigaScadenza *conId(qint64 id) const;

private:
    std::vector<RigaScadenza> m_righe;
    QDate m_oggi;
    int m_giorni;
};

} // namespace scadenzario
