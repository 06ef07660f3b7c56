#pragma once
// What a registration or a save shows about a line left under modification, checked alike in
// every window that has one.
#include <QString>

namespace testsupport {

class DialoghiScriptati;

// The question about a changed line left under modification.
extern const QString DomandaRigaInModifica;

// The rows of a test's _data() for a save with a line under modification: "quantita" typed into the
// line (empty: the line left as it was loaded), "risposta" to the question, "domanda" whether it is
// asked, "memorizzata" what the test reads stored afterwards (empty: nothing saved): `conSi` once
// the change is applied, `comePrima` without it.
void righeRigaInModifica(const QString &quantita, const QString &conSi, const QString &comePrima);

// The messages shown, in order: the question (question icon, Yes/No/Cancel, `titolo`) when asked,
// then `esito` when the save went through. Fails the running test otherwise.
void verificaMessaggiRigaInModifica(const DialoghiScriptati &dialoghi, bool domanda, const QString &titolo,
                                    bool salvato, const QString &esito);

} // namespace testsupport
