/*
 * Implements layout lookups and paper geometry. Sections and controls are found by
 * case-insensitive name: the const find methods return null, and the non-const wrappers throw
 * NomeSconosciuto. The paper is converted from millimetres to twips, and the printable area is
 * that size less the twip margins. The device page layout has no margins and uses full-page mode,
 * so painting starts at the paper's corner.
 */
#include "platform/report/data/LayoutReport.h"
#include "platform/report/data/ErroreReport.h"

#include "platform/Errore.h"
#include "platform/FileImmagine.h"

namespace report {

void Controllo::impostaImmagine(const QString &file)
{
    // An empty path clears the picture without reading any file.
    if (file.isEmpty()) {
        immagine = QImage();
        return;
    }
    try {
        immagine = immagini::LeggiFileImmagine(file).immagine;
    } catch (const Errore &errore) {
        throw ErroreReport(ErroreReport::FileNonValido, errore.descrizione());
    }
}

const Controllo *Sezione::trovaControllo(const QString &nomeControllo) const
{
    for (const Controllo &c : controlli)
        if (c.nome.compare(nomeControllo, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

Controllo &Sezione::controllo(const QString &nomeControllo)
{
    // The lookup is shared with the const version; casting back is valid because this method runs
    // on a non-const section.
    if (const Controllo *c = trovaControllo(nomeControllo))
        return const_cast<Controllo &>(*c);
    throw ErroreReport(ErroreReport::NomeSconosciuto,
                       QStringLiteral("section %1 has no control %2").arg(nome, nomeControllo));
}

const Sezione *LayoutReport::trovaSezione(const QString &nomeSezione) const
{
    for (const Sezione &s : sezioni)
        if (s.nome.compare(nomeSezione, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

Sezione &LayoutReport::sezione(const QString &nomeSezione)
{
    if (const Sezione *s = trovaSezione(nomeSezione))
        return const_cast<Sezione &>(*s);
    throw ErroreReport(ErroreReport::NomeSconosciuto,
                       QStringLiteral("layout %1 has no section %2").arg(nome, nomeSezione));
}

const Sezione *LayoutReport::sezioneDiTipo(TipoSezione tipo) const
{
    for (const Sezione &s : sezioni)
        if (s.tipo == tipo && s.altezza > 0)
            return &s;
    return nullptr;
}

QSizeF LayoutReport::cartaTwips() const
{
    // From millimetres: the size in points is rounded to whole points.
    const QSizeF twips = carta.size(QPageSize::Millimeter) / 25.4 * 1440.0;
    // For a 210 mm wide paper, 210 / 25.4 × 1440 gives 11905.5 twips; in landscape the width and
    // height swap.
    return orientamento == QPageLayout::Landscape ? twips.transposed() : twips;
}

QSizeF LayoutReport::areaStampabile() const
{
    const QSizeF foglio = cartaTwips();
    // For example, 11905.5 twips wide with 1000-twip left and right margins leaves 9905.5.
    return {foglio.width() - margini.left() - margini.right(), foglio.height() - margini.top() - margini.bottom()};
}

QPageLayout LayoutReport::paginaDispositivo() const
{
    QPageLayout pagina(carta, orientamento, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // Full-page mode puts the painter's origin at the paper's corner, matching the twip positions
    // the engine computes.
    pagina.setMode(QPageLayout::FullPageMode);
    return pagina;
}

} // namespace report
