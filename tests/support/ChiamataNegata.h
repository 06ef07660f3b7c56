#pragma once
// A system call refused with an error number, as a kernel or a file system without it refuses it:
// a seccomp filter, for good and kept across execve, so only for a child process (FiglioSospeso,
// or CopiaDiProva before the program starts). Safe between fork and exec. Each returns false
// when the filter cannot be installed.
#include <cstdint>

namespace testsupport {

// Every call of `numero`.
bool negaChiamata(long numero, int errore);
// The calls whose argument `indice` (its low 32 bits) lies within `da` and `a` (fcntl's command).
bool negaChiamataConArgomentoTra(long numero, int errore, int indice, std::uint32_t da, std::uint32_t a);
// The calls whose argument `indice` has any of the bits of `bit` (open's flags).
bool negaChiamataConBit(long numero, int errore, int indice, std::uint32_t bit);

// What a file system without second names (hard links) does: link() refused, and files without a
// name (O_TMPFILE), which only such a link could name, not made.
bool senzaSecondiNomi();

} // namespace testsupport
