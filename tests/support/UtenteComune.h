#pragma once
// File modes do not stop root from writing, and the tests may run as root: while one of these is
// alive the process runs as the ordinary user "nobody" (real and effective ids, so that access()
// answers for that user too), and goes back to root when it ends. For any other user it does
// nothing. Files the test prepares must be reachable by that user.
#include <QString>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class UtenteComune
{
public:
    UtenteComune();
    ~UtenteComune();
    UtenteComune(const UtenteComune &) = delete;
    UtenteComune &operator=(const UtenteComune &) = delete;

    // False when root could not switch (e.g. a container without that user): the test skips.
    bool attivo() const { return m_attivo; }

private:
    bool m_attivo = false;
    bool m_cambiato = false;
    std::vector<gid_t> m_gruppi;
};

// Makes `cartella` (a fresh temporary folder) reachable and writable by every user.
void apriATutti(const QString &cartella);

// Makes the test's settings store (its folders from the test's home down, and its file) reachable
// and writable by every user, so that the program saves its settings as "nobody" too.
void impostazioniATutti();

} // namespace testsupport
