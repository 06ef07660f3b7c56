#pragma once
// The texts of one column of a long list, kept compactly: their UTF-8 bytes one after another in
// blocks of 64 KiB, and where each row's text ends, in two bytes: its place in its block (the
// block comes from the rows where each block begins, a few dozen numbers). A hundred thousand
// rows cost their bytes and two more each; no string is made until a text is asked for (a row
// painted, a search). Growing never copies what is already there, and emptying gives the blocks
// back.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class ColonnaTesti
{
public:
    // Appends the next row's text.
    void aggiungi(QByteArrayView utf8);
    void aggiungi(QStringView testo) { aggiungi(QByteArrayView(testo.toUtf8())); }

    qsizetype righe() const { return qsizetype(m_fineNelBlocco.size()); }
    QString testo(qsizetype riga) const;
    // The row's bytes: a view into the column, or into `appoggio` when they span two blocks.
    QByteArrayView byte(qsizetype riga, QByteArray &appoggio) const;

    // Drops every row and gives the memory back.
    void svuota();

    // Sorts `righe` (rows of this column) by their texts as the database's collation orders them,
    // without regard to case or accents; rows with equal texts keep their order in `righe`.
    void ordina(std::vector<int> &righe) const;

private:
    static constexpr int BitBlocco = 16;
    static constexpr qsizetype Blocco = qsizetype(1) << BitBlocco;

    // Where the row's text ends among all the bytes kept.
    quint32 fineRiga(qsizetype riga) const;

    std::vector<std::unique_ptr<char[]>> m_blocchi; // all full but the last
    std::vector<quint16> m_fineNelBlocco;           // per row, where its text ends, less its block's start
    // Per block after the first, the first row whose text ends in it or beyond.
    std::vector<quint32> m_primaRigaDelBlocco;
    quint32 m_lunghezza = 0;        // bytes kept
    qsizetype m_capacitaUltimo = 0; // room of the last block, which grows up to Blocco
};
