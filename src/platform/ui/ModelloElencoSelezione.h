#pragma once
// The rows of a pick list: one key and a few texts per row, columns with their headings, sorted
// by a column's text. Made for lists of a hundred thousand rows: each column keeps its texts as
// UTF-8 bytes in a ColonnaTesti (no string per text; a text is decoded only when it is painted or
// searched), sorting only reorders an index, and the rows added since the last look are announced
// to the view in one batch. Each column knows its widest text, measured as the rows are added, so
// that the list can size its columns without a second look.
#include "platform/ColonnaTesti.h"
#include "platform/ui/LarghezzaTesti.h"

#include <QAbstractTableModel>
#include <QFontMetricsF>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Query;
}

namespace ui {

class ModelloElencoSelezione : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModelloElencoSelezione(QObject *genitore = nullptr);

    // Adds a column; its index. Alignment of its texts: left unless told.
    int aggiungiColonna(const QString &intestazione, Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter);
    // Adds a row: `testi` are the row's texts by column (missing ones show as ""). The row is
    // shown once pubblicaRighe() has run (sorting and the pick list do it).
    void aggiungiRiga(QStringView chiave, const QStringList &testi);
    // Adds the query's current row: key chiaveDaId(id), texts from the query's `colonne` in the
    // order of the list's columns, a NULL shown as `testoNull`.
    void aggiungiRiga(qint64 id, const db::Query &riga, const QList<int> &colonne, QStringView testoNull);
    // Announces the rows added since the last call to the views.
    void pubblicaRighe();
    // Drops every row (the columns stay) and gives their memory back.
    void svuota();

    // Measures the texts added from now on in the font of the list that shows them.
    void misuraTestiCon(const QFont &carattere);
    // The width of the column's widest text added since the measuring began (0 when none).
    qreal larghezzaTesti(int colonna) const;
    // The shown row holding that text; -1 when none is shown.
    int rigaPiuLarga(int colonna) const;

    // Key and texts of a shown row (row of the view, after sorting).
    QString chiave(int riga) const;
    QString testo(int riga, int colonna) const;

    // A key made of the ID and "x" ("125x"), and back: the key without its last character, read
    // as a number; 0 when that is not a number.
    static QString chiaveDaId(qint64 id);
    static qint64 idDaChiave(const QString &chiave);

    // Sorts by the column's text, without regard to case or accents; equal texts keep their order.
    // Always ascending: the pick lists know no other order.
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    struct Colonna {
        QString intestazione;
        Qt::Alignment allineamento;
        ColonnaTesti testi; // by row, in the order rows were added
        // The widest text added since the measuring began: its width and its row.
        qreal larghezza = 0;
        int rigaPiuLarga = -1;
    };

    int rigaAggiunta(int riga) const { return m_ordine[std::size_t(riga)]; }
    // Adds the row's text to the column and measures it.
    void aggiungiTesto(Colonna &colonna, QByteArrayView utf8);
    // Ends the row whose key was just added: the columns it gave no text get "".
    void completaRiga();
    // The text in UTF-8, valid until the next call.
    QByteArrayView inUtf8(QStringView testo);

    std::vector<Colonna> m_colonne;
    ColonnaTesti m_chiavi;     // by row, in the order rows were added
    std::vector<int> m_ordine; // row of the view -> row in the order added; only the announced rows
    QString m_testoNull;       // the last text asked for NULL, and its bytes
    QByteArray m_testoNullUtf8;
    QByteArray m_utf8; // inUtf8's buffer

    // The measure: the advance of each Latin-1 character (nearly every text is made only of
    // them, and adding up a table is far cheaper than laying the text out).
    std::optional<LarghezzaTesti> m_metriche;
};

} // namespace ui
