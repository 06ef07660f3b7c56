#pragma once
// The program's layer over the engine's file access (an SQLite VFS): a work file reached through
// a held folder's descriptor (the paths CartellaDiLavoro::percorso() gives, /proc/self/fd/<n>/...)
// keeps that path as its full path, so that the engine reaches the file, its journal and its WAL
// through the folder held, never through the folder's name. An engine that resolves the link to
// the folder's name (as newer SQLite does) would otherwise work by that name, which anyone may
// give to another folder meanwhile. Every other path, and everything else, is the base's.
#include <memory>

struct sqlite3_vfs;

namespace db {

// The name the program's layer is registered under.
inline constexpr char NomeStratoFile[] = "quorvel";

// The layer over the engine's default, made the default of every connection: once, before the
// first connection opens.
void registraStratoFile();

// A layer named `nome` (kept by the caller) over `base`, not registered.
std::unique_ptr<sqlite3_vfs> stratoFileSopra(sqlite3_vfs *base, const char *nome);

} // namespace db
