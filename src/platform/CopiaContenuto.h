#pragma once
// The whole content of one open file copied into another, in bounded memory.
#include <functional>

struct EsitoCopia
{
    int errore = 0;         // the errno of the failure, 0 when the copy is whole
    bool scrivendo = false; // the failure was the writing's
};

// Copies what the file open on `da` holds into the file open on `a`, both from their start;
// `inAttesa` runs after every block.
EsitoCopia copiaContenuto(int da, int a, const std::function<void()> &inAttesa = {});
