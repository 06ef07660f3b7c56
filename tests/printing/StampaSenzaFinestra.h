#pragma once
// Prints drawn without a window: the program's own layout with a print routine's preparation
// applied, read back page by page from the engine's page model or as a picture.
#include "platform/report/data/DocumentoReport.h"
#include "printing/data/PreparazioneStampa.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace testprinting {

// The layout of that name as its file has it (the resource :/layouts/<nome>.json).
report::DocumentoReport layoutDelProgramma(const QString &nome);
// The four document print routines, by what they print.
enum RoutineStampa { DDT, Immediata, Proforma, Differita };
// What that routine prepares for document `numero` of register `registro` (the title only matters
// to a deferred invoice); nothing when it refuses.
std::optional<modStampe::PreparazioneStampa> preparaStampa(int routine, qint32 numero, int registro,
                                                           const QString &titolo = {});

// That layout with the preparation applied, as the preview would show it.
report::DocumentoReport stampaPreparata(const modStampe::PreparazioneStampa &stampa);

// The texts one control prints on a page, top to bottom, as the engine draws them; nothing when
// the control is hidden or absent.
QStringList testi(const report::DocumentoReport &documento, int pagina, const QString &controllo);
// The same over every page, in order.
QStringList testiDiTutteLePagine(const report::DocumentoReport &documento, const QString &controllo);

// Compares `attuale` with the reference picture tests/printing/riferimenti/<nome>.png: alike when
// under 1% of the pixels differ by more than a small step in some channel (fonts render a little
// differently from one machine to another). Empty when alike; otherwise what differs and where the
// actual picture was saved (beside the build). With QV_AGGIORNA_RIFERIMENTI=1 it rewrites the
// reference instead.
QString confrontaConRiferimento(const QImage &attuale, const QString &nome);

// The pages of a PDF file as its page objects count them (-1: no such file).
int pagineDelPdf(const QString &file);

// The colour at a point given in twips from the paper's corner, on a page drawn at `dpi`.
QColor coloreInTwips(const QImage &pagina, int dpi, int x, int y);

} // namespace testprinting
