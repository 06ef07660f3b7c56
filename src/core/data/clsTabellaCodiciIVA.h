#pragma once
// The in-memory copy of TabellaCodiciIva, read by the calculators by one-letter code. Every change
// to the table goes through here, so the copy is reloaded after it.
#include <QString>
#include <vector>

class QStandardItemModel;

struct VoceCodiceIva {
    QString CodiceIva;
    int AliquotaIva = 0;
    QString Descrizione;
    qint64 IDCodiceIva = 0;
};

class clsTabellaCodiciIVA
{
public:
    // Loads the table at once.
    clsTabellaCodiciIVA();

    // The changes show their own message when the database refuses them.
    // -1 when the code was added, 0 after an error.
    int AddCodiceIVA(const QString &strCodice, int curAliquota, const QString &strDescrizione);
    // False after an error, and for the exempt code "E", which the documents of exempt customers need.
    bool RemoveAliquotaIVA(qint64 lngIDCodiceIVA);
    // Only the description of a code can change; the copy is reloaded after a failure too.
    bool SetDescrizioneAliquotaIVA(qint64 lngIDCodiceIVA, const QString &strDescrizione);

    // Lookups on the copy only; codes compare exactly ("e" is not "E"). Not found: "" or 0.
    QString GetCodiceAliquotaIvaFromID(qint64 id) const;
    QString GetDescrizioneAliquotaIvaFromID(qint64 id) const;
    int GetValoreAliquotaIvaFromID(qint64 id) const;
    qint64 GetIDAliquotaIvaFromCodice(const QString &codice) const;
    QString GetDescrizioneAliquotaIvaFromCodice(const QString &codice) const;
    int GetValoreAliquotaIvaFromCodice(const QString &codice) const;

    // Replaces the model's rows (its columns are the caller's) with one row per code in key
    // order: code (key "c" + ID in Qt::UserRole), rate, description.
    void VisualizzaTabellaIvaSuListView(QStandardItemModel *oListView) const;
    // The ID read back from a row key made above ("c7" gives 7); 0 when it is not one.
    static qint64 IDDaChiave(const QString &chiave);

    void Refresh();

    const std::vector<VoceCodiceIva> &voci() const { return m_voci; }

    // The code the documents give to customers exempt from VAT.
    static inline const QString CodiceEsente = QStringLiteral("E");

private:
    const VoceCodiceIva *perID(qint64 id) const;
    const VoceCodiceIva *perCodice(const QString &codice) const;

    std::vector<VoceCodiceIva> m_voci;
};
