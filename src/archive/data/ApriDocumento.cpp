/*
 * Keeps one opener per archive kind in a process-wide table; the browser asks whether a kind can
 * be opened and then hands the document to that kind's opener.
 */
#include "archive/data/ApriDocumento.h"

#include <QHash>

namespace archivio {

namespace {

QHash<int, ApriDocumento> &aperture()
{
    // A function-local static is built on first use, so the table exists before any opener is
    // plugged in.
    static QHash<int, ApriDocumento> perTipo;
    return perTipo;
}

} // namespace

void ImpostaApriDocumento(int tipo, ApriDocumento apri)
{
    if (apri)
        aperture().insert(tipo, std::move(apri));
    else
        aperture().remove(tipo);
}

bool PuoAprireDocumento(int tipo)
{
    return aperture().contains(tipo);
}

bool ApriDocumentoArchivio(const DocumentoDaAprire &documento)
{
    const auto trovata = aperture().constFind(documento.tipo);
    if (trovata == aperture().cend())
        return false;
    // A copy: what it opens may plug in something else meanwhile.
    const ApriDocumento apri = *trovata;
    apri(documento);
    return true;
}

} // namespace archivio
