/*
 * Keeps an in-memory copy of TabellaCodiciIva, read when the object is built and again on each
 * Refresh, ordered by key. Every lookup scans that copy through perID or perCodice and falls back
 * to an empty string or 0 when nothing matches. The pointers those two helpers return point into
 * m_voci, so a Refresh invalidates them.
 */
#include "articles/clsTabellaCodiciIVA.h"

#include "core/modMain.h"

clsTabellaCodiciIVA::clsTabellaCodiciIVA()
{
    Refresh();
}

void clsTabellaCodiciIVA::Refresh()
{
    auto riga = modMain::ConnessioneDB().prepara(QStringLiteral(
        "SELECT IDCodiceIva, CodiceIva, AliquotaIva, Descrizione FROM TabellaCodiciIva ORDER BY IDCodiceIva"));
    // Rows are gathered in a local vector, and m_voci is replaced only after every row has been
    // read.
    std::vector<VoceCodiceIva> voci;
    while (riga.next())
        voci.push_back({riga.testo(1), int(riga.intero(2)), riga.testo(3), riga.intero(0)});
    m_voci = std::move(voci);
}

const VoceCodiceIva *clsTabellaCodiciIVA::perID(qint64 id) const
{
    for (const auto &voce : m_voci)
        if (voce.IDCodiceIva == id)
            return &voce;
    return nullptr;
}

const VoceCodiceIva *clsTabellaCodiciIVA::perCodice(const QString &codice) const
{
    for (const auto &voce : m_voci)
        if (voce.CodiceIva == codice) // case-sensitive on purpose
            return &voce;
    return nullptr;
}

QString clsTabellaCodiciIVA::GetCodiceAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    return voce ? voce->CodiceIva : QString();
}

QString clsTabellaCodiciIVA::GetDescrizioneAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    return voce ? voce->Descrizione : QString();
}

int clsTabellaCodiciIVA::GetValoreAliquotaIvaFromID(qint64 id) const
{
    const auto *voce = perID(id);
    return voce ? voce->AliquotaIva : 0;
}

qint64 clsTabellaCodiciIVA::GetIDAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->IDCodiceIva : 0;
}

QString clsTabellaCodiciIVA::GetDescrizioneAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->Descrizione : QString();
}

int clsTabellaCodiciIVA::GetValoreAliquotaIvaFromCodice(const QString &codice) const
{
    const auto *voce = perCodice(codice);
    return voce ? voce->AliquotaIva : 0;
}
