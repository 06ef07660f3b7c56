#pragma once
// Report pages written straight into a PDF file. Every text box becomes one text operator over the
// glyphs of an embedded TrueType font (the layout's own fonts, found through the font database),
// where a generic paint engine positions every glyph on its own: a price list of thousands of pages
// is written in a fraction of the time, and its text can still be searched and copied.
#include "platform/report/data/PercorsoPagina.h"

#include <QString>
#include <memory>

namespace report {

class ScritturaPdf {
public:
    // The file is written when chiudi() is called; nothing is left on disk before.
    ScritturaPdf(const QString &file, const QSizeF &cartaTwips, const QString &titolo);
    // Whether every font the layout's texts use has a TrueType face of its own to embed (a bold
    // or italic that would be made up, or a font of another kind, is left to the paint engine).
    static bool fontIncorporabili(const LayoutReport &layout);
    ~ScritturaPdf();
    ScritturaPdf(const ScritturaPdf &) = delete;
    ScritturaPdf &operator=(const ScritturaPdf &) = delete;

    void aggiungiPagina(const ContestoPagina &contesto, const Pagina &pagina);
    // Throws ErroreReport when the file cannot be written.
    void chiudi();

private:
    struct Stato;
    std::unique_ptr<Stato> d;
};

} // namespace report
