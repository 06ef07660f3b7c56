/*
 * Builds an SQLite VFS that passes each call to a base VFS kept in pAppData. Only full-path
 * resolution changes: paths of the form /proc/self/fd/<digits>/... come back as given.
 * stratoFileSopra copies the base's sizes and version, capped at 3, and sets an optional method
 * only where the base has one. registraStratoFile wraps the default VFS once and registers the
 * result as the new default; its memory is never freed, so it lasts as long as every connection.
 */
#include "platform/db/StratoFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace db {

namespace {

// Everything but the full path of a work file is the base's.
struct MetodiStratoFile
{
    // The base set in pAppData by stratoFileSopra.
    static sqlite3_vfs *base(sqlite3_vfs *strato) { return static_cast<sqlite3_vfs *>(strato->pAppData); }

    // "/proc/self/fd/<number>/...": a path through a descriptor held.
    static bool tramiteDescrittore(const char *percorso)
    {
        static constexpr char inizio[] = "/proc/self/fd/";
        // sizeof inizio - 1 is the prefix's length without its terminating null.
        if (std::strncmp(percorso, inizio, sizeof inizio - 1) != 0)
            return false;
        const char *c = percorso + sizeof inizio - 1;
        const char *cifre = c;
        while (*c >= '0' && *c <= '9')
            ++c;
        // At least one digit, then a slash: "/proc/self/fd/12/a.db" matches, "/proc/self/fd/12"
        // and "/proc/self/fd//a.db" do not.
        return c > cifre && *c == '/';
    }

    static int percorsoCompleto(sqlite3_vfs *s, const char *nome, int dimensione, char *risultato)
    {
        if (!tramiteDescrittore(nome))
            return base(s)->xFullPathname(base(s), nome, dimensione, risultato);
        // As given: resolving the descriptor's link would give the folder's name.
        const size_t lunghezza = std::strlen(nome);
        // The copy needs lunghezza + 1 bytes with the terminating null, so a name of exactly
        // `dimensione` characters is already too long.
        if (lunghezza >= size_t(dimensione))
            return SQLITE_CANTOPEN;
        std::memcpy(risultato, nome, lunghezza + 1);
        return SQLITE_OK;
    }

    static int apri(sqlite3_vfs *s, const char *nome, sqlite3_file *file, int flags, int *flagsUscita)
    {
        // The engine sizes the file object from szOsFile, which is the base's, so the base opens
        // into it and the opened file's methods are the base's own.
        return base(s)->xOpen(base(s), nome, file, flags, flagsUscita);
    }
    static int elimina(sqlite3_vfs *s, const char *nome, int sincronizzaCartella)
    {
        return base(s)->xDelete(base(s), nome, sincronizzaCartella);
    }
    static int accesso(sqlite3_vfs *s, const char *nome, int flags, int *risultato)
    {
        return base(s)->xAccess(base(s), nome, flags, risultato);
    }
    static void *apriLibreria(sqlite3_vfs *s, const char *nome) { return base(s)->xDlOpen(base(s), nome); }
    static void erroreLibreria(sqlite3_vfs *s, int dimensione, char *messaggio)
    {
        base(s)->xDlError(base(s), dimensione, messaggio);
    }
    static void (*simboloLibreria(sqlite3_vfs *s, void *libreria, const char *simbolo))(void)
    {
        return base(s)->xDlSym(base(s), libreria, simbolo);
    }
    static void chiudiLibreria(sqlite3_vfs *s, void *libreria) { base(s)->xDlClose(base(s), libreria); }
    static int casuali(sqlite3_vfs *s, int dimensione, char *risultato)
    {
        return base(s)->xRandomness(base(s), dimensione, risultato);
    }
    static int dormi(sqlite3_vfs *s, int microsecondi) { return base(s)->xSleep(base(s), microsecondi); }
    static int ora(sqlite3_vfs *s, double *risultato) { return base(s)->xCurrentTime(base(s), risultato); }
    static int ultimoErrore(sqlite3_vfs *s, int dimensione, char *messaggio)
    {
        return base(s)->xGetLastError(base(s), dimensione, messaggio);
    }
    static int ora64(sqlite3_vfs *s, sqlite3_int64 *risultato)
    {
        return base(s)->xCurrentTimeInt64(base(s), risultato);
    }
    static int impostaChiamata(sqlite3_vfs *s, const char *nome, sqlite3_syscall_ptr funzione)
    {
        return base(s)->xSetSystemCall(base(s), nome, funzione);
    }
    static sqlite3_syscall_ptr chiamata(sqlite3_vfs *s, const char *nome)
    {
        return base(s)->xGetSystemCall(base(s), nome);
    }
    static const char *prossimaChiamata(sqlite3_vfs *s, const char *nome)
    {
        return base(s)->xNextSystemCall(base(s), nome);
    }
};

} // namespace

std::unique_ptr<sqlite3_vfs> stratoFileSopra(sqlite3_vfs *base, const char *nome)
{
    using M = MetodiStratoFile;
    // make_unique value-initialises the struct, so every member not assigned below (pNext, and the
    // later versions' methods when iVersion is lower) is null.
    auto strato = std::make_unique<sqlite3_vfs>();
    // What the base lacks (a method of a later version, one left out of its build), this lacks too.
    strato->iVersion = std::min(base->iVersion, 3);
    strato->szOsFile = base->szOsFile;
    strato->mxPathname = base->mxPathname;
    // The pointer is stored as it is, not copied.
    strato->zName = nome;
    strato->pAppData = base;
    strato->xOpen = M::apri;
    strato->xDelete = M::elimina;
    strato->xAccess = M::accesso;
    strato->xFullPathname = M::percorsoCompleto;
    // A method the base lacks stays null here too, so the engine sees the same gaps it would see
    // in the base.
    strato->xDlOpen = base->xDlOpen ? M::apriLibreria : nullptr;
    strato->xDlError = base->xDlError ? M::erroreLibreria : nullptr;
    strato->xDlSym = base->xDlSym ? M::simboloLibreria : nullptr;
    strato->xDlClose = base->xDlClose ? M::chiudiLibreria : nullptr;
    strato->xRandomness = M::casuali;
    strato->xSleep = M::dormi;
    strato->xCurrentTime = M::ora;
    strato->xGetLastError = base->xGetLastError ? M::ultimoErrore : nullptr;
    // Set only when the capped version includes them: a base of version 1 gives a layer of version
    // 1 with these left null.
    if (strato->iVersion >= 2)
        strato->xCurrentTimeInt64 = base->xCurrentTimeInt64 ? M::ora64 : nullptr;
    if (strato->iVersion >= 3) {
        strato->xSetSystemCall = base->xSetSystemCall ? M::impostaChiamata : nullptr;
        strato->xGetSystemCall = base->xGetSystemCall ? M::chiamata : nullptr;
        strato->xNextSystemCall = base->xNextSystemCall ? M::prossimaChiamata : nullptr;
    }
    return strato;
}

void registraStratoFile()
{
    // Registered once and for the program's life: connections keep using it until they close.
    static const bool registrato = [] {
        // sqlite3_vfs_find(nullptr) gives the current default, and the 1 makes the layer the new
        // default; release() gives up ownership for good. The static's initialiser runs once, so
        // later calls do nothing.
        return sqlite3_vfs_register(stratoFileSopra(sqlite3_vfs_find(nullptr), NomeStratoFile).release(), 1) == SQLITE_OK;
    }();
    (void)registrato;
}

} // namespace db
