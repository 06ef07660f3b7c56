#pragma once
// Work files named after the process that writes them: one killed while it wrote never removed its
// own, and the next operation that writes such files removes them (those that carry a work file's
// mark, rimuoviSeAbbandonato).
#include <QString>

namespace manutenzione {

// True while the process `pid` runs (or belongs to another user, which it may not be asked about).
bool processoVivo(qint64 pid);

// Removes from `cartella` each file named `prefisso` + a process id + what the regular expression
// `resto` matches that rimuoviSeAbbandonato takes for a leftover. Never `protetto`, the database
// in use.
void rimuoviFileAbbandonati(const QString &cartella, const QString &prefisso, const QString &resto,
                            const QString &protetto = {});

// The temporary files "<file>.tmp-<pid>-<n>" a file is written through, beside it, removed so.
void rimuoviTemporaneiAbbandonati(const QString &file, const QString &protetto = {});

} // namespace manutenzione
