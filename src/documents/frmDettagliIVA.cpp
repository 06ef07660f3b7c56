/*
 * Shows a ready-made text of VAT groups in a modal dialog. The text sits in a read-only,
 * unwrapped, fixed-width box under a heading label in the same font, with the label shifted so
 * that its first character lines up with the box's first column. The box's minimum size comes from
 * the font's metrics, so a full line and every group fit without a horizontal scroll. Mostra opens
 * the dialog through ui::apri and hands it the text, and the single "&Chiudi" button closes it.
 */
#include "documents/frmDettagliIVA.h"

#include "documents/data/DettagliIva.h"
#include "platform/ui/AperturaFinestre.h"
#include "platform/ui/CarattereFisso.h"
#include "platform/ui/GestoriProtetti.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Lines of the detail text, and the groups a document has at most.
constexpr int ColonneDettagli = 54;
constexpr int RigheDettagli = 5;

} // namespace

frmDettagliIVA::frmDettagliIVA(QWidget *genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("frmDettagliIVA"));
    setWindowTitle(QStringLiteral("Dettagli IVA"));
    setModal(true);

    // Characters of one width, so that the columns line up under the heading.
    const QFont fisso = ui::carattereAPassoFisso(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    txtDettagli = new QPlainTextEdit(this);
    txtDettagli->setObjectName(QStringLiteral("txtDettagli"));
    txtDettagli->setReadOnly(true);
    txtDettagli->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDettagli->setFont(fisso);

    lblTitolo = new QLabel(documenti::IntestazioneDettagliIva, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(fisso);
    lblTitolo->setTextFormat(Qt::PlainText);
    lblTitolo->setBuddy(txtDettagli);

    cmdDocumento = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdDocumento->setObjectName(QStringLiteral("cmdDocumento"));
    cmdDocumento->setDefault(true);
    ui::collega(cmdDocumento, &QPushButton::clicked, this, &frmDettagliIVA::cmdDocumento_Click, QStringLiteral("cmdDocumento_Click"));

    // The heading sits over the text's first column: both start at the box's inner margin.
    const int margine = txtDettagli->frameWidth() + int(txtDettagli->document()->documentMargin());
    lblTitolo->setContentsMargins(margine, 0, 0, 0);

    const QFontMetrics metriche(fisso);
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Width is 55 zero widths (54 columns plus one) plus both inner margins plus a vertical scroll
    // bar's width, so a scroll bar appearing never pushes a column out of view. Height is six line
    // spacings (five groups plus one line) plus both margins.
    txtDettagli->setMinimumSize(metriche.horizontalAdvance(QString(ColonneDettagli + 1, u'0')) + 2 * margine + barra,
                                metriche.lineSpacing() * (RigheDettagli + 1) + 2 * margine);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdDocumento);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    layout->addWidget(txtDettagli);
    layout->addLayout(pulsanti);
    setTabOrder(txtDettagli, cmdDocumento);
}

void frmDettagliIVA::setDettagli(const QString &testo)
{
    txtDettagli->setPlainText(testo);
}

void frmDettagliIVA::Mostra(const QString &testo, QWidget *principale)
{
    // `testo` is captured by reference, so the lambda must not outlive this call; it only passes
    // the text to setDettagli on the window ui::apri provides.
    ui::apri<frmDettagliIVA>(ui::ModoApertura::Modale, principale,
                             [&testo](frmDettagliIVA *finestra) { finestra->setDettagli(testo); });
}

void frmDettagliIVA::cmdDocumento_Click()
{
    // Closing the modal dialog ends it, and Mostra returns.
    close();
}
