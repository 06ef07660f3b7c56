#pragma once
// An error as the program reports it to the user: a number and a description.
#include <QString>
#include <stdexcept>

class Errore : public std::runtime_error
{
public:
    Errore(int numero, const QString &descrizione)
        : std::runtime_error(descrizione.toStdString()), m_numero(numero), m_descrizione(descrizione)
    {
    }

    int numero() const { return m_numero; }
    const QString &descrizione() const { return m_descrizione; }

    // An amount or a number beyond its range.
    static constexpr int Overflow = 6;
    static constexpr int MemoriaEsaurita = 7;
    // A position outside the data it points into (an empty file has none).
    static constexpr int IndiceFuoriIntervallo = 9;
    static constexpr int DivisionePerZero = 11;
    // Conversion of a text that is not a number.
    static constexpr int TipoNonCorrispondente = 13;
    // Files, as the program has always numbered their errors (ErroriFile.h describes them).
    static constexpr int FileNonTrovato = 53;
    static constexpr int IoPeriferica = 57;
    static constexpr int DiscoPieno = 61;
    static constexpr int AutorizzazioneNegata = 70;
    static constexpr int PerifericaNonPronta = 71;
    static constexpr int AccessoFile = 75; // any other path/file access error
    static constexpr int PercorsoNonTrovato = 76;

private:
    int m_numero;
    QString m_descrizione;
};
