#include "platform/ui/DelegatoElencoSelezione.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace ui {

namespace {

// One line of the layout's text, as wide as the cell, at the layout's origin.
QTextLine impagina(QTextLayout &impaginazione, int larghezza)
{
    impaginazione.beginLayout();
    QTextLine riga = impaginazione.createLine();
    riga.setLineWidth(larghezza);
    riga.setPosition(QPointF(0, 0));
    impaginazione.endLayout();
    return riga;
}

} // namespace

size_t qHash(const DelegatoElencoSelezione::Chiave &chiave, size_t seme)
{
    return qHashMulti(seme, chiave.testo, chiave.larghezza, chiave.allineamento, chiave.elisione);
}

// The cell's text laid out as the style lays out an item's text (margins, alignment, elision),
// from the kept ones when it was laid out before.
const QTextLayout &DelegatoElencoSelezione::impaginato(const QStyleOptionViewItem &cella, int larghezza) const
{
    if (cella.font != m_caratteri) {
        m_impaginati.clear();
        m_caratteri = cella.font;
    }
    const Qt::Alignment allineamento = QStyle::visualAlignment(cella.direction, cella.displayAlignment);
    Chiave chiave{cella.text, larghezza, int(allineamento), int(cella.textElideMode)};
    if (const QTextLayout *tenuto = m_impaginati.object(chiave))
        return *tenuto;
    auto *impaginazione = new QTextLayout(cella.text, cella.font);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::ManualWrap);
    opzioni.setTextDirection(cella.direction);
    opzioni.setAlignment(allineamento);
    impaginazione->setTextOption(opzioni);
    impaginazione->setCacheEnabled(true); // else the glyphs found laying it out are shaped again to draw them
    // The line's width says whether the text fits: the same layout is drawn.
    if (impagina(*impaginazione, larghezza).naturalTextWidth() > larghezza) {
        impaginazione->setText(cella.fontMetrics.elidedText(cella.text, cella.textElideMode, larghezza));
        impagina(*impaginazione, larghezza);
    }
    m_impaginati.insert(std::move(chiave), impaginazione);
    return *impaginazione;
}

void DelegatoElencoSelezione::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cella = option;
    initStyleOption(&cella, index);
    constexpr QStyleOptionViewItem::ViewItemFeatures altro =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    if ((cella.features & altro) || (cella.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        cella.text.contains(QChar::LineSeparator)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const QWidget *vista = cella.widget;
    const QStyle *stile = vista ? vista->style() : QApplication::style();
    // The background (selection, the pointer over it) as the style paints it: without an
    // elided text to measure, that is cheap.
    stile->drawPrimitive(QStyle::PE_PanelItemViewItem, &cella, painter, vista);
    if (cella.text.isEmpty())
        return;

    QPalette::ColorGroup gruppo = (cella.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (gruppo == QPalette::Normal && !(cella.state & QStyle::State_Active))
        gruppo = QPalette::Inactive;
    const QPen pennaPrima = painter->pen();
    painter->setPen(cella.palette.color(gruppo, (cella.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                       : QPalette::Text));

    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    const QRect area = cella.rect.adjusted(margine, 0, -margine, 0);
    const QTextLayout &impaginazione = impaginato(cella, area.width());
    const QRect posto = QStyle::alignedRect(Qt::LeftToRight, cella.displayAlignment & Qt::AlignVertical_Mask,
                                            impaginazione.boundingRect().size().toSize(), area);
    impaginazione.draw(painter, QPointF(area.x(), posto.top()));
    painter->setPen(pennaPrima);
}

} // namespace ui
