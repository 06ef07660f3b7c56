#pragma once
// How the program keeps the memory it frees. Pick lists of tens of thousands of rows are built and
// dropped at every search; by default the C library hands such blocks back to the system at once
// and the next search faults every page in again, which costs more than filling the list.

namespace memoria {

// Keeps freed blocks of up to some tens of megabytes in the process for the next list. Called
// once at start-up, before any window.
void TrattieniMemoriaLiberata();

} // namespace memoria
