#pragma once
// The benchmarks run without a user: a message box is a failure of the run. It is printed and the
// process ends with `codice`; a child process ends at once, without its parent's exit handlers.
#include "platform/interaction/DialogService.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace misure {

class NessunDialogo : public ui::DialogService
{
public:
    explicit NessunDialogo(const char *prefisso = "unexpected message", int codice = 2, bool figlio = false)
        : m_prefisso(prefisso), m_codice(codice), m_figlio(figlio)
    {
    }
    ui::Risposta mostra(const ui::Messaggio &messaggio, QWidget *) override
    {
        std::fprintf(stderr, "%s: %s\n", m_prefisso, qPrintable(messaggio.testo));
        if (m_figlio)
            ::_exit(m_codice);
        std::exit(m_codice);
    }
    QString apriFile(const ui::RichiestaFile &, QWidget *) override { return {}; }
    QString salvaFile(const ui::RichiestaFile &, QWidget *) override { return {}; }

private:
    const char *m_prefisso;
    int m_codice;
    bool m_figlio;
};

} // namespace misure
