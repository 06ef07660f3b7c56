/*
 * Collects the texts a list, tree or preview has shown and replays them as bare drawText calls.
 * raccogli and raccogliAnteprima each begin with ricomincia, which sets a blank white pixmap and
 * empties the font table and the text list. Entries are then appended, each holding an index into
 * that shared font table instead of a font. disegna only walks the list, so collection must come
 * first; turno puts collection in its preparing step. salva and carica carry the size, fonts and
 * texts between processes through a QDataStream that opens with a signature.
 */
#include "support/DisegnoNudo.h"

#include "platform/report/FinestraAnteprima.h"
#include "platform/report/VistaPagine.h"
#include "platform/report/data/PagineAnteprima.h"
#include "support/PagineNude.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace misure {

// A non-empty size also makes raccolto true from here on, even if no text is ever added; every
// measure draws onto the same white ground.
void DisegnoNudo::ricomincia(QSize misura)
{
    m_misura = misura;
    m_caratteri.clear();
    m_testi.clear();
    m_tela = QPixmap(misura);
    m_tela.fill(Qt::white);
}

// A linear search by QFont equality, so equal fonts share one index: adding A, B, A returns 0, 1,
// 0 and leaves two fonts stored.
int DisegnoNudo::carattere(const QFont &font)
{
    const auto trovato = std::find(m_caratteri.begin(), m_caratteri.end(), font);
    if (trovato != m_caratteri.end())
        return int(trovato - m_caratteri.begin());
    m_caratteri.push_back(font);
    return int(m_caratteri.size()) - 1;
}

// The text on one line, elided to its room, placed in it as aligned; `origine` takes the room's
// coordinates to the pixmap's.
void DisegnoNudo::aggiungi(const QFont &font, const QString &testo, const QRect &spazio, Qt::Alignment allineamento,
                          Qt::TextElideMode elisione, const QPoint &origine)
{
    const QFontMetricsF metriche(font);
    // Only the text before the first newline is kept, then elided to the room's width:
    // "Rossi\nMilano" becomes "Rossi".
    const QString scritto = metriche.elidedText(testo.section(QLatin1Char('\n'), 0, 0), elisione, spazio.width());
    if (scritto.isEmpty())
        return;
    // The text's box, rounded up. alignedRect places it inside the room: a 40-pixel text
    // right-aligned in a room from x 0 to 100 starts at x 60.
    const QSize ingombro(int(std::ceil(metriche.horizontalAdvance(scritto))), int(std::ceil(metriche.height())));
    const QRect dove = QStyle::alignedRect(Qt::LeftToRight, allineamento, ingombro, spazio);
    // drawText takes a baseline, so the box's top is moved down by the ascent and shifted by
    // origine into the view's coordinates.
    m_testi.push_back({QPointF(origine + dove.topLeft()) + QPointF(0, metriche.ascent()), carattere(font), scritto});
}

void DisegnoNudo::intestazione(const QHeaderView *intestazione, const QWidget &vista)
{
    if (!intestazione || intestazione->isHidden() || !intestazione->model())
        return;
    const QAbstractItemModel *modello = intestazione->model();
    const QWidget *area = intestazione->viewport();
    // Section positions are in the header viewport's coordinates; this offset takes them to the
    // view's.
    const QPoint origine = area->mapTo(&vista, QPoint(0, 0));
    const bool orizzontale = intestazione->orientation() == Qt::Horizontal;
    const int lunghezza = orizzontale ? area->width() : area->height();
    // The walk runs in visual order and logicalIndex maps back to the model's section, so moved
    // sections come out where they are shown.
    for (int visiva = 0; visiva < intestazione->count(); ++visiva) {
        const int sezione = intestazione->logicalIndex(visiva);
        if (intestazione->isSectionHidden(sezione))
            continue;
        const int inizio = intestazione->sectionViewportPosition(sezione);
        const int misura = intestazione->sectionSize(sezione);
        // Sections wholly scrolled out are skipped: one starting at -50 with size 50 ends at 0 and
        // is dropped.
        if (inizio >= lunghezza || inizio + misura <= 0)
            continue;
        const QString testo = modello->headerData(sezione, intestazione->orientation(), Qt::DisplayRole).toString();
        if (testo.isEmpty())
            continue;
        const QVariant font = modello->headerData(sezione, intestazione->orientation(), Qt::FontRole);
        const QVariant allineamento = modello->headerData(sezione, intestazione->orientation(), Qt::TextAlignmentRole);
        QStyleOptionHeader opzione;
        opzione.initFrom(intestazione);
        opzione.rect = orizzontale ? QRect(inizio, 0, misura, area->height()) : QRect(0, inizio, area->width(), misura);
        opzione.section = sezione;
        opzione.orientation = intestazione->orientation();
        opzione.text = testo;
        opzione.textAlignment = allineamento.isValid() ? Qt::Alignment(allineamento.toInt()) : intestazione->defaultAlignment();
        // The style narrows the section's rectangle to its label area, so the text lies where the
        // header's own painting puts it.
        const QRect etichetta = intestazione->style()->subElementRect(QStyle::SE_HeaderLabel, &opzione, intestazione);
        // A font from FontRole is used only when it converts to QFont; otherwise the header's
        // font.
        aggiungi(font.canConvert<QFont>() ? qvariant_cast<QFont>(font) : intestazione->font(), testo, etichetta,
                 opzione.textAlignment, intestazione->textElideMode(), origine);
    }
}

// The reset comes first, so a view with no model, or of another kind, still counts as collected,
// with no texts.
void DisegnoNudo::raccogli(const QAbstractItemView &vista)
{
    ricomincia(vista.size());
    const QAbstractItemModel *modello = vista.model();
    if (!modello)
        return;
    const auto *albero = qobject_cast<const QTreeView *>(&vista);
    const auto *tabella = qobject_cast<const QTableView *>(&vista);
    const QHeaderView *colonne = albero ? albero->header() : tabella ? tabella->horizontalHeader() : nullptr;
    if (!colonne)
        return; // only the program's kinds of list
    intestazione(colonne, vista);
    // Only tables get row headings here; a tree has no vertical header.
    if (tabella)
        intestazione(tabella->verticalHeader(), vista);

    const QWidget *area = vista.viewport();
    // Cell rectangles from visualRect are in viewport coordinates; this offset moves them into the
    // view's.
    const QPoint origine = area->mapTo(&vista, QPoint(0, 0));
    // The columns in sight, left to right.
    std::vector<int> inVista;
    for (int visiva = 0; visiva < colonne->count(); ++visiva) {
        const int colonna = colonne->logicalIndex(visiva);
        const int inizio = colonne->sectionViewportPosition(colonna);
        if (!colonne->isSectionHidden(colonna) && inizio < area->width() && inizio + colonne->sectionSize(colonna) > 0)
            inVista.push_back(colonna);
    }
    if (inVista.empty())
        return;
    // The rows in sight, top to bottom, as their first column in sight.
    std::vector<QModelIndex> righe;
    if (albero) {
        // The first tree row is the one at the viewport's top at the first visible column's x,
        // clamped to 0 when that column starts left of the viewport. indexBelow then walks
        // expanded rows until one starts at or below the bottom.
        const int x = std::max(0, colonne->sectionViewportPosition(inVista.front()));
        for (QModelIndex riga = albero->indexAt(QPoint(x, 0)); riga.isValid() && albero->visualRect(riga).top() < area->height();
             riga = albero->indexBelow(riga))
            righe.push_back(riga);
    } else {
        // The last row is the one under the bottom pixel, or the model's last row when the rows
        // end above it: five rows in a tall viewport give -1 there, so the last row is 4.
        const int ultima = tabella->rowAt(area->height() - 1) >= 0 ? tabella->rowAt(area->height() - 1)
                                                                   : modello->rowCount(tabella->rootIndex()) - 1;
        // Hidden rows are skipped, as the table skips them.
        for (int riga = std::max(0, tabella->rowAt(0)); riga <= ultima; ++riga)
            if (!tabella->isRowHidden(riga))
                righe.push_back(modello->index(riga, inVista.front(), tabella->rootIndex()));
    }

    QStyleOptionViewItem base;
    base.initFrom(&vista);
    // With no valid icon size set on the view, the style's small icon size is used, since a
    // decoration moves where the text's room begins.
    const QSize icona = vista.iconSize().isValid()
                            ? vista.iconSize()
                            : QSize(vista.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &vista),
                                    vista.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &vista));
    // The room the style's item painting leaves a text on either side.
    const int margine = vista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista) + 1;
    for (const QModelIndex &riga : righe)
        for (int colonna : inVista) {
            const QModelIndex cella = riga.siblingAtColumn(colonna);
            const QString testo = cella.data(Qt::DisplayRole).toString();
            if (testo.isEmpty())
                continue;
            QStyleOptionViewItem opzione = base;
            opzione.index = cella;
            opzione.rect = vista.visualRect(cella);
            const QVariant font = cella.data(Qt::FontRole);
            // resolve fills any attribute the cell's font leaves unset from the view's font.
            opzione.font = font.canConvert<QFont>() ? qvariant_cast<QFont>(font).resolve(vista.font()) : vista.font();
            opzione.fontMetrics = QFontMetrics(opzione.font);
            const QVariant allineamento = cella.data(Qt::TextAlignmentRole);
            opzione.displayAlignment =
                allineamento.isValid() ? Qt::Alignment(allineamento.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
            opzione.text = testo;
            opzione.features = QStyleOptionViewItem::HasDisplay;
            // The check and decoration flags make subElementRect leave them room, as the view's
            // own item painting does.
            if (cella.data(Qt::CheckStateRole).isValid())
                opzione.features |= QStyleOptionViewItem::HasCheckIndicator;
            if (cella.data(Qt::DecorationRole).isValid()) {
                opzione.features |= QStyleOptionViewItem::HasDecoration;
                opzione.decorationSize = icona;
            }
            opzione.textElideMode = vista.textElideMode();
            const QRect spazio = vista.style()->subElementRect(QStyle::SE_ItemViewItemText, &opzione, &vista);
            // The style's text rectangle is narrowed by the margin on both sides before eliding
            // and aligning.
            aggiungi(opzione.font, testo, spazio.adjusted(margine, 0, -margine, 0), opzione.displayAlignment,
                     opzione.textElideMode, origine);
        }
}

void DisegnoNudo::raccogliAnteprima(const report::FinestraAnteprima &finestra)
{
    const report::VistaPagine *vista = finestra.vista();
    const report::PagineAnteprima *pagine = finestra.pagine();
    // With no pages there are no texts, only a blank pixmap of the viewport's size.
    if (!pagine || pagine->numeroPagine() == 0) {
        ricomincia(vista->viewport()->size());
        return;
    }
    // The view draws a page whole into an image of the page's size, then shows the part in sight:
    // the pixmap is the page's, the texts where they lie on it.
    const QRect pagina = vista->dovePagina(1);
    ricomincia(pagina.size());
    // A twip is 1/1440 inch: at 96 dpi, 1440 twips make 96 pixels.
    const double pixelPerTwip = vista->dpi() / 1440.0;
    for (const TestoNudo &t : testiNudi(pagine->documento(), 1)) {
        QFont font = t.carattere;
        // The point size is scaled by the view's dpi over the pixmap's so the font measures on the
        // pixmap as it did in the view: 10 points at a view dpi of 144 on a 96 dpi pixmap becomes
        // 15 points.
        font.setPointSizeF(t.punti * vista->dpi() / m_tela.logicalDpiY());
        const QFontMetricsF metriche(font, &m_tela);
        const QRectF riquadro(t.riquadro.topLeft() * pixelPerTwip, t.riquadro.size() * pixelPerTwip);
        double alto = riquadro.top() + metriche.ascent();
        for (const QString &riga : t.righe) {
            const double larghezza = metriche.horizontalAdvance(riga);
            // Right alignment wins over centring; otherwise text starts at the box's left edge.
            const double x = t.allineamento & Qt::AlignRight     ? riquadro.right() - larghezza
                             : t.allineamento & Qt::AlignHCenter ? riquadro.center().x() - larghezza / 2
                                                                 : riquadro.left();
            m_testi.push_back({QPointF(x, alto), carattere(font), riga});
            // Each following line sits one line spacing lower.
            alto += metriche.lineSpacing();
        }
    }
}

void DisegnoNudo::disegna()
{
    QPainter pittore(&m_tela);
    pittore.setPen(Qt::black);
    int attuale = -1;
    for (const Testo &t : m_testi) {
        // The font is set only when the index changes from the previous text's, so a run of texts
        // in one font sets it once.
        if (t.carattere != attuale) {
            pittore.setFont(m_caratteri[std::size_t(t.carattere)]);
            attuale = t.carattere;
        }
        pittore.drawText(t.base, t.testo);
    }
}

MisuraPreparata DisegnoNudo::turno(std::function<const QAbstractItemView &()> vista)
{
    // vista() is called only at the first preparation, when the earlier measure has already
    // painted the view; later calls find the texts collected and skip this.
    return {[this, vista = std::move(vista)] {
                if (!raccolto())
                    raccogli(vista());
            },
            [this] { disegna(); }};
}

namespace {
// Written first by salva and checked first by carica, so a file of another kind is refused.
constexpr quint32 FirmaFile = 0x51564e44; // "QVND"
}

bool DisegnoNudo::salva(const QString &file) const
{
    QFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly))
        return false;
    QDataStream flusso(&uscita);
    // The order is signature, size, font count, fonts, text count, then base, font index and text
    // for each; carica reads it back in the same order.
    flusso << FirmaFile << m_misura << qint32(m_caratteri.size());
    for (const QFont &font : m_caratteri)
        flusso << font;
    flusso << qint32(m_testi.size());
    for (const Testo &t : m_testi)
        flusso << t.base << qint32(t.carattere) << t.testo;
    // A write failure anywhere leaves the stream's status not Ok, so one check at the end covers
    // every field.
    return flusso.status() == QDataStream::Ok;
}

bool DisegnoNudo::carica(const QString &file)
{
    QFile ingresso(file);
    if (!ingresso.open(QIODevice::ReadOnly))
        return false;
    QDataStream flusso(&ingresso);
    quint32 firma = 0;
    QSize misura;
    qint32 caratteri = 0;
    flusso >> firma >> misura >> caratteri;
    // A wrong signature or a short header is refused before the current contents are touched.
    if (firma != FirmaFile || flusso.status() != QDataStream::Ok)
        return false;
    ricomincia(misura);
    // Each loop stops at the first read error; the final status check then makes the call return
    // false.
    for (qint32 i = 0; i < caratteri && flusso.status() == QDataStream::Ok; ++i) {
        QFont font;
        flusso >> font;
        m_caratteri.push_back(font);
    }
    qint32 testi = 0;
    flusso >> testi;
    for (qint32 i = 0; i < testi && flusso.status() == QDataStream::Ok; ++i) {
        Testo t;
        qint32 indice = 0;
        flusso >> t.base >> indice >> t.testo;
        t.carattere = indice;
        m_testi.push_back(std::move(t));
    }
    // Each text's font index must fall within the declared font count, so disegna can index
    // m_caratteri directly.
    return flusso.status() == QDataStream::Ok &&
           std::all_of(m_testi.begin(), m_testi.end(), [&](const Testo &t) { return t.carattere >= 0 && t.carattere < caratteri; });
}

} // namespace misure
