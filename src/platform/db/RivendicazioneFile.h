#pragma once
// A copy of the program's claim on the database file itself: a record lock on one byte of the
// file, held by the open file and dropped by the system when the process ends. Every name of the
// file (a link, a second hard name, a bind mount) meets it, and a lock file beside the database
// removed meanwhile does not drop it. The byte lies far past the file's data (OltreIDati), so
// that the claim meets neither the engine's locks nor a read or write of the file. Where the file
// system has no locks of the open file, no byte is locked (a lock of the process would vanish
// at the first close of another descriptor of the file): the lock file alone keeps other copies
// out there.
//
// The descriptor stays open as long as the claim: closing a descriptor of the database would drop
// the locks the engine takes on it, so a claim ends only once its connection is closed.
#include "platform/db/BloccoRecord.h"

#include <QString>
#include <sys/types.h>

namespace db {

class RivendicazioneFile
{
public:
    // The claim's byte.
    static constexpr off_t ByteDellaRivendicazione = OltreIDati;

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

    // The file at `percorso` (links followed) is one this process has claimed: the database it
    // has open, under whatever name, or the file about to take its place.
    static bool rivendicatoQui(const QString &percorso);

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
    dev_t m_dispositivo = 0;
    ino_t m_inode = 0;
};

} // namespace db
