#include "platform/ui/DelegatoElenco.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <cmath>
#include <optional>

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

const QStyle *stileDi(const QStyleOptionViewItem &cella)
{
    return cella.widget ? cella.widget->style() : QApplication::style();
}

// A cell the light painting and measuring handle: one line of text, a check box at most.
bool semplice(const QStyleOptionViewItem &cella)
{
    constexpr QStyleOptionViewItem::ViewItemFeatures altro =
        QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return !(cella.features & altro) && !cella.text.contains(QChar::LineSeparator) &&
           !cella.text.contains(QLatin1Char('\n'));
}

// The room the style gives a cell's text and check box: the margin each has on both sides.
int margine(const QStyleOptionViewItem &cella)
{
    return stileDi(cella)->pixelMetric(QStyle::PM_FocusFrameHMargin, &cella, cella.widget) + 1;
}

// The cell as the style's item painting sees it (what QStyledItemDelegate::initStyleOption makes of
// the model's roles), but with the text's colour (ForegroundRole) handed back instead of set in the
// cell's palette: setting it there copies the whole palette for every cell. It goes into the
// palette only where the style draws with it (the check box).
QStyleOptionViewItem cellaLeggera(const QStyledItemDelegate &delegato, const QStyleOptionViewItem &option,
                                  const QModelIndex &index, std::optional<QBrush> &primoPiano)
{
    QStyleOptionViewItem cella = option;
    cella.index = index;
    QModelRoleData ruoli[] = {QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::TextAlignmentRole),
                              QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::CheckStateRole),
                              QModelRoleData(Qt::DecorationRole), QModelRoleData(Qt::DisplayRole),
                              QModelRoleData(Qt::BackgroundRole)};
    index.multiData(ruoli);
    const auto presente = [](const QVariant &v) { return v.isValid() && !v.isNull(); };
    if (const QVariant &v = ruoli[0].data(); presente(v)) {
        cella.font = qvariant_cast<QFont>(v).resolve(cella.font);
        cella.fontMetrics = QFontMetrics(cella.font);
    }
    if (const QVariant &v = ruoli[1].data(); presente(v))
        cella.displayAlignment = Qt::Alignment(v.toInt());
    if (const QVariant &v = ruoli[2].data(); v.canConvert<QBrush>())
        primoPiano = qvariant_cast<QBrush>(v);
    if (const QVariant &v = ruoli[3].data(); presente(v)) {
        cella.features |= QStyleOptionViewItem::HasCheckIndicator;
        cella.checkState = Qt::CheckState(v.toInt());
    }
    if (presente(ruoli[4].data()))
        cella.features |= QStyleOptionViewItem::HasDecoration; // left to the style
    if (const QVariant &v = ruoli[5].data(); presente(v)) {
        cella.features |= QStyleOptionViewItem::HasDisplay;
        cella.text = delegato.displayText(v, cella.locale);
    }
    if (const QVariant &v = ruoli[6].data(); v.isValid())
        cella.backgroundBrush = qvariant_cast<QBrush>(v);
    cella.styleObject = nullptr;
    return cella;
}

// A style whose item background is painted only for a selected cell or one with a colour of its
// own: not a style sheet, which can give every item a background.
bool stileComune(const QStyle *stile)
{
    return !stile->inherits("QStyleSheetStyle");
}

bool stessoColore(const QPalette &tavolozza, const QBrush &pennello)
{
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (tavolozza.brush(gruppo, QPalette::Text) != pennello)
            return false;
    return true;
}

} // namespace

size_t qHash(const DelegatoElenco::Chiave &chiave, size_t seme)
{
    return qHashMulti(seme, chiave.testo, chiave.carattere, chiave.larghezza, chiave.allineamento, chiave.elisione);
}

size_t qHash(const DelegatoElenco::ChiaveTesto &chiave, size_t seme)
{
    return qHashMulti(seme, chiave.testo, chiave.carattere);
}

// The cells' palette with the text in the model's colour, made once for each colour: changing a
// palette copies it.
const QPalette &DelegatoElenco::tavolozzaCon(const QPalette &tavolozza, const QBrush &pennello) const
{
    for (const auto &[base, colore, fatta] : m_tavolozze)
        if (base.cacheKey() == tavolozza.cacheKey() && colore == pennello)
            return fatta;
    if (m_tavolozze.size() >= 8)
        m_tavolozze.clear();
    QPalette fatta = tavolozza;
    fatta.setBrush(QPalette::Text, pennello);
    m_tavolozze.push_back({tavolozza, pennello, fatta});
    return m_tavolozze.back().fatta;
}

size_t qHash(const DelegatoElenco::ChiaveSpunta &chiave, size_t seme)
{
    return qHashMulti(seme, quintptr(chiave.stile), chiave.tavolozza, chiave.lato.width(), chiave.lato.height(),
                      chiave.stato, chiave.scala);
}

// The check box as the style draws it, drawn once into a picture kept for its look (state,
// palette, size): the style works out its colours and gradients at every call.
const QPixmap &DelegatoElenco::spuntaDisegnata(const QStyleOptionViewItem &spunta, QPainter *painter,
                                               const QStyle *stile) const
{
    const qreal scala = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    constexpr QStyle::State conta = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected |
                                    QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange |
                                    QStyle::State_MouseOver | QStyle::State_Sunken;
    const ChiaveSpunta chiave{stile, spunta.palette.cacheKey(), spunta.rect.size(), int(spunta.state & conta), scala};
    if (auto tenuta = m_spunte.constFind(chiave); tenuta != m_spunte.constEnd())
        return *tenuta;
    if (m_spunte.size() >= 64) // palettes come and go: the looks of now are few
        m_spunte.clear();
    QPixmap immagine(spunta.rect.size() * scala);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(Qt::transparent);
    QPainter sopra(&immagine);
    QStyleOptionViewItem qui = spunta;
    qui.rect.moveTopLeft(QPoint(0, 0));
    stile->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &qui, &sopra, spunta.widget);
    sopra.end();
    return *m_spunte.insert(chiave, immagine);
}

size_t qHash(const DelegatoElenco::ChiaveMisura &chiave, size_t seme)
{
    return qHashMulti(seme, chiave.carattere, chiave.caratteristiche, chiave.direzione, chiave.decorazioneSelezionata);
}

// The cell's text laid out as the style lays out an item's text (margins, alignment, elision),
// kept as the glyphs to draw, from the kept ones when it was laid out before.
const DelegatoElenco::Impaginato &DelegatoElenco::impaginato(const QStyleOptionViewItem &cella, int larghezza) const
{
    const Qt::Alignment allineamento = QStyle::visualAlignment(cella.direction, cella.displayAlignment);
    Chiave chiave{cella.text, cella.font, larghezza, int(allineamento), int(cella.textElideMode)};
    if (const Impaginato *tenuto = m_impaginati.object(chiave))
        return *tenuto;
    QTextLayout impaginazione(cella.text, cella.font);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::ManualWrap);
    opzioni.setTextDirection(cella.direction);
    opzioni.setAlignment(allineamento);
    impaginazione.setTextOption(opzioni);
    impaginazione.setCacheEnabled(true); // else the glyphs found laying it out are shaped again for the runs
    // The line's width says whether the text fits: the same layout is drawn.
    if (impagina(impaginazione, larghezza).naturalTextWidth() > larghezza) {
        impaginazione.setText(cella.fontMetrics.elidedText(cella.text, cella.textElideMode, larghezza));
        impagina(impaginazione, larghezza);
    }
    auto *fatto = new Impaginato{impaginazione.glyphRuns(), impaginazione.boundingRect().size().toSize(), {}};
    for (const QGlyphRun &glifi : fatto->glifi) {
        const QRawFont carattere = glifi.rawFont();
        const QList<quint32> indici = glifi.glyphIndexes();
        const QList<QPointF> posizioni = glifi.positions();
        for (qsizetype i = 0; i < indici.size() && i < posizioni.size(); ++i)
            fatto->inchiostro |= carattere.boundingRect(indici[i]).translated(posizioni[i]);
    }
    m_impaginati.insert(std::move(chiave), fatto);
    return *fatto;
}

void DelegatoElenco::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    std::optional<QBrush> primoPiano;
    QStyleOptionViewItem cella = cellaLeggera(*this, option, index, primoPiano);
    if (!semplice(cella) || (cella.state & (QStyle::State_HasFocus | QStyle::State_Editing))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const QWidget *vista = cella.widget;
    const QStyle *stile = stileDi(cella);
    // The background (selection, the pointer over it, the model's own colour) as the style paints
    // it; a plain cell has none, and the style is not asked (some styles work out their colours
    // at every call).
    if ((cella.state & (QStyle::State_Selected | QStyle::State_MouseOver)) ||
        cella.backgroundBrush.style() != Qt::NoBrush || !stileComune(stile))
        stile->drawPrimitive(QStyle::PE_PanelItemViewItem, &cella, painter, vista);
    const int bordo = margine(cella);
    QRect area = cella.rect;
    if (cella.features & QStyleOptionViewItem::HasCheckIndicator) {
        // The box centred in its own strip at the cell's leading edge, the text after it.
        const QSize lato(stile->pixelMetric(QStyle::PM_IndicatorWidth, &cella, vista),
                         stile->pixelMetric(QStyle::PM_IndicatorHeight, &cella, vista));
        const int striscia = lato.width() + 2 * bordo;
        QStyleOptionViewItem spunta = cella;
        if (primoPiano && !stessoColore(spunta.palette, *primoPiano))
            spunta.palette = tavolozzaCon(spunta.palette, *primoPiano);
        const bool destra = cella.direction == Qt::RightToLeft;
        spunta.rect = QStyle::alignedRect(
            cella.direction, Qt::AlignCenter, lato,
            QRect(destra ? area.right() + 1 - striscia : area.left(), area.top(), striscia, area.height()));
        spunta.state &= ~QStyle::State_HasFocus;
        spunta.state |= cella.checkState == Qt::Checked            ? QStyle::State_On
                        : cella.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                                   : QStyle::State_Off;
        painter->drawPixmap(spunta.rect.topLeft(), spuntaDisegnata(spunta, painter, stile));
        area = destra ? area.adjusted(0, 0, -striscia, 0) : area.adjusted(striscia, 0, 0, 0);
    }
    if (cella.text.isEmpty())
        return;

    QPalette::ColorGroup gruppo = (cella.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (gruppo == QPalette::Normal && !(cella.state & QStyle::State_Active))
        gruppo = QPalette::Inactive;
    const QPen pennaPrima = painter->pen();
    if (cella.state & QStyle::State_Selected)
        painter->setPen(cella.palette.color(gruppo, QPalette::HighlightedText));
    else
        painter->setPen(primoPiano ? primoPiano->color() : cella.palette.color(gruppo, QPalette::Text));

    area.adjust(bordo, 0, -bordo, 0);
    const Impaginato &impaginazione = impaginato(cella, area.width());
    const QRect posto = QStyle::alignedRect(Qt::LeftToRight, cella.displayAlignment & Qt::AlignVertical_Mask,
                                            impaginazione.misura, area);
    const QPointF origine(area.x(), posto.top());
    // Kept inside its cell as the style keeps an item's text, only where it would leave it.
    const bool taglia = !QRectF(cella.rect).contains(impaginazione.inchiostro.translated(origine));
    if (taglia) {
        painter->save();
        painter->setClipRect(cella.rect, Qt::IntersectClip);
    }
    for (const QGlyphRun &glifi : impaginazione.glifi)
        painter->drawGlyphRun(origine, glifi);
    if (taglia)
        painter->restore();
    painter->setPen(pennaPrima);
}

QSize DelegatoElenco::misuraVuota(const QStyleOptionViewItem &base, const QFont &carattere,
                                  QStyleOptionViewItem::ViewItemFeatures caratteristiche) const
{
    const ChiaveMisura chiave{carattere, int(caratteristiche), int(base.direction), base.showDecorationSelected};
    if (auto tenuta = m_misureVuote.constFind(chiave); tenuta != m_misureVuote.constEnd())
        return *tenuta;
    QStyleOptionViewItem vuota = base;
    vuota.font = carattere;
    vuota.fontMetrics = QFontMetrics(carattere);
    vuota.features = caratteristiche;
    vuota.text = caratteristiche & QStyleOptionViewItem::HasDisplay ? QStringLiteral("") : QString();
    return *m_misureVuote.insert(chiave, stileDi(base)->sizeFromContents(QStyle::CT_ItemViewItem, &vuota, QSize(), base.widget));
}

int DelegatoElenco::larghezzaTesto(const QString &testo, const QFont &carattere) const
{
    ChiaveTesto chiave{testo, carattere};
    if (const int *tenuta = m_larghezze.object(chiave))
        return *tenuta;
    const int larghezza = int(std::ceil(QFontMetricsF(carattere).horizontalAdvance(testo)));
    m_larghezze.insert(std::move(chiave), new int(larghezza));
    return larghezza;
}

// The style's size for the same cell with an empty text, kept by font and check box, widened by
// the text's own width: the style lays the text out only to learn that width.
QSize DelegatoElenco::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    std::optional<QBrush> primoPiano;
    const QStyleOptionViewItem cella = cellaLeggera(*this, option, index, primoPiano);
    if (!semplice(cella))
        return QStyledItemDelegate::sizeHint(option, index);
    QSize misura = misuraVuota(cella, cella.font, cella.features);
    if ((cella.features & QStyleOptionViewItem::HasDisplay) && !cella.text.isEmpty())
        misura.rwidth() += larghezzaTesto(cella.text, cella.font);
    return misura;
}

// What sizeHint() works out, from the text, font and check box alone, without a copy of the cell.
int DelegatoElenco::larghezza(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QModelRoleData ruoli[] = {QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
                              QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::DecorationRole),
                              QModelRoleData(Qt::SizeHintRole)};
    index.multiData(ruoli);
    const auto presente = [](const QVariant &v) { return v.isValid() && !v.isNull(); };
    QStyleOptionViewItem::ViewItemFeatures caratteristiche = option.features;
    QString testo;
    if (const QVariant &v = ruoli[0].data(); presente(v)) {
        caratteristiche |= QStyleOptionViewItem::HasDisplay;
        testo = displayText(v, option.locale);
    }
    if (presente(ruoli[2].data()))
        caratteristiche |= QStyleOptionViewItem::HasCheckIndicator;
    if (ruoli[4].data().isValid() || presente(ruoli[3].data()) || (caratteristiche & QStyleOptionViewItem::WrapText) ||
        testo.contains(QChar::LineSeparator) || testo.contains(QLatin1Char('\n')))
        return sizeHint(option, index).width();
    const QVariant &font = ruoli[1].data();
    const QFont carattere = presente(font) ? qvariant_cast<QFont>(font).resolve(option.font) : option.font;
    int larghezza = misuraVuota(option, carattere, caratteristiche).width();
    if (!testo.isEmpty())
        larghezza += larghezzaTesto(testo, carattere);
    return larghezza;
}

} // namespace ui
