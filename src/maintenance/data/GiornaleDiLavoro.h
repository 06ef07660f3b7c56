#pragma once
// The record an operation that puts a new file in the database's place (a restore, a compaction)
// keeps in its work folder, from its start to its end: written and made durable before each step
// that a stop could leave half done, so that the next start, before it opens the database,
// finishes or undoes the operation from it (recuperaLavoriInterrotti) and says what happened. It
// stays until that has been said: the operation's own message, or the start's. A work folder that
// holds it is never cleared as a leftover (CartellaDiLavoro::lasciaAlRecupero).
#include "platform/CartellaDiLavoro.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <sys/types.h>

namespace manutenzione {

struct RegistroDiLavoro
{
    enum class Operazione {
        Ripristino,
        Compattazione,
        // A file an earlier version left in its work folder, on its way to a dated name beside it.
        Conservazione,
    };
    enum class Fase {
        Inizio,       // nothing replaced: the database is the one it was
        Sostituzione, // the renames under way: the new file may have the database's name already
        Annullamento, // the new file did not open there: the previous database on its way back
    };

    Operazione operazione = Operazione::Ripristino;
    Fase fase = Fase::Inizio;
    // The database's file name in the folder the work folder is in (Conservazione: the file the
    // kept one stood for, empty when not known).
    QString database;
    // The database's file when the operation began, and the new one, by their numbers in the file
    // system (the names are in one folder of one file system).
    ino_t inodePrecedente = 0;
    QString nuovo; // in the work folder
    ino_t inodeNuovo = 0;
    // The previous database's name in the work folder while it has one there (Conservazione: the
    // file to keep), and the file it names: the previous one, or where the file system has no
    // second names a copy of it.
    QString conservato;
    ino_t inodeConservato = 0;
    // The dated name beside the database that the previous one takes (restore, Conservazione).
    QString datata;

    QByteArray testo() const;
    // None when `testo` is no record of the program's, or names a file outside its folders.
    static std::optional<RegistroDiLavoro> da(const QByteArray &testo);
};

class GiornaleDiLavoro
{
public:
    explicit GiornaleDiLavoro(std::shared_ptr<const CartellaDiLavoro> lavoro);
    // The record goes, unless left for the next start (lascia); then its folder stays with it.
    ~GiornaleDiLavoro();
    GiornaleDiLavoro(const GiornaleDiLavoro &) = delete;
    GiornaleDiLavoro &operator=(const GiornaleDiLavoro &) = delete;

    // The record found in the folder (leggi), now this one's: it goes as a record written here.
    void ritrovato(const RegistroDiLavoro &registro);
    // Written in place of the one there, and made durable. Throws Errore.
    void registra(const RegistroDiLavoro &registro);
    const RegistroDiLavoro &registro() const { return m_registro; }
    const CartellaDiLavoro &lavoro() const { return *m_lavoro; }
    // The work recorded is over and has been said: the record goes now.
    void chiudi();
    // The work recorded could not be finished: the record stays for the next start.
    void lascia() { m_lasciato = true; }

    // The record in `lavoro`, a work folder left behind; none when there is none, or it is no
    // record of the program's.
    static std::optional<RegistroDiLavoro> leggi(const CartellaDiLavoro &lavoro);
    // Whether a name in a work folder is the record's.
    static bool eGiornale(const QByteArray &nome);

private:
    std::shared_ptr<const CartellaDiLavoro> m_lavoro;
    RegistroDiLavoro m_registro;
    bool m_scritto = false;
    bool m_lasciato = false;
};

} // namespace manutenzione
