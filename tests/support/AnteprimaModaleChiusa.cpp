/*
 * Watches the next modal window, records whether it was a print preview, and closes it through its
 * handler.
 */
#include "AnteprimaModaleChiusa.h"

#include "GestiUtente.h"

#include "platform/report/FinestraAnteprima.h"

namespace testsupport {

AnteprimaModaleChiusa::AnteprimaModaleChiusa()
    : m_modale([anteprima = m_anteprima](QWidget *modale) {
          *anteprima = qobject_cast<report::FinestraAnteprima *>(modale) != nullptr;
          chiudiDalGestore(modale);
      })
{
}

} // namespace testsupport
