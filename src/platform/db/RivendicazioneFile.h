#pragma once
// A copy of the program's claim on the database file itself: a record lock on one byte of the
// file, held by the open file and dropped by the system when the process ends. Every name of the
// file (a link, a second hard name, a bind mount) meets it, and a lock file beside the database
// removed meanwhile does not drop it. The byte lies in the page the engine never writes, past the
// bytes it locks itself, so that the claim neither meets the engine's locks nor stops a write
// where locks are enforced.
//
// The descriptor stays open as long as the claim: closing a descriptor of the database would drop
// the locks the engine takes on it, so a claim ends only once its connection is closed.
#include <QString>
#include <sys/types.h>

namespace db {

class RivendicazioneFile
{
public:
    // The claim's byte (the work files' mark is another byte of the same page).
    static constexpr off_t ByteDellaRivendicazione = 0x40000400;

    RivendicazioneFile() = default;
    ~RivendicazioneFile();
    RivendicazioneFile(RivendicazioneFile &&altra) noexcept;
    RivendicazioneFile &operator=(RivendicazioneFile &&altra) noexcept;
    RivendicazioneFile(const RivendicazioneFile &) = delete;
    RivendicazioneFile &operator=(const RivendicazioneFile &) = delete;

    // Claims the file at `percorso` for writing when `scrittura` and the file may be written, for
    // reading otherwise (claims for reading go together). 0, or the errno of the failure: EAGAIN
    // while another copy's claim stands in the way, EACCES when the file cannot even be read.
    static int prendi(const QString &percorso, bool scrittura, RivendicazioneFile &presa);

    bool presa() const { return m_fd >= 0; }
    bool perScrittura() const { return m_scrittura; }
    // The descriptor of the claimed file, for reading the file the program has open whatever
    // its name now leads to. Never to be closed by the caller.
    int descrittore() const { return m_fd; }
    // The file at `percorso` (links followed) is the claimed one.
    bool eIlFileA(const QString &percorso) const;

private:
    void rilascia();

    int m_fd = -1;
    bool m_scrittura = false;
};

} // namespace db
