// Fills a new encrypted database with a large, realistic data set, so that searches, lists and
// prints can be measured on it.
//
//   bench_crea_database_grande <output.mdb> [--seed N] [--scale F] [--verify]
//
//     --seed N   seed of the generator (default 1): the same seed and scale give the same rows
//     --scale F  multiplies every count (default 1.0)
//     --verify   reopens the written file and checks integrity, foreign keys, numbering and totals
//
// At scale 1.0: 100,000 articles with ten prices each, 20,000 customers and suppliers with goods
// destinations, 8,000 municipalities, and five working years (2021-2025), each with 10,000 invoices
// (ordinary ones with 8 lines; credit and debit notes; deferred invoices made from delivery notes;
// invoices made from pro-formas), 5,000 delivery notes with 6 lines, 600 pro-formas with 5 lines,
// the instalments of every invoice and 300 warehouse loads. Numbers run per year and register
// without gaps; totals, VAT slots, instalments and the articles' stock figures follow the rules the
// program itself applies when it registers those documents.
//
// An existing output file is refused. The key is the program's (setting PasswordDB, whose default
// opens the starter database); schema and starter rows are read from db/ in the source tree.
#include "core/data/Impostazioni.h"
#include "documents/data/clsCalcoli.h"
#include "platform/db/AggiornamentiSchema.h"
#include "platform/db/Confronto.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transazione.h"
#include "platform/money/CalcoloRiga.h"
#include "platform/money/Valuta.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using Testo = std::optional<QString>; // NULL where a writer leaves the column unset

constexpr int PrimoAnno = 2021;
constexpr int NumeroAnni = 5;
// The day the data set describes: instalments due before it are mostly paid.
const QDate Oggi(PrimoAnno + NumeroAnni - 1, 12, 31);
constexpr std::size_t Nessuno = std::size_t(-1);

// ------------------------------------------------------------------------------------------------
// Random numbers: the engine is fixed by the standard; the distributions are ours, so the same seed
// gives the same rows with any standard library.

class Caso
{
public:
    // Every value in the data set comes from this one engine, in call order. The same seed and
    // scale therefore give the same rows, but any draw added, removed or moved shifts every later
    // row for that seed.
    explicit Caso(std::uint64_t seme) : m_motore(seme) {}
    // Keeps the top 53 bits of a 64-bit draw and scales them by 2^-53, so the result lies in [0,
    // 1) and never reaches 1.
    double u() { return double(m_motore() >> 11) * 0x1.0p-53; }
    // Both bounds are inclusive and massimo must not be below minimo. For example, tra(1, 3) takes
    // the draw modulo 3 and adds 1, giving 1, 2 or 3.
    int tra(int minimo, int massimo) { return minimo + int(m_motore() % std::uint64_t(massimo - minimo + 1)); }
    // Because u() is in [0, 1), a p of 0 or less is never true and a p of 1 or more is always
    // true.
    bool prob(double p) { return u() < p; }
    // n must be at least 1, because the draw is taken modulo n.
    std::size_t indice(std::size_t n) { return std::size_t(m_motore() % n); }
    // Skewed towards the low indexes: a few popular items, a long tail.
    std::size_t inclinato(std::size_t n, double esponente)
    {
        // With n = 100 and esponente 2, u = 0.5 gives index 25. Half of all draws land in the
        // first quarter, since u^2 < 1/4 exactly when u < 1/2. The min only guards against a
        // product that rounds up to n.
        return std::min(n - 1, std::size_t(double(n) * std::pow(u(), esponente)));
    }
    // Picks one element of a built-in array with equal chances; the size comes from the array
    // type.
    template<typename T, std::size_t N>
    const T &da(const T (&v)[N]) { return v[indice(N)]; }
    // An index by weights.
    template<std::size_t N>
    int pesato(const int (&pesi)[N])
    {
        // Weights are summed once per call, so arrays built on the spot cost nothing extra to
        // keep.
        int totale = 0;
        for (int p : pesi)
            totale += p;
        // With weights {55, 9, 5, 5, 13, 13} the total is 100. A draw of x = 60 passes index 0 (60
        // - 55 = 5) and stops at index 1, because 5 < 9. A weight of 0 is never chosen, since x <
        // 0 never holds.
        int x = tra(0, totale - 1);
        for (std::size_t i = 0; i < N; ++i) {
            if (x < pesi[i])
                return int(i);
            x -= pesi[i];
        }
        // Not reached when every weight is non-negative and the total is positive, because x is
        // below the total.
        return int(N - 1);
    }

private:
    std::mt19937_64 m_motore;
};

// Every literal in this file passes through here, so accented vocabulary such as "GIUFFRÈ" stays
// correct in QString.
QString u8(const char *testo) { return QString::fromUtf8(testo); }

// ------------------------------------------------------------------------------------------------
// Amounts are Valuta and go through its money rules; quantities are integer hundredths until they
// meet an amount or are written.

Quantita quantita(qint64 centesimi) { return Quantita::daMillesimi(centesimi * 10); }
// Hundredths become thousandths for Quantita: 250 hundredths give 2.5. This is the form that the
// quantity columns receive.
double reale(qint64 centesimi) { return quantita(centesimi).comeDouble(); }

// Turns three whole percentages, in order, into a cascade for CalcoloRiga.
ScontiInCascata scontiInCascata(const int sconti[3])
{
    return {Percentuale::intera(sconti[0]), Percentuale::intera(sconti[1]), Percentuale::intera(sconti[2])};
}

// Draws any day of the year and then moves weekends onto a working day. A Saturday moves to
// Monday, or to the Friday before if Monday falls in the next year. For example, Saturday
// 2022-12-31 becomes Friday 2022-12-30. A Sunday moves to Monday, or back two days.
QDate giornoLavorativo(Caso &caso, int anno)
{
    QDate d = QDate(anno, 1, 1).addDays(caso.tra(0, QDate(anno, 1, 1).daysInYear() - 1));
    // QDate numbers Saturday 6 and Sunday 7.
    if (d.dayOfWeek() == 6)
        d = d.addDays(d.addDays(2).year() == anno ? 2 : -1);
    else if (d.dayOfWeek() == 7)
        d = d.addDays(d.addDays(1).year() == anno ? 1 : -2);
    // The result always lies in anno, so per-year numbering and the year filters in creaAnno hold.
    return d;
}

// ------------------------------------------------------------------------------------------------
// Vocabulary.

const char *const Cognomi[] = {
    "ROSSI", "RUSSO", "FERRARI", "ESPOSITO", "BIANCHI", "ROMANO", "COLOMBO", "RICCI", "MARINO", "GRECO",
    "BRUNO", "GALLO", "CONTI", "DE LUCA", "MANCINI", "COSTA", "GIORDANO", "RIZZO", "LOMBARDI", "MORETTI",
    "BARBIERI", "FONTANA", "SANTORO", "MARIANI", "RINALDI", "CARUSO", "FERRARA", "GALLI", "MARTINI",
    "LEONE", "LONGO", "GENTILE", "MARTINELLI", "VITALE", "LOMBARDO", "SERRA", "COPPOLA", "DE SANTIS",
    "D'ANGELO", "MARCHETTI", "PARISI", "VILLA", "CONTE", "FERRARO", "FERRI", "FABBRI", "BIANCO", "MARINI",
    "GRASSO", "VALENTINI", "MESSINA", "SALA", "DE ANGELIS", "GATTI", "PELLEGRINI", "PALUMBO", "SANNA",
    "FARINA", "RIZZI", "MONTI", "CATTANEO", "MORELLI", "AMATO", "SILVESTRI", "MAZZA", "TESTA", "GRASSI",
    "PELLEGRINO", "CARBONE", "GIULIANI", "BENEDETTI", "BARONE", "ROSSETTI", "CAPUTO", "MONTANARI",
    "GUERRA", "PALMIERI", "BERNARDI", "MARTINO", "FIORE", "DE ROSA", "FERRETTI", "BELLINI", "BASILE",
    "RIVA", "DONATI", "PIRAS", "VITALI", "BATTAGLIA", "SARTORI", "NERI", "COSTANTINI", "MILANI", "PAGANO",
    "RUGGIERO", "SORRENTINO", "D'AMICO", "ORLANDO", "NEGRI", "DELL'ACQUA", "DALL'OLIO", "D'ALESSANDRO",
    "D'AGOSTINO", "DELL'ORTO", "D'URSO", "D'ONOFRIO", "LO RUSSO", "LA ROSA", "DI STEFANO", "DI PIETRO",
    "DEL PRETE", "GIUFFRÈ", "PATERNÒ", "CUTRÌ", "PIRRÒ", "SPANÒ", "CANTÙ", "ZANETTI", "BONETTI", "TOSI",
    "BRAMBILLA", "BERTOLINI", "PEZZOTTA", "VERDI", "FUMAGALLI", "BRIVIO", "CERIANI", "BORGHI", "BONFANTI",
    "GHEZZI", "CASATI", "RADAELLI", "MAGNI", "NAVA", "MOTTA", "CRIPPA", "PEREGO", "MAURI", "ANGELINI",
    "PICCOLO", "CIRILLO", "IANNONE", "DE FALCO", "SCOPELLITI", "MORABITO", "CARDILLO", "SPINELLI",
    "ZAMBON", "BORTOLUZZI", "DAL BEN", "DE MARCHI", "FURLAN", "ZANON", "PIVA", "TREVISAN", "CATTAROSSI"};
// nomeCliente pairs these with surnames. creaClienti decides the gender for the fiscal code from a
// final A, with three exceptions listed there.
const char *const NomiPropri[] = {
    "MARIO", "LUIGI", "GIUSEPPE", "GIOVANNI", "FRANCESCO", "ANTONIO", "ALESSANDRO", "ANDREA", "MARCO",
    "MATTEO", "LORENZO", "LUCA", "STEFANO", "PAOLO", "ROBERTO", "MASSIMO", "FABIO", "DAVIDE", "SIMONE",
    "RICCARDO", "GABRIELE", "TOMMASO", "FEDERICO", "EMANUELE", "SALVATORE", "VINCENZO", "PIETRO", "CARLO",
    "ALBERTO", "GIORGIO", "SERGIO", "CLAUDIO", "DANIELE", "NICCOLÒ", "NICOLÒ", "MOSÈ", "NOÈ", "ENEA",
    "ELIA", "RAFFAELE", "DOMENICO", "GIANLUCA", "GIANFRANCO", "PIERLUIGI", "MARIA", "ANNA", "GIULIA",
    "FRANCESCA", "CHIARA", "SARA", "ELENA", "LAURA", "VALENTINA", "ALESSIA", "MARTINA", "FEDERICA",
    "SILVIA", "PAOLA", "ROBERTA", "CRISTINA", "MONICA", "BARBARA", "ELISA", "GIORGIA", "SOFIA", "AURORA",
    "BEATRICE", "ILARIA", "DANIELA", "LUCIA", "ROSA", "TERESA", "GRAZIA", "ANTONELLA", "PATRIZIA",
    "SIMONA", "NOEMI", "ZOE", "ASIA", "GRETA"};
// Trades that head company names of the second kind in nomeCliente.
const char *const Attivita[] = {
    "FERRAMENTA", "COLORIFICIO", "ELETTRODOMESTICI", "IMPRESA EDILE", "IDRAULICA", "ELETTROFORNITURE",
    "AUTOFFICINA", "CARROZZERIA", "ALIMENTARI", "PANIFICIO", "MACELLERIA", "TABACCHERIA", "CARTOLERIA",
    "FALEGNAMERIA", "SERRAMENTI", "TERMOIDRAULICA", "GIARDINAGGIO", "AGRARIA", "CASALINGHI", "EDILIZIA",
    "COSTRUZIONI", "IMPIANTI ELETTRICI", "MOBILIFICIO", "VIVAIO", "ORTOFRUTTA", "RISTORANTE", "GELATERIA",
    "PASTICCERIA", "OTTICA", "LAVANDERIA", "AGRITURISMO", "SALUMERIA", "ENOTECA", "COLORI E VERNICI"};
// Joined directly to a suffix, with no blank, into made-up company names such as "EDILSERVICE".
const char *const PrefissiFantasia[] = {"EDIL", "TERMO", "IDRO", "ELETTRO", "FERRO", "AUTO", "AGRI", "TECNO",
                                        "METAL", "PLAST", "LEGNO", "VETRO", "EURO", "ITAL", "NORD", "SUD",
                                        "CENTRO", "GEO", "ECO", "SIDER"};
const char *const SuffissiFantasia[] = {"TECNICA", "SERVICE", "IMPIANTI", "SISTEMI", "MARKET", "FORNITURE",
                                        "COMMERCIALE", "GROUP", "SERVIZI", "DUEMILA", "2000", "LINE", "CASA",
                                        "MECCANICA", "STRUTTURE", "DISTRIBUZIONE"};
// Names of premises, used only by the customer kind that suppliers never draw.
const char *const Locali[] = {"BAR DELL'ANGOLO", "BAR SPORT", "CAFFÈ DEL CORSO", "L'ANGOLO DEL CAFFÈ",
                              "BAR DELLA STAZIONE", "CAFFÈ CENTRALE", "OSTERIA DELL'ORSO", "LA BOTTEGA DEL PANE",
                              "L'ORTO DI CASA", "IL CANTUCCIO", "LA PERGOLA", "LA LANTERNA", "LA QUERCIA",
                              "LA CAPANNINA", "LA CANTINA", "LA FONTANA", "LA TORRE", "IL GIRASOLE",
                              "L'OFFICINA DEL LEGNO", "PIÙ CASA", "CITTÀ VERDE", "GIÙ AL NORD"};
// Case 3 of nomeCliente draws only from the first five forms, through indice(5).
const char *const FormeGiuridiche[] = {"S.R.L.", "S.N.C.", "S.A.S.", "S.P.A.", "S.R.L.S.", "& C. S.N.C.",
                                       "& C. S.A.S.", "& FIGLI S.R.L."};

// The saint lists feed the "San", "Santa" and "Sant'" forms of nomeComune. The third list holds
// names that start with a vowel, which take the elided "Sant'".
const char *const Santi[] = {"Giorgio", "Martino", "Pietro", "Paolo", "Lorenzo", "Giovanni", "Michele",
                             "Benedetto", "Donato", "Vito", "Marco", "Biagio", "Giuliano", "Salvatore", "Nicola",
                             "Bartolomeo", "Vincenzo", "Sebastiano", "Zenone", "Secondo", "Felice", "Gervasio",
                             "Fermo", "Colombano", "Rocco", "Leucio", "Possidonio", "Giacomo", "Damiano"};
const char *const Sante[] = {"Maria", "Lucia", "Croce", "Caterina", "Giustina", "Sofia", "Margherita",
                             "Vittoria", "Cristina", "Marinella", "Brigida", "Paolina", "Flavia"};
const char *const SantiVocale[] = {"Angelo", "Antonio", "Andrea", "Elia", "Agata", "Ambrogio", "Egidio",
                                   "Onofrio", "Omero", "Eufemia", "Elpidio", "Ilario", "Arcangelo", "Urbano",
                                   "Agnello", "Alessio", "Oreste"};
// Opening syllables for parolaComune. They are joined through unisci, which smooths consonant or
// vowel clashes at each seam.
const char *const Attacchi[] = {"B", "C", "Ca", "Cas", "Cam", "Cer", "Col", "Cor", "F", "Fo", "G", "Gal",
                                "Gor", "L", "Lu", "M", "Mar", "Mon", "Mor", "N", "P", "Pa", "Pe", "Pon", "R",
                                "Ro", "S", "Ser", "T", "Ter", "Tor", "V", "Val", "Ver", "Vi", "Z", "Al", "Ar",
                                "Or", "Os", "Brem", "Bus", "Car", "Cis", "Gra", "Lan", "Mez", "Pra", "Quar",
                                "Riv", "Sca", "Spi", "Tre", "Bor", "Gu", "Sor", "Cal", "Pian", "Stra", "Vol"};
// Optional middle syllables, added to 60% of words.
const char *const Mezzi[] = {"a", "e", "i", "o", "ba", "be", "bo", "ca", "ci", "co", "da", "de", "ga", "gna",
                             "gno", "la", "le", "li", "lo", "ma", "me", "mi", "na", "ne", "ni", "pa", "pe",
                             "ra", "re", "ri", "ro", "sa", "se", "si", "ta", "te", "ti", "to", "va", "ve", "vi",
                             "za", "zi", "ste", "sci", "glia"};
// Endings. "ate" appears twice, which doubles its chance. The accented single letters give short
// truncated endings such as "ù".
const char *const Finali[] = {"no", "ne", "na", "to", "te", "ta", "go", "ra", "ro", "ago", "ano", "ate",
                              "ello", "engo", "ese", "eto", "ico", "ino", "ina", "olo", "one", "ona", "asco",
                              "ara", "ugo", "iano", "ignano", "ovo", "ezzo", "ate", "enna", "uso", "ù", "ò",
                              "ì", "à"};
// Prefixes for town names. "Monte" has no trailing blank on purpose: nomeComune then joins it to
// the next word.
const char *const PrefissiComune[] = {"Castel ", "Castello di ", "Monte", "Villa ", "Borgo ", "Torre ",
                                      "Ponte ", "Rocca ", "Pieve di ", "Colle ", "Fonte ", "Serra ", "Casal ",
                                      "Valle di ", "Porto ", "Bagni di ", "Marina di ", "Lido di "};
// Appended after a name. Each one begins with a blank, so it can follow any root.
const char *const SuffissiComune[] = {" di Sopra", " di Sotto", " Marittima", " Scalo", " Terme", " al Mare",
                                      " sul Naviglio", " d'Adda", " Superiore", " Inferiore", " Vecchio",
                                      " Nuovo", " in Chianti", " al Serio", " sul Po", " Ligure", " Calabro",
                                      " Salentino", " Veneto", " Irpino", " Valdarno", " del Monte",
                                      " della Valle", " di Piave", " sull'Oglio", " Canavese", " Brianza",
                                      " Lomellina", " d'Arda", " dell'Abate", " de' Bardi", " Lucano"};

// A province row. Its postcode prefix and area code shape the addresses and phone numbers of the
// customers that live there.
struct Provincia {
    const char *sigla;
    // Two characters, completed by creaComuni with three more digits to give five. Some provinces
    // share a prefix (MI and MB, for example), so postcodes need not be unique.
    const char *cap;   // the first two digits of its postcodes
    const char *prefisso; // telephone area code
};
// creaComuni picks an entry uniformly, and its index is stored in Comune::provinciaIndice.
const Provincia Province[] = {
    {"MI", "20", "02"}, {"RM", "00", "06"}, {"TO", "10", "011"}, {"NA", "80", "081"}, {"BO", "40", "051"},
    {"FI", "50", "055"}, {"VE", "30", "041"}, {"GE", "16", "010"}, {"BA", "70", "080"}, {"PA", "90", "091"},
    {"BG", "24", "035"}, {"BS", "25", "030"}, {"VR", "37", "045"}, {"PD", "35", "049"}, {"TV", "31", "0422"},
    {"VI", "36", "0444"}, {"CO", "22", "031"}, {"VA", "21", "0332"}, {"MB", "20", "039"}, {"LC", "23", "0341"},
    {"CR", "26", "0372"}, {"MN", "46", "0376"}, {"PV", "27", "0382"}, {"PR", "43", "0521"}, {"MO", "41", "059"},
    {"RE", "42", "0522"}, {"RA", "48", "0544"}, {"FC", "47", "0543"}, {"RN", "47", "0541"}, {"AN", "60", "071"},
    {"PG", "06", "075"}, {"PI", "56", "050"}, {"LU", "55", "0583"}, {"LI", "57", "0586"}, {"SI", "53", "0577"},
    {"AR", "52", "0575"}, {"CA", "09", "070"}, {"SS", "07", "079"}, {"CT", "95", "095"}, {"ME", "98", "090"},
    {"SA", "84", "089"}, {"CE", "81", "0823"}, {"LE", "73", "0832"}, {"TA", "74", "099"}, {"CS", "87", "0984"},
    {"RC", "89", "0965"}, {"PE", "65", "085"}, {"CH", "66", "0871"}, {"AQ", "67", "0862"}, {"TN", "38", "0461"},
    {"BZ", "39", "0471"}, {"UD", "33", "0432"}, {"TS", "34", "040"}, {"AO", "11", "0165"}, {"CN", "12", "0171"},
    {"AL", "15", "0131"}, {"NO", "28", "0321"}, {"SP", "19", "0187"}, {"SV", "17", "019"}, {"IM", "18", "0183"},
    {"PC", "29", "0523"}, {"FE", "44", "0532"}, {"RO", "45", "0425"}, {"BL", "32", "0437"}, {"PN", "33", "0434"},
    {"LT", "04", "0773"}, {"FR", "03", "0775"}, {"VT", "01", "0761"}, {"RI", "02", "0746"}, {"TR", "05", "0744"}};

// Foreign addresses, used for about 1% of customers, who get province "EE" and no VAT number or
// fiscal code.
struct Estero {
    const char *citta, *stato, *cap;
};
// The postcodes are written as they stand. They are not built from a province prefix.
const Estero Esteri[] = {{"Lugano", "SVIZZERA", "6900"}, {"Nizza", "FRANCIA", "06000"},
                         {"Monaco di Baviera", "GERMANIA", "80331"}, {"Innsbruck", "AUSTRIA", "6020"},
                         {"Capodistria", "SLOVENIA", "6000"}, {"Mendrisio", "SVIZZERA", "6850"}};

// "Via" is listed three times, so it comes up in three draws out of ten.
const char *const TipiVia[] = {"Via", "Via", "Via", "Viale", "Piazza", "Corso", "Largo", "Vicolo", "Località",
                               "Strada Provinciale"};
const char *const NomiVia[] = {"Roma", "Garibaldi", "Giuseppe Mazzini", "dell'Industria", "Vittorio Emanuele II",
                               "XX Settembre", "IV Novembre", "della Repubblica", "dei Mille",
                               "San Francesco d'Assisi", "Nazionale", "Dante Alighieri", "Cavour", "Matteotti",
                               "Marconi", "Gramsci", "delle Rose", "dei Tigli", "Papa Giovanni XXIII",
                               "della Libertà", "dell'Artigianato", "del Lavoro", "Europa", "Manzoni",
                               "Leonardo da Vinci", "Galileo Galilei", "Trieste", "Trento", "Dei Caduti",
                               "Sant'Antonio", "del Commercio", "delle Industrie", "Kennedy", "Aldo Moro",
                               "Fratelli Cervi", "Circonvallazione", "dell'Unità d'Italia", "Cesare Battisti"};
// Exemption wordings, written on an exempt customer's card and copied into every document for that
// customer.
const char *const Esenzioni[] = {"Esente I.V.A. ART. 8/1A", "Esente I.V.A. ART. 41 D.L. 513/92",
                                 "Esente I.V.A. ART. 8/C D.P.R. 633/72"};
// Notes for 10% of customers. Of those, 30% also print on their documents, through
// Cliente::noteSuDocumenti.
const char *const NoteClienti[] = {"Consegna solo al mattino", "Chiuso il lunedì",
                                   "Richiede D.D.T. in duplice copia",
                                   "Contattare l'ufficio acquisti prima della consegna",
                                   "Scarico merce con transpallet", "Pagamento puntuale, cliente storico",
                                   "Inviare fatture anche per posta elettronica"};
// Carriers, cut to 55 characters when they are put on a document.
const char *const Vettori[] = {"AUTOTRASPORTI BERGAMINI S.R.L. - VIA DELL'INDUSTRIA 4 - BRESCIA",
                               "TRASPORTI VELOCI S.N.C. - CORSO EUROPA 112 - MILANO",
                               "F.LLI PAVAN AUTOTRASPORTI - VIA DEL LAVORO 7 - PADOVA",
                               "CORRIERE ESPRESSO NORD - VIA MARCONI 55 - BERGAMO",
                               "LOGISTICA DEL CENTRO S.P.A. - VIA TIBURTINA 900 - ROMA",
                               "SPEDIZIONI MERIDIONALI - ZONA ASI LOTTO 12 - CASERTA"};

// ------------------------------------------------------------------------------------------------
// Rows in memory.

struct CodiceIva {
    // The row's IDCodiceIva, written to the documents' IDCodiceIva column.
    int id = 0;
    QString codice, descrizione;
    int aliquota = 0;
};

// A payment mode read from ModalitaPagamento. Its day counts drive scriviScadenze.
struct Modalita {
    int id = 0;
    QString descrizione;
    // Days after the base date for instalments 1 to 6, one per GG-n column, left unset where the
    // column is NULL.
    std::array<std::optional<int>, 6> giorni;
    Testo base; // "DF" from the document date, otherwise from the month's end
};

// A generated municipality. provinciaIndice points into Province, so that a customer's phone gets
// the right area code.
struct Comune {
    QString nome, provincia, cap;
    int provinciaIndice = 0;
};

// A customer or supplier as written to Clienti. The strings stay empty where the generator leaves
// a field out.
struct Cliente {
    qint64 id = 0;
    QString nome, secondaRiga, indirizzo, citta, provincia, cap, telefono, cellulare, fax, email, partitaIva,
        codiceFiscale, banca, tipo, abi, cab, stato, descrizioneEsenzione, estremiEsenzione, note;
    // It indexes m_modalita, not the mode's ID. The ID is looked up only when the row is written.
    int modalita = 0; // index into the payment modes
    // 1 to 10. rigaArticolo reads the article's price from prezzi[listino - 1].
    int listino = 1;
    // Cascading discounts in whole percent, copied onto every line sold to this customer.
    int sconti[3] = {0, 0, 0};
    bool esente = false, noteSuDocumenti = false;
    // The IDDestinazione values created for this customer. riempiDocumento picks from them, so a
    // document's destination always belongs to its customer.
    std::vector<qint64> destinazioni;
};

// An article, with all its stock figures held in memory through the five years and written only at
// the end by scriviArticoli.
struct Articolo {
    QString codice, codiceFornitore, barre, descrizione, descrizione1, note, unita, immagine;
    // Index into m_codiciIva, capped at its last entry in creaArticoli.
    int iva = 0; // index into the VAT codes
    qint64 minima = 0; // hundredths
    // Lists 1 to 10. List 1 is the base and the others are fixed percentages of it.
    Valuta prezzi[10] = {};
    // Stock figures, replayed through the same rules as the program's loads and unloads.
    QDate primoCarico, ultimoCarico, ultimoScarico;
    Valuta costoMedio, costoUltimo, caricoValore, scaricoValore;
    // carico goes down on each sale and up on each load; giacenza follows the same moves. scorta
    // is the opening stock, and caricaMagazzino restocks up to it.
    qint64 carico = 0, scarico = 0, giacenza = 0, scorta = 0; // hundredths
    // Set while the article waits in m_riordino, so that it is queued once.
    bool inRiordino = false;
};

// A document line. idArticolo is the article's ID, -1 for a code typed without a lookup, or -5 for
// a descriptive line.
struct Riga {
    qint64 idArticolo = 0;
    QString codice, descrizione, unita, codiceIva;
    // The customer's list number, copied from Cliente::listino.
    int listino = 0;
    qint64 quantita = 0; // hundredths
    Valuta prezzo, totale;
    int sconti[3] = {0, 0, 0};
    // idCodiceIva and aliquota are written as they are; rigaArticolo sets only idCodiceIva.
    int idCodiceIva = 0, aliquota = 0;
    // Lines with idArticolo -1 keep this index, so they still move stock. Descriptive lines keep
    // Nessuno.
    std::size_t articolo = Nessuno; // for the stock rules
    bool descrittiva() const { return idArticolo == -5; }
};

// One of a document's five VAT groups. An empty codice marks a slot that is not in use.
struct Slot {
    QString codice, descrizione;
    int aliquota = 0;
    Valuta imponibile, imposta;
};

// The enumerator order decides the order within one day when creaAnno sorts: pro-formas, then
// delivery notes, then invoices, then loads.
enum class Tabella { Proforma, Bolle, Fatture, Movimenti };
// Finestra documents get their lines here and move stock. Differita invoices gather delivery
// notes, and DaProforma invoices copy a pro-forma; neither kind moves stock again.
enum class Origine { Finestra, Differita, DaProforma };

// Any of the four kinds of document, held in memory for one year by creaAnno until it is numbered,
// replayed and written.
struct Documento {
    Tabella tabella = Tabella::Fatture;
    Origine origine = Origine::Finestra;
    int tipo = 2; // Fatture.TipoDocumento
    int registro = 1;
    // Runs from 1 per year, per table and per register; it is assigned in creaAnno once all
    // documents are sorted by date.
    int numero = 0;
    // The table's primary key. It counts across all five years, because the counters are members
    // of Generatore.
    qint64 id = 0;
    int progressivo = 0; // creation order, to break ties between equal dates
    QDate data, dataOperazione;
    // Index into m_clienti, not the customer's ID.
    std::size_t cliente = 0;
    // An IDDestinazione of this customer, or 0 for none.
    qint64 destinazione = 0;
    // Index into m_modalita.
    int modalita = 0;
    bool trasporto = false;
    QString spedizione, porto, vettore, peso, aspetto;
    int colli = 0;
    std::vector<Riga> righe;
    // Lines that are not descriptive, as the calculator counts them. The verification compares
    // this with the lines written.
    int numeroDettagli = 0;
    // Filled by calcolaTotali, by completaDifferita for deferred invoices, or by copying a
    // pro-forma.
    Slot slot[5];
    Valuta imponibile, iva, totale;
    QString note, noteEsenzione;
    // Delivery notes.
    QString causaleLettera, causale;
    // Index, in the same year's docs, of the deferred invoice that took this note. Nessuno while
    // the note is not invoiced.
    std::size_t fattura = Nessuno;
    std::vector<std::size_t> bolle; // deferred invoices: their delivery notes in list order
    // Set when the load is created. The lines themselves are chosen only during the replay,
    // because they depend on which articles have run low by then.
    int righeCarico = 0; // warehouse loads: lines to choose at replay time
};

// Totals and VAT slots as the document windows get them: from their calculator, over the lines
// it reads (validity, total, VAT code).
void calcolaTotali(Documento &d, documenti::clsCalcoli &calcoli)
{
    // Only the five fields the calculator reads are copied. Quantity, price and discounts stay
    // out, because each line's total is already computed.
    std::vector<documenti::RigaDettaglio> righe(d.righe.size());
    for (std::size_t i = 0; i < d.righe.size(); ++i) {
        const Riga &r = d.righe[i];
        documenti::RigaDettaglio &riga = righe[i];
        riga.idArticolo = r.idArticolo;
        riga.codice = r.codice;
        riga.totale = r.totale;
        riga.codiceIva = r.codiceIva;
        riga.idCodiceIva = r.idCodiceIva;
    }
    calcoli.Calcola(righe);
    // The calculator numbers its groups from 1, while d.slot counts from 0.
    for (int k = 1; k <= documenti::NumeroGruppiIva; ++k) {
        Slot &s = d.slot[k - 1];
        s.codice = calcoli.GetCodiceAliquotaIVA(k);
        s.descrizione = calcoli.GetDescrizioneAliquotaIva(k);
        s.aliquota = calcoli.GetAliquotaIVA(k);
        s.imponibile = calcoli.GetImponibile(k);
        s.imposta = calcoli.GetImportoIVA(k);
    }
    // The line count, taxable amount, tax and total all come from the same Calcola call over these
    // lines.
    d.numeroDettagli = calcoli.NumeroRigheValide();
    d.imponibile = calcoli.TotaleImportoVoci();
    d.iva = calcoli.TotaleImportoImposta();
    d.totale = calcoli.TotaleImportoDocumento();
}

// ------------------------------------------------------------------------------------------------
// Statements.

class Inseritore
{
public:
    // Builds an INSERT with one ? per column: for columns "A" and "B" it prepares "INSERT INTO T
    // (A, B) VALUES (?, ?)". The statement is prepared once and reused for every row.
    Inseritore(db::Connection &c, const QString &tabella, const QStringList &colonne)
        : m_query(c.prepara(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabella, colonne.join(QStringLiteral(", ")),
                                     QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", "))))),
          m_colonne(int(colonne.size()))
    {
    }
    // Values bind by position, so they must follow the column list exactly. A wrong count throws
    // std::logic_error before anything is written.
    void operator()(const std::vector<db::Parametro> &valori)
    {
        if (int(valori.size()) != m_colonne)
            throw std::logic_error("wrong number of values");
        // Rewinding first lets the same prepared statement run again for the next row.
        m_query.riavvolgi();
        // Parameters are numbered from 1, as SQLite numbers them.
        for (int i = 0; i < m_colonne; ++i)
            m_query.bind(i + 1, valori[std::size_t(i)]);
        m_query.esegui();
    }

private:
    // It must be destroyed before the transaction commits, which is why esegui resets every member
    // Inseritore first.
    db::Query m_query;
    int m_colonne;
};

// Splits on commas only, so the lists must have no blanks around the names. Empty parts from a
// trailing comma are dropped.
QStringList colonne(const QString &elenco) { return elenco.split(QLatin1Char(','), Qt::SkipEmptyParts); }
QStringList colonne(const char *elenco) { return colonne(u8(elenco)); }

// Header columns that invoices, delivery notes and pro-formas share. scriviDocumento fills them in
// this order: 16 fixed values, five groups of five per VAT slot, and five totals and notes. Each
// table then adds its own trailing columns.
const char *const ColonneTestata =
    "NumeroDocumento,AnnoDocumento,DataDocumento,IDCliente,NumeroRegistro,IDDestinazione,ModalitaPagamento,"
    "IDmodalitaPagamento,SpedizioneAMezzo,Porto,Vettore,Peso,ColliAspetto,ColliNumero,Sconto,TotaleDocumento,"
    "CodiceIva1,Descrizioneiva1,AliquotaIva1,ImponibileIva1,ImportoIva1,"
    "CodiceIva2,Descrizioneiva2,AliquotaIva2,ImponibileIva2,ImportoIva2,"
    "CodiceIva3,Descrizioneiva3,aliquotaiva3,ImponibileIva3,ImportoIva3,"
    "Codiceiva4,Descrizioneiva4,aliquotaiva4,ImponibileIva4,ImportoIva4,"
    "Codiceiva5,Descrizioneiva5,aliquotaiva5,ImponibileIva5,ImportoIva5,"
    "ImportoTotaleIva,TotaleIvaEsclusa,NoteGeneriche,NoteEsenzioneIVA,NumeroDettagli";
// Line columns after the document ID. scriviDocumento binds the 14 values of each Riga in this
// order.
const char *const ColonneRiga = "IDArticolo,CodiceArticolo,Descrizione,UnitaMisura,Listino,Quantita,PrezzoUnitario,"
                                "Sconto1,Sconto2,Sconto3,TotaleRiga,CodiceIva,IDCodiceIva,AliquotaIva";

// ------------------------------------------------------------------------------------------------

struct Conteggi {
    // Rows written per table. The summary in main reads it, and a table with no entry reads as 0.
    std::map<QString, qint64> righe; // per table
};

// Holds every row generated in memory and the statements that write them. esegui runs the steps in
// the order their dependencies need.
class Generatore
{
public:
    // Keeps a reference to the connection, which must outlive the generator, as main's scope
    // ensures.
    Generatore(db::Connection &c, std::uint64_t seme, double scala) : m_db(c), m_caso(seme), m_scala(scala) {}

    Conteggi esegui();

private:
    // Scales a base count and never goes below minimo. At scale 0.01, quanti(8000) is 80 and
    // quanti(300) is 3. At scale 0.0001, quanti(20000, 3) gives 3, not 2.
    qint64 quanti(double base, qint64 minimo = 1) const
    {
        return std::max<qint64>(minimo, std::llround(base * m_scala));
    }
    void leggiTabelle();
    void creaComuni();
    void creaClienti();
    void creaArticoli();
    void creaAnno(int anno);
    void scriviArticoli();

    QString nomeComune();
    QString parolaComune();
    QString nomeCliente(bool fornitore, QString &cognome, QString &proprio);
    QString indirizzo();
    QString partitaIva();
    QString codiceFiscale(const QString &cognome, const QString &nome, bool donna);
    QString telefono(int provincia);
    void descriviArticolo(Articolo &a, int categoria, int &prezzoMin, int &prezzoMax);

    Riga rigaArticolo(std::size_t articolo, const Cliente &cliente, int anno);
    Riga rigaDescrittiva(const QString &codice, const QString &descrizione);
    void riempiDocumento(Documento &d, int righe, int anno, double probabilitaDescrittiva);
    void completaDifferita(Documento &f, std::vector<Documento> &docs);
    void scaricaMagazzino(const Documento &d);
    void caricaMagazzino(Documento &m, int anno);

    void scriviDocumento(const Documento &d, const std::vector<Documento> &docs, int anno);
    void scriviScadenze(const Documento &d);
    QString dataScadenza(const Modalita &m, const QDate &data, int rata) const;

    db::Connection &m_db;
    Caso m_caso;
    double m_scala;
    Conteggi m_conteggi;

    std::vector<CodiceIva> m_codiciIva;
    // Built in leggiTabelle from the VAT codes read there. It is reused for every document's
    // totals.
    std::optional<documenti::clsCalcoli> m_calcoli; // over the file's VAT codes
    std::vector<Modalita> m_modalita;
    std::vector<Comune> m_comuni;
    std::vector<Cliente> m_clienti;
    // Indexes into m_clienti: customers, suppliers, and the small pool that receives delivery
    // notes.
    std::vector<std::size_t> m_clientiC, m_fornitori, m_clientiBolle;
    std::vector<Articolo> m_articoli;
    // A shuffled permutation. Drawing a low rank through inclinato makes its article popular,
    // without making the first-created articles the popular ones.
    std::vector<std::size_t> m_popolarita; // popularity rank -> article
    // Articles that have fallen below their reorder threshold, oldest first. caricaMagazzino
    // empties it before it picks by popularity.
    std::deque<std::size_t> m_riordino;
    // Customer names already used, compared after db::piegaTesto.
    QSet<QString> m_nomiUsati;
    // Per-table ID counters that carry over from year to year, so IDs stay unique across the whole
    // file.
    qint64 m_idFattura = 0, m_idBolla = 0, m_idProforma = 0, m_idMovimento = 0;
    int m_progressivo = 0;

    std::optional<Inseritore> m_fatture, m_bolle, m_proforma, m_righeFatture, m_righeBolle, m_righeProforma,
        m_scadenze, m_riferimenti, m_movimenti, m_righeMovimenti;

    // Keys are the table names that main prints from TabelleRiepilogo.
    void conta(const char *tabella, qint64 n = 1) { m_conteggi.righe[u8(tabella)] += n; }
};

// Reads the starter rows that the generated data depends on. It throws std::runtime_error unless
// there is at least one VAT code, at least one payment mode, and registers 1 and 2.
void Generatore::leggiTabelle()
{
    db::Query iva = m_db.prepara(QStringLiteral(
        "SELECT IDCodiceIva, CodiceIva, AliquotaIva, Descrizione FROM TabellaCodiciIva ORDER BY IDCodiceIva"));
    while (iva.next())
        m_codiciIva.push_back({int(iva.intero(0)), iva.testo(1), iva.testo(3), int(iva.intero(2))});
    db::Query mod = m_db.prepara(QStringLiteral(
        "SELECT IDModalitaPagamento, ModalitaPagamento, \"GG-1\", \"GG-2\", \"GG-3\", \"GG-4\", \"GG-5\", \"GG-6\", "
        "\"DF-FM\" FROM ModalitaPagamento ORDER BY IDModalitaPagamento"));
    while (mod.next()) {
        Modalita m;
        m.id = int(mod.intero(0));
        m.descrizione = mod.testo(1);
        // A NULL day column leaves that instalment unset, and dataScadenza then skips it.
        for (int i = 0; i < 6; ++i)
            if (!mod.isNull(2 + i))
                m.giorni[std::size_t(i)] = int(mod.intero(2 + i));
        if (!mod.isNull(8))
            m.base = mod.testo(8);
        m_modalita.push_back(m);
    }
    db::Query reg = m_db.prepara(QStringLiteral("SELECT COUNT(*) FROM TabellaRegistri WHERE CodiceRegistro IN (1, 2)"));
    // COUNT(*) always returns one row, so next() needs no check.
    reg.next();
    if (m_codiciIva.empty() || m_modalita.empty() || reg.intero(0) != 2)
        throw std::runtime_error("the starter rows lack VAT codes, payment modes or registers 1 and 2");
    std::vector<VoceCodiceIva> tabellaIva;
    for (const CodiceIva &c : m_codiciIva)
        tabellaIva.push_back({c.codice, c.aliquota, c.descrizione, c.id});
    // The calculator keeps its own copy of the table, in ID order as read.
    m_calcoli.emplace(std::move(tabellaIva));
}

// ------------------------------------------------------------------------------------------------
// Municipalities.

QString maiuscolaIniziale(QString s)
{
    // Only the first character changes; the rest stays as the syllables gave it.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

// Accented vowels count too, so an ending such as "ù" joins the way a plain vowel does.
bool vocale(QChar c) { return QStringLiteral("aeiouàèéìòù").contains(c.toLower()); }

// Joins two syllables the way Italian words run: no two consonants nor two vowels at the seam.
QString unisci(Caso &caso, QString a, const QString &b)
{
    // With the seams smoothed: "Mar" + "no" gets a random vowel between the two parts, for example
    // "Marano", and "Ca" + "ano" drops the first "a" to give "Cano".
    if (a.isEmpty() || b.isEmpty())
        return a + b;
    if (!vocale(a.back()) && !vocale(b.front()))
        a += u8(caso.da({"a", "e", "i", "o"}));
    else if (vocale(a.back()) && vocale(b.front()))
        a.chop(1);
    return a + b;
}

// Builds a word from an opening syllable, an optional middle one and an ending, and draws again
// until it has at least four characters. "B" + "ò" gives "Bò", so it is drawn again; "B" + "no"
// gives "Bano", which is kept.
QString Generatore::parolaComune()
{
    QString parola;
    while (parola.size() < 4) {
        parola = u8(m_caso.da(Attacchi));
        if (m_caso.prob(0.6))
            parola = unisci(m_caso, parola, u8(m_caso.da(Mezzi)));
        parola = unisci(m_caso, parola, u8(m_caso.da(Finali)));
    }
    return maiuscolaIniziale(parola);
}

// Weights 55, 9, 5, 5, 13 and 13 give a plain word, San, Santa, Sant', a prefix, or a word that
// always takes a suffix. The three saint forms take a suffix 80% of the time.
QString Generatore::nomeComune()
{
    QString radice = parolaComune();
    // The saint forms replace the random word. The prefix form keeps the word and puts a prefix in
    // front of it.
    const int forma = m_caso.pesato({55, 9, 5, 5, 13, 13});
    switch (forma) {
    case 1: radice = u8("San ") + u8(m_caso.da(Santi)); break;
    case 2: radice = u8("Santa ") + u8(m_caso.da(Sante)); break;
    case 3: radice = u8("Sant'") + u8(m_caso.da(SantiVocale)); break;
    case 4: radice = u8(m_caso.da(PrefissiComune)) + radice; break;
    default: break;
    }
    // A suffix is either a fixed ending or " di " / " a " followed by a second random word.
    if (forma == 5 || (forma >= 1 && forma <= 3 && m_caso.prob(0.8)))
        radice += m_caso.prob(0.5) ? u8(m_caso.da(SuffissiComune))
                                   : u8(m_caso.prob(0.5) ? " di " : " a ") + parolaComune();
    // "Monte" joins the next word: "Montecarano"; the other prefixes end with a blank.
    if (radice.startsWith(QStringLiteral("Monte")) && radice.size() > 5 && radice[5].isUpper())
        radice = QStringLiteral("Monte") + radice.mid(5).toLower();
    // The result may exceed 30 characters; creaComuni discards those names.
    return radice;
}

// Writes exactly quanti(8000) municipalities with IDs 1 to n in creation order. A name that is too
// long, or equal to an earlier one after db::piegaTesto, is drawn again.
void Generatore::creaComuni()
{
    const qint64 n = quanti(8000);
    Inseritore ins(m_db, QStringLiteral("Comuni"), colonne("IDCodiceComune,Comune,Provincia,Cap"));
    QSet<QString> usati;
    while (qint64(m_comuni.size()) < n) {
        QString nome = nomeComune();
        if (nome.size() > 30 || usati.contains(db::piegaTesto(nome)))
            continue;
        usati.insert(db::piegaTesto(nome));
        Comune c;
        c.nome = nome;
        c.provinciaIndice = int(m_caso.indice(std::size(Province)));
        c.provincia = u8(Province[c.provinciaIndice].sigla);
        // The province's two digits plus three digits from 000 to 199: "20" and 45 give "20045".
        c.cap = u8(Province[c.provinciaIndice].cap) + QStringLiteral("%1").arg(m_caso.tra(0, 199), 3, 10, QLatin1Char('0'));
        m_comuni.push_back(c);
        // The ID is the new size of m_comuni, so each row's ID is its index plus 1.
        ins({qint64(m_comuni.size()), c.nome, c.provincia, c.cap});
    }
    conta("Comuni", n);
}

// ------------------------------------------------------------------------------------------------
// Customers and suppliers.

// A person ("ROSSI MARIO") gives back surname and first name; a company leaves them empty.
QString Generatore::nomeCliente(bool fornitore, QString &cognomePersona, QString &nomePersona)
{
    // All three parts are drawn on every call, even when the kind chosen uses only some of them,
    // so the draws per customer stay the same.
    const QString cognome = u8(m_caso.da(Cognomi));
    const QString nome = u8(m_caso.da(NomiPropri));
    const QString forma = u8(m_caso.da(FormeGiuridiche));
    // Suppliers never draw kind 4, the premises, because its weight is 0, and only 5% of them are
    // persons.
    const int tipo = fornitore ? m_caso.pesato({5, 20, 15, 30, 0, 30}) : m_caso.pesato({42, 12, 18, 10, 8, 10});
    cognomePersona.clear();
    nomePersona.clear();
    // Only kind 0 is a person, and only it fills the two out-parameters. creaClienti relies on an
    // empty first name to mean a company.
    switch (tipo) {
    case 0:
        cognomePersona = cognome;
        nomePersona = nome;
        return cognome + u8(" ") + nome;
    case 1: return cognome + u8(" ") + nome + u8(" ") + forma;
    case 2: return u8(m_caso.da(Attivita)) + u8(" ") + cognome + (m_caso.prob(0.5) ? u8(" ") + forma : QString());
    case 3: return cognome + u8(" & ") + u8(m_caso.da(Cognomi)) + u8(" ") + u8(FormeGiuridiche[m_caso.indice(5)]);
    case 4:
        return m_caso.prob(0.3) ? u8("TRATTORIA DA ") + nome
                                : u8(m_caso.da(Locali)) + (m_caso.prob(0.5) ? u8(" DI ") + cognome + u8(" ") + nome
                                                                             : QString());
    default:
        return (m_caso.prob(0.25) ? u8("NUOVA ") : QString()) + u8(m_caso.da(PrefissiFantasia))
               + u8(m_caso.da(SuffissiFantasia)) + u8(" ") + forma;
    }
}

// A house number from 1 to 180. 8% of them get a letter suffix from A to D, as in "Via Roma,
// 12/B".
QString Generatore::indirizzo()
{
    QString numero = QString::number(m_caso.tra(1, 180));
    if (m_caso.prob(0.08))
        numero += u8("/") + QChar(u'A' + m_caso.tra(0, 3));
    return u8(m_caso.da(TipiVia)) + u8(" ") + u8(m_caso.da(NomiVia)) + u8(", ") + numero;
}

// Seven random digits and a three-digit office code from 001 to 121, then a check digit. Digits at
// odd positions (counting from 0) are doubled, with 9 taken off when the result passes 9, so 7
// becomes 14 and then 5.
QString Generatore::partitaIva()
{
    QString cifre;
    for (int i = 0; i < 7; ++i)
        cifre += QChar(u'0' + m_caso.tra(0, 9));
    cifre += QStringLiteral("%1").arg(m_caso.tra(1, 121), 3, 10, QLatin1Char('0')); // tax office
    int somma = 0;
    for (int i = 0; i < 10; ++i) {
        int c = cifre[i].unicode() - u'0';
        if (i % 2 == 1) {
            c *= 2;
            if (c > 9)
                c -= 9;
        }
        somma += c;
    }
    // A sum of 40 gives check digit 0; a sum of 43 gives 7.
    return cifre + QChar(u'0' + (10 - somma % 10) % 10);
}

// Built from the surname and first-name letters, a birth year from 40 to 99, a month letter, a day
// from 1 to 28 (plus 40 for women), a letter and three digits, and a final check letter.
QString Generatore::codiceFiscale(const QString &cognome, const QString &nome, bool donna)
{
    // Keeps only the letters A to Z after db::piegaTesto and upper-casing, so accents and
    // apostrophes drop out.
    auto lettere = [](const QString &s) {
        QString r;
        for (QChar c : db::piegaTesto(s).toUpper())
            if (c >= u'A' && c <= u'Z')
                r += c;
        return r;
    };
    // Consonants first, then vowels, then X to fill three characters. For first names with more
    // than three consonants, the first, third and fourth consonants are taken instead.
    auto parte = [](const QString &s, bool perNome) {
        QString cons, voc;
        for (QChar c : s)
            (QStringLiteral("AEIOU").contains(c) ? voc : cons) += c;
        if (perNome && cons.size() > 3)
            return QString(cons[0]) + cons[2] + cons[3];
        return (cons + voc + QStringLiteral("XXX")).left(3);
    };
    // Indexed by a random 0 to 11.
    const char mesi[] = "ABCDEHLMPRST";
    QString cf = parte(lettere(cognome), false) + parte(lettere(nome), true);
    cf += QStringLiteral("%1").arg(m_caso.tra(40, 99), 2, 10, QLatin1Char('0'));
    cf += QLatin1Char(mesi[m_caso.tra(0, 11)]);
    cf += QStringLiteral("%1").arg(m_caso.tra(1, 28) + (donna ? 40 : 0), 2, 10, QLatin1Char('0'));
    cf += QChar(u'A' + m_caso.tra(0, 12)) + QStringLiteral("%1").arg(m_caso.tra(1, 999), 3, 10, QLatin1Char('0'));
    // The check letter comes from all 15 characters. Even indexes go through this table and odd
    // ones add their plain value, where digits count as 0 to 9 and letters as 0 to 25.
    static const int dispari[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = cf[i];
        const int v = c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A';
        somma += (i % 2 == 0) ? dispari[v] : v;
    }
    // The sum modulo 26 picks the letter: a sum of 27 gives 'B'.
    return cf + QChar(u'A' + somma % 26);
}

// The area code of the province, then a number of six or seven digits.
QString Generatore::telefono(int provincia)
{
    return u8(Province[provincia].prefisso) + u8(" ") + QString::number(m_caso.tra(200000, 9999999));
}

// Writes quanti(20000, 3) rows. About 7.5% are suppliers, spread evenly; the rest are customers,
// who also get goods destinations. Everything kept in memory serves the documents written later.
void Generatore::creaClienti()
{
    const qint64 n = quanti(20000, 3);
    // At scale 1 that makes 1500 suppliers, and n / fornitori is 13. So indexes 12, 25, 38 and so
    // on are suppliers until 1500 are reached, the last being index 19499. With n = 3 there is one
    // supplier, at index 2.
    const qint64 fornitori = std::max<qint64>(1, std::llround(double(n) * 0.075));
    Inseritore ins(m_db, QStringLiteral("Clienti"),
                   colonne("IDCliente,Cliente,ClienteSecondaRiga,Indirizzo,Citta,Provincia,Cap,Telefono,"
                           "TelefonoCellulare,Fax,PostaElettronica,PartitaIva,CodiceFiscale,Banca,Tipo,ABI,CAB,"
                           "IDpagamento,IDListino,ScontoMaggiorazione1,ScontoMaggiorazione2,ScontoMaggiorazione3,"
                           "Stato,DescrizioneEsenzioneIVA,EstremiEsenzioneIVA,EsenteIva,NoteGeneriche,"
                           "VisualizzaNoteSuDocumenti"));
    Inseritore dest(m_db, QStringLiteral("DestinazioneMerceClienti"),
                    colonne("IDDestinazione,IDCliente,Destinazione,Indirizzo,Citta,Provincia,Cap"));
    qint64 idDestinazione = 0;
    const int pesiModalita[] = {20, 10, 15, 15, 20, 12, 8};
    const int pesiListino[] = {70, 10, 8, 5, 4, 1, 1, 1};
    for (qint64 i = 0; i < n; ++i) {
        Cliente c;
        c.id = i + 1;
        const bool fornitore = i % (n / fornitori) == (n / fornitori) - 1 && qint64(m_fornitori.size()) < fornitori;
        c.tipo = fornitore ? u8("F") : u8("C");
        QString nome, cognome, proprio;
        // A name longer than 50 characters, or equal to one already used after db::piegaTesto, is
        // drawn again.
        for (int tentativo = 0;; ++tentativo) {
            nome = nomeCliente(fornitore, cognome, proprio).toUpper();
            if (tentativo > 20)
                nome += u8(" ") + QString::number(c.id); // vocabulary exhausted at huge scales
            if (nome.size() <= 50 && !m_nomiUsati.contains(db::piegaTesto(nome)))
                break;
        }
        m_nomiUsati.insert(db::piegaTesto(nome));
        c.nome = nome;
        // Only person names return a first name.
        const bool persona = !proprio.isEmpty();
        if (m_caso.prob(0.08))
            c.secondaRiga = m_caso.prob(0.5) ? u8("Amministrazione e uffici") : u8("c/o Centro Commerciale Le Vele");
        c.indirizzo = indirizzo();
        int provincia = 0;
        // Foreign customers keep provincia at 0, so their phone and fax take the area code of the
        // first entry in Province.
        if (m_caso.prob(0.01)) {
            const Estero &e = m_caso.da(Esteri);
            c.citta = u8(e.citta);
            c.stato = u8(e.stato);
            c.cap = u8(e.cap);
            c.provincia = u8("EE");
        } else {
            // Exponent 1.5 favours the first municipalities created: about 40% of customers live
            // in the first quarter of them.
            const Comune &co = m_comuni[m_caso.inclinato(m_comuni.size(), 1.5)];
            c.citta = co.nome;
            c.provincia = co.provincia;
            c.cap = co.cap;
            provincia = co.provinciaIndice;
            c.stato = m_caso.prob(0.6) ? u8("ITALIA") : QString();
            // 60% of private persons have no VAT number; companies always get one.
            c.partitaIva = persona && m_caso.prob(0.6) ? QString() : partitaIva();
            if (persona) {
                // A first name ending in A means a woman, except for the three male names listed.
                const bool donna = proprio.endsWith(u8("A")) && proprio != u8("ANDREA") && proprio != u8("ELIA") && proprio != u8("ENEA");
                c.codiceFiscale = codiceFiscale(cognome, proprio, donna);
            } else if (m_caso.prob(0.9)) {
                // 90% of companies use their VAT number as their fiscal code; the rest have none.
                c.codiceFiscale = c.partitaIva;
            }
        }
        if (m_caso.prob(0.85))
            c.telefono = telefono(provincia);
        if (m_caso.prob(0.4))
            c.cellulare = QStringLiteral("3%1 %2").arg(m_caso.tra(20, 93)).arg(m_caso.tra(1000000, 9999999));
        if (m_caso.prob(0.3))
            c.fax = telefono(provincia);
        if (m_caso.prob(0.6)) {
            // Keeps ASCII letters and digits after folding, so that addresses carry no blanks,
            // accents or apostrophes.
            auto ascii = [](const QString &s) {
                QString r;
                for (QChar ch : db::piegaTesto(s))
                    if (ch.isLetterOrNumber() && ch.unicode() < 128)
                        r += ch;
                return r;
            };
            c.email = persona ? ascii(proprio) + u8(".") + ascii(cognome) + u8("@posta-email.it")
                              : u8("info@") + ascii(nome).left(24) + u8(".it");
        }
        if (m_caso.prob(0.45)) {
            const char *banche[] = {"Banca Popolare di ", "Cassa di Risparmio di ", "Credito Cooperativo di ",
                                    "Banca Agricola di "};
            c.banca = u8(m_caso.da(banche)) + m_comuni[m_caso.indice(m_comuni.size())].nome;
            // A zero followed by four digits, which makes five.
            c.abi = QStringLiteral("0%1").arg(m_caso.tra(1000, 9999));
            c.cab = QString::number(m_caso.tra(10000, 99999));
        }
        // The modulo wraps the seven weights onto however many modes the file has: with five
        // modes, weight index 6 becomes mode 1.
        c.modalita = m_caso.pesato(pesiModalita) % int(m_modalita.size());
        const int listino = m_caso.pesato(pesiListino);
        // Weight indexes 0 to 4 give lists 1 to 5; indexes 5 to 7 give a random list from 6 to 10.
        c.listino = listino < 5 ? listino + 1 : m_caso.tra(6, 10);
        if (!fornitore) {
            // Suppliers keep no discounts. 70% of customers have none, 15% have one (5, 10 or 15),
            // 10% have two, and 5% have all three.
            const int sconti = m_caso.pesato({70, 15, 10, 5});
            if (sconti >= 1)
                c.sconti[0] = sconti == 1 ? 5 * m_caso.tra(1, 3) : 10 * m_caso.tra(1, 2);
            if (sconti >= 2)
                c.sconti[1] = 5 * m_caso.tra(1, 2);
            if (sconti >= 3)
                c.sconti[2] = m_caso.tra(2, 3);
            // 1.5% of customers are exempt. rigaArticolo then gives their lines the last VAT code
            // read, and riempiDocumento adds the exemption note.
            if (m_caso.prob(0.015)) {
                c.esente = true;
                c.descrizioneEsenzione = u8(m_caso.da(Esenzioni));
                c.estremiEsenzione = QStringLiteral("Dichiarazione d'intento n. %1 del %2")
                                         .arg(m_caso.tra(1, 300))
                                         .arg(QDate(PrimoAnno, 1, 1).addDays(m_caso.tra(0, 60)).toString(u8("dd/MM/yyyy")));
            }
        }
        if (m_caso.prob(0.1)) {
            c.note = u8(m_caso.da(NoteClienti));
            c.noteSuDocumenti = m_caso.prob(0.3);
        }
        // The order must match the Clienti column list above. The card stores the mode's ID, not
        // its index.
        ins({c.id, c.nome, c.secondaRiga, c.indirizzo, c.citta, c.provincia, c.cap, c.telefono, c.cellulare, c.fax,
             c.email, c.partitaIva, c.codiceFiscale, c.banca, c.tipo, c.abi, c.cab,
             qint64(m_modalita[std::size_t(c.modalita)].id), c.listino, c.sconti[0], c.sconti[1], c.sconti[2],
             c.stato, c.descrizioneEsenzione, c.estremiEsenzione, c.esente, c.note, c.noteSuDocumenti});
        if (!fornitore) {
            // Zero to three destinations, with weights 60, 25, 10 and 5. The IDs come from one
            // counter shared by all customers.
            const int quante = m_caso.pesato({60, 25, 10, 5});
            for (int k = 0; k < quante; ++k) {
                const Comune &co = m_comuni[m_caso.indice(m_comuni.size())];
                const char *tipi[] = {"Magazzino di ", "Cantiere di ", "Punto vendita di ", "Deposito di ",
                                      "Sede operativa di "};
                c.destinazioni.push_back(++idDestinazione);
                dest({idDestinazione, c.id, u8(m_caso.da(tipi)) + co.nome, indirizzo(), co.nome, co.provincia, co.cap});
            }
            conta("DestinazioneMerceClienti", quante);
            m_clientiC.push_back(m_clienti.size());
        } else {
            m_fornitori.push_back(m_clienti.size());
        }
        m_clienti.push_back(std::move(c));
    }
    conta("Clienti", n);
    // Delivery notes go to a small pool of regular customers, so that deferred invoices gather several.
    const std::size_t pool = std::max<std::size_t>(1, std::size_t(double(m_clientiC.size()) * 0.008));
    for (std::size_t i = 0; i < pool; ++i)
        m_clientiBolle.push_back(m_clientiC[(i * 7919) % m_clientiC.size()]);
}

// ------------------------------------------------------------------------------------------------
// Articles.

struct Categoria {
    // Article code prefix. The code continues with a counter that runs per category.
    const char *prefisso;
    // The weights add up to 100, so each one is the category's percentage of articles.
    int peso;
    int iva[5]; // weights of the VAT codes in the starter table's order (22, 10, 5, 4, 0 per cent)
};
// descriviArticolo's switch follows this array's order: case 0 describes the first category, and
// so on.
const Categoria Categorie[] = {
    {"VIT", 16, {1, 0, 0, 0, 0}}, {"ELE", 13, {1, 0, 0, 0, 0}}, {"LAM", 6, {1, 0, 0, 0, 0}},
    {"IDR", 10, {1, 0, 0, 0, 0}}, {"VER", 7, {1, 0, 0, 0, 0}},  {"UTE", 12, {1, 0, 0, 0, 0}},
    {"EDI", 8, {1, 0, 0, 0, 0}},  {"GIA", 7, {6, 3, 0, 1, 0}},  {"ALI", 8, {0, 6, 1, 3, 0}},
    {"LIB", 3, {0, 0, 0, 1, 0}},  {"SAN", 3, {2, 0, 3, 0, 0}},  {"CAN", 6, {1, 0, 0, 0, 0}},
    {"BUO", 1, {0, 0, 0, 0, 1}}};
// Brand parts. Two of them join into one word appended to the description when it fits.
const char *const Marche[] = {"FERRO", "TECNO", "IDRO", "ELETTRA", "VIT", "EDIL", "GARDEN", "CASA", "PRO",
                              "EURO", "ITAL", "MEGA", "SUPER", "MASTER", "BRICO"};
const char *const MarcheFinali[] = {"LUX", "FIX", "TEC", "FLEX", "STAR", "PLUS", "ITALIA", "LINE", "MAX", "POINT"};

// Description, unit and list-1 price range (cents) of one article of a category.
void Generatore::descriviArticolo(Articolo &a, int categoria, int &prezzoMin, int &prezzoMax)
{
    // num gives a random whole number as text. da picks from an inline list. prezzo records the
    // list-1 price range in cents for the caller.
    auto num = [this](int minimo, int massimo) { return QString::number(m_caso.tra(minimo, massimo)); };
    auto da = [this](std::initializer_list<const char *> v) { return u8(*(v.begin() + m_caso.indice(v.size()))); };
    auto prezzo = [&](int minimo, int massimo) {
        prezzoMin = minimo;
        prezzoMax = massimo;
    };
    QString d;
    a.unita = u8("Pz");
    switch (categoria) {
    case 0:
        switch (m_caso.tra(0, 6)) {
        case 0: d = u8("VITE TE ZINCATA M") + da({"6", "8", "10", "12"}) + u8("X") + num(2, 12) + u8("0"); prezzo(8, 60); break;
        case 1: d = u8("VITE TSPEI INOX A2 M") + num(3, 8) + u8("X") + num(1, 6) + u8("0"); prezzo(5, 40); break;
        case 2: d = u8("VITE AUTOFILETTANTE ") + da({"2,9", "3,5", "4,2", "4,8", "5,5"}) + u8("X") + num(9, 50); prezzo(2, 15); break;
        case 3: d = u8("DADO ESAGONALE M") + num(4, 20) + da({" ZINCATO", " INOX", " AUTOBLOCCANTE"}); prezzo(2, 30); break;
        case 4: d = u8("RONDELLA PIANA ") + num(4, 24) + u8(" MM") + da({" INOX", " ZINCATA"}); prezzo(1, 12); break;
        case 5: d = u8("TASSELLO NYLON ") + da({"5", "6", "8", "10", "12"}) + u8("X") + num(25, 80); prezzo(3, 25); break;
        default: d = u8("RIVETTO A STRAPPO ") + da({"3", "4", "4,8", "5"}) + u8("X") + num(8, 20) + u8(" ALLUMINIO"); prezzo(2, 10); break;
        }
        if (m_caso.prob(0.3)) {
            const int pezzi = m_caso.da({100, 200, 500});
            d += u8(" CONF. ") + QString::number(pezzi);
            // A pack multiplies the per-piece range by half its count: 8 to 60 cents becomes 400
            // to 3000 for a pack of 100.
            prezzoMin *= pezzi / 2;
            prezzoMax *= pezzi / 2;
        }
        break;
    case 1:
        switch (m_caso.tra(0, 5)) {
        case 0:
            d = u8("CAVO FS17 1X") + da({"1,5", "2,5", "4", "6", "10"}) + u8(" MMQ ") + da({"NERO", "BLU", "GIALLO-VERDE", "MARRONE", "GRIGIO"});
            a.unita = u8("Mt");
            prezzo(25, 250);
            break;
        case 1: d = u8("CAVO FROR ") + da({"3G1,5", "3G2,5", "5G1,5", "5G2,5"}) + u8(" MMQ"); a.unita = u8("Mt"); prezzo(90, 450); break;
        case 2: d = u8("CORRUGATO FLESSIBILE D.") + da({"16", "20", "25", "32"}) + u8(" GRIGIO"); a.unita = u8("Mt"); prezzo(20, 120); break;
        case 3: d = u8("SCATOLA DI DERIVAZIONE ") + da({"100X100", "150X110", "190X140"}) + u8(" IP") + da({"44", "55", "65"}); prezzo(150, 1200); break;
        case 4: d = u8("INTERRUTTORE MAGNETOTERMICO 1P+N ") + da({"6", "10", "16", "20", "25"}) + u8("A"); prezzo(600, 3500); break;
        default: d = u8("PRESA SCHUKO ") + da({"BIANCA", "NERA", "GRIGIA"}) + u8(" SERIE ") + da({"CIVILE", "MODULARE", "DA PARETE"}); prezzo(250, 1500); break;
        }
        break;
    case 2:
        switch (m_caso.tra(0, 3)) {
        case 0: d = u8("LAMPADA LED ") + da({"E27", "E14", "GU10"}) + u8(" ") + num(4, 20) + u8("W LUCE ") + da({"CALDA", "NATURALE", "FREDDA"}); prezzo(200, 1200); break;
        case 1: d = u8("PLAFONIERA LED ") + da({"18", "24", "36"}) + u8("W IP65"); prezzo(1500, 6000); break;
        case 2: d = u8("FARETTO DA INCASSO ") + da({"TONDO", "QUADRATO"}) + u8(" ") + da({"BIANCO", "NICHEL", "ORO"}); prezzo(400, 2500); break;
        default: d = u8("STRISCIA LED ") + da({"5", "10"}) + u8(" MT ") + da({"RGB", "LUCE CALDA", "LUCE FREDDA"}); prezzo(1200, 6000); break;
        }
        break;
    case 3:
        switch (m_caso.tra(0, 4)) {
        case 0: d = u8("TUBO MULTISTRATO ") + da({"16X2", "20X2", "26X3", "32X3"}); a.unita = u8("Mt"); prezzo(90, 600); break;
        case 1: d = u8("RACCORDO A PRESSARE ") + da({"GOMITO", "TEE", "MANICOTTO", "RIDUZIONE"}) + u8(" ") + da({"16", "20", "26"}); prezzo(250, 1800); break;
        case 2: d = u8("RUBINETTO A SFERA ") + da({"1/2", "3/4", "1"}) + u8(" ") + da({"F/F", "M/F", "M/M"}); prezzo(500, 3500); break;
        case 3: d = u8("MISCELATORE ") + da({"LAVABO", "BIDET", "CUCINA", "DOCCIA"}) + u8(" CROMATO"); prezzo(3500, 25000); break;
        default: d = u8("SIFONE A BOTTIGLIA ") + da({"1 1/4", "1 1/2"}) + u8(" ") + da({"PLASTICA", "OTTONE CROMATO"}); prezzo(300, 4500); break;
        }
        break;
    case 4:
        switch (m_caso.tra(0, 3)) {
        case 0:
            d = u8("SMALTO ALL'ACQUA ") + da({"BIANCO", "NERO", "ROSSO", "VERDE", "GRIGIO"}) + u8(" ")
                + da({"LUCIDO", "SATINATO", "OPACO"}) + u8(" ") + da({"0,75", "2,5"}) + u8(" LT");
            prezzo(900, 4500);
            break;
        case 1: d = u8("IDROPITTURA TRASPIRANTE BIANCA ") + da({"4", "14"}) + u8(" LT"); prezzo(1200, 6500); break;
        case 2: d = u8("IMPREGNANTE PER LEGNO ") + da({"NOCE", "CILIEGIO", "TEAK", "INCOLORE"}) + u8(" ") + da({"0,75", "2,5"}) + u8(" LT"); prezzo(900, 4000); break;
        default: d = u8("PENNELLO ") + da({"PIATTO", "TONDO", "PER SMALTI"}) + u8(" N. ") + num(10, 60); prezzo(150, 1500); break;
        }
        break;
    case 5:
        switch (m_caso.tra(0, 6)) {
        case 0: d = u8("CACCIAVITE A CROCE PH") + num(0, 3) + u8(" X ") + num(75, 200) + u8(" MM"); prezzo(250, 1200); break;
        case 1: d = u8("CACCIAVITE PIATTO ") + da({"3", "4", "5,5", "6,5", "8"}) + u8(" X ") + num(75, 200) + u8(" MM"); prezzo(250, 1200); break;
        case 2: d = u8("CHIAVE COMBINATA ") + num(6, 32) + u8(" MM"); prezzo(300, 2500); break;
        case 3: d = u8("PINZA UNIVERSALE ") + da({"160", "180", "200"}) + u8(" MM"); prezzo(600, 3500); break;
        case 4: d = u8("MARTELLO ") + da({"300", "500", "800"}) + u8(" G MANICO ") + da({"FIBRA", "LEGNO"}); prezzo(700, 3500); break;
        case 5: d = u8("PUNTA HSS ") + num(1, 13) + u8(" MM") + da({"", " CONF. 10", " TITANIO"}); prezzo(80, 2500); break;
        default: d = u8("DISCO DA TAGLIO ") + da({"115", "125", "230"}) + u8("X") + da({"1", "1,6", "2,5"}) + u8(" ") + da({"INOX", "FERRO", "PIETRA"}); prezzo(90, 900); break;
        }
        break;
    case 6:
        switch (m_caso.tra(0, 4)) {
        case 0: d = u8("CEMENTO ") + da({"32,5 R", "42,5 R"}) + u8(" SACCO 25 KG"); a.unita = u8("Sa"); prezzo(450, 900); break;
        case 1: d = u8("MALTA PREMISCELATA ") + da({"BASTARDA", "CEMENTIZIA", "DA INTONACO"}) + u8(" 25 KG"); a.unita = u8("Sa"); prezzo(400, 1100); break;
        case 2: d = u8("SABBIA ") + da({"FINE", "MEDIA", "GROSSA"}) + u8(" LAVATA"); a.unita = u8("Kg"); prezzo(5, 25); break;
        case 3: d = u8("SILICONE ") + da({"ACETICO", "NEUTRO"}) + u8(" ") + da({"TRASPARENTE", "BIANCO", "GRIGIO"}) + u8(" 280 ML"); prezzo(300, 1100); break;
        default: d = u8("COLLA PER PIASTRELLE ") + da({"C1", "C2TE", "C2TE S1"}) + u8(" 25 KG"); a.unita = u8("Sa"); prezzo(700, 2800); break;
        }
        break;
    case 7:
        switch (m_caso.tra(0, 3)) {
        case 0: d = u8("TERRICCIO UNIVERSALE ") + da({"20", "45", "80"}) + u8(" LT"); prezzo(300, 1400); break;
        case 1: d = u8("CONCIME GRANULARE ") + da({"PER PRATO", "PER ORTO", "UNIVERSALE"}); a.unita = u8("Kg"); prezzo(150, 600); break;
        case 2: d = u8("PIANTA DI ") + da({"ROSMARINO", "LAVANDA", "SALVIA", "ORTENSIA", "GERANIO"}) + u8(" VASO ") + num(10, 24); prezzo(250, 2500); break;
        default: d = u8("TUBO IRRIGAZIONE ") + da({"1/2", "5/8", "3/4"}) + u8(" ROTOLO ") + da({"25", "50"}) + u8(" MT"); prezzo(1500, 6000); break;
        }
        break;
    case 8:
        switch (m_caso.tra(0, 4)) {
        case 0: d = u8("PASTA DI SEMOLA ") + da({"SPAGHETTI", "PENNE", "FUSILLI", "RIGATONI"}) + u8(" 500 G"); prezzo(60, 250); break;
        case 1: d = u8("OLIO EXTRAVERGINE DI OLIVA ") + da({"0,5", "1", "5"}) + u8(" LT"); prezzo(450, 4500); break;
        case 2: d = u8("CAFFÈ ") + da({"MACINATO ESPRESSO 250 G", "IN GRANI 1 KG", "IN CIALDE CONF. 50"}); prezzo(300, 2200); break;
        case 3: d = u8("ZUCCHERO ") + da({"SEMOLATO", "DI CANNA"}) + u8(" 1 KG"); prezzo(90, 350); break;
        default: d = u8("FARINA ") + da({"TIPO 00", "TIPO 0", "INTEGRALE"}); a.unita = u8("Kg"); prezzo(60, 250); break;
        }
        break;
    case 9:
        d = u8("MANUALE ") + da({"DEL BRICOLAGE", "DI ELETTROTECNICA", "DELL'IDRAULICO", "DEL GIARDINIERE", "DEL FALEGNAME"})
            + u8(" VOL. ") + num(1, 5);
        prezzo(900, 4500);
        break;
    case 10:
        d = da({"MASCHERINA FFP2 CONF. ", "GUANTI IN NITRILE CONF. ", "CEROTTI ASSORTITI CONF. "}) + da({"10", "20", "50", "100"});
        prezzo(200, 2000);
        break;
    case 11:
        switch (m_caso.tra(0, 3)) {
        case 0: d = u8("RISMA CARTA A4 ") + da({"80", "100"}) + u8(" G 500 FF"); prezzo(350, 900); break;
        case 1: d = u8("PENNA A SFERA ") + da({"BLU", "NERA", "ROSSA"}) + u8(" CONF. ") + da({"12", "50"}); prezzo(300, 2500); break;
        case 2: d = u8("RACCOGLITORE AD ANELLI DORSO ") + da({"4", "8"}) + u8(" CM"); prezzo(150, 600); break;
        default: d = u8("NASTRO ADESIVO ") + da({"TRASPARENTE", "DA PACCHI", "DI CARTA"}) + u8(" ") + num(19, 50) + u8(" MM"); prezzo(80, 600); break;
        }
        break;
    default:
        d = u8("BUONO ACQUISTO ") + da({"10", "25", "50", "100"}) + u8(" EURO");
        a.unita = u8("Nr");
        prezzo(1000, 10000);
        break;
    }
    // The same item from many makers, as in a real catalogue.
    if (categoria < 12) {
        const QString marca = u8(" ") + u8(m_caso.da(Marche)) + u8(m_caso.da(MarcheFinali));
        // The brand goes in only if the whole description still fits in 40 characters, so it is
        // never cut in half.
        if (d.size() + marca.size() <= 40)
            d += marca;
    }
    // The cut guards descriptions that are long before the brand; trimmed drops a blank that the
    // cut may leave.
    a.descrizione = d.left(40).trimmed();
}

// Creates the articles in memory with their prices, shuffles their popularity, and sets the
// opening stock. Nothing is written here, because the years still change the stock figures.
void Generatore::creaArticoli()
{
    const qint64 n = quanti(100000);
    int pesi[std::size(Categorie)];
    for (std::size_t i = 0; i < std::size(Categorie); ++i)
        pesi[i] = Categorie[i].peso;
    std::vector<int> serie(std::size(Categorie), 0);
    // The list-10 price is 65% of list 1. Every factor is at most 100, so no list is dearer than
    // list 1.
    static const int fattori[10] = {100, 95, 90, 85, 80, 78, 75, 72, 70, 65}; // percent of list 1
    m_articoli.resize(std::size_t(n));
    for (auto &a : m_articoli) {
        const int cat = m_caso.pesato(pesi);
        const Categoria &c = Categorie[cat];
        // Codes look like "VIT-00001" and count within each category. 10% of them add "/A" to
        // "/I", which leaves them distinct.
        a.codice = QStringLiteral("%1-%2").arg(u8(c.prefisso)).arg(++serie[std::size_t(cat)], 5, 10, QLatin1Char('0'));
        if (m_caso.prob(0.1))
            a.codice += u8("/") + QChar(u'A' + m_caso.tra(0, 8));
        int prezzoMin = 0, prezzoMax = 0;
        descriviArticolo(a, cat, prezzoMin, prezzoMax);
        if (m_caso.prob(0.7))
            a.codiceFornitore = QStringLiteral("%1%2").arg(QChar(u'A' + m_caso.tra(0, 25)), QChar(u'A' + m_caso.tra(0, 25)))
                                + QString::number(m_caso.tra(1000, 999999));
        if (m_caso.prob(0.7)) {
            // "80" plus ten random digits, then a check digit. Digits at odd positions count three
            // times; a weighted sum of 57 gives check digit 3.
            QString ean = u8("80");
            for (int i = 0; i < 10; ++i)
                ean += QChar(u'0' + m_caso.tra(0, 9));
            int somma = 0;
            for (int i = 0; i < 12; ++i)
                somma += (ean[i].unicode() - u'0') * (i % 2 ? 3 : 1);
            a.barre = ean + QChar(u'0' + (10 - somma % 10) % 10);
        }
        if (m_caso.prob(0.3)) {
            const char *seconde[] = {"Confezione da 10 pezzi", "Confezione da 50 pezzi", "Prodotto in Italia",
                                     "Qualità professionale", "Conforme alle norme CE", "Colore a richiesta",
                                     "Linea risparmio"};
            a.descrizione1 = u8(m_caso.da(seconde));
        }
        if (m_caso.prob(0.05)) {
            const char *note[] = {"Articolo in esaurimento", "Ordinare a multipli di 10",
                                  "Fuori produzione: proporre l'articolo sostitutivo",
                                  "Verificare la disponibilità col fornitore prima di confermare"};
            a.note = u8(m_caso.da(note));
        }
        if (m_caso.prob(0.02))
            a.immagine = u8("/home/ufficio/immagini/articoli/") + a.codice.left(9) + u8(".jpg");
        // 30% of articles get a minimum of 5, 10, 20 or 50 units, stored in hundredths.
        // scaricaMagazzino uses it as a reorder floor.
        if (m_caso.prob(0.3))
            a.minima = 100 * qint64(m_caso.da({5, 10, 20, 50}));
        int pesiIva[5];
        std::copy(std::begin(c.iva), std::end(c.iva), pesiIva);
        const int iva = m_caso.pesato(pesiIva);
        // The cap keeps the index valid when the file has fewer VAT codes than the five weights
        // expect.
        a.iva = std::min(iva, int(m_codiciIva.size()) - 1);
        // Squaring u pushes prices toward the low end: a range of 8 to 60 with u = 0.5 gives 8 +
        // 52 × 0.25 = 21 cents.
        const qint64 prezzo = std::max<qint64>(1, qint64(prezzoMin + (prezzoMax - prezzoMin) * std::pow(m_caso.u(), 2.0)));
        for (int l = 0; l < 10; ++l)
            a.prezzi[l] = std::max(Valuta::daCentesimi(1),
                                   Valuta::daCentesimi(prezzo).percentuale(Percentuale::intera(fattori[l])).arrotondataAlCentesimo());
    }
    m_popolarita.resize(m_articoli.size());
    for (std::size_t i = 0; i < m_popolarita.size(); ++i)
        m_popolarita[i] = i;
    // A Fisher–Yates shuffle driven by the seeded engine, so popularity is the same for every run
    // with the same seed.
    for (std::size_t i = m_popolarita.size(); i > 1; --i)
        std::swap(m_popolarita[i - 1], m_popolarita[m_caso.indice(i)]);

    // Opening stock, typed on the article cards before the first year: about twice what the article
    // is expected to sell over the five years, so that only a few articles end below zero.
    const double righeAttese = double(NumeroAnni)
                               * (double(quanti(10000)) * 0.75 * 8 + double(quanti(5000)) * 6 + double(quanti(600)) * 5);
    for (std::size_t rango = 0; rango < m_popolarita.size(); ++rango) {
        Articolo &a = m_articoli[m_popolarita[rango]];
        const double nn = double(m_articoli.size());
        // Lines pick rank n × u^2, so the share of lines that go to rank r is sqrt((r+1)/n) −
        // sqrt(r/n). At scale 1, righeAttese is 5 × (60000 + 30000 + 3000) = 465000. Rank 0 of
        // 100000 gets about 0.00316 of that, 1470 lines, and at 7 pieces a line between 10290 and
        // 20580 pieces. The last rank gets about 2 lines.
        const double quota = std::sqrt((double(rango) + 1) / nn) - std::sqrt(double(rango) / nn);
        const double perRiga = a.unita == u8("Mt") || a.unita == u8("Kg") ? 25.0 : 7.0; // mean units per line
        const qint64 quantitaAttesa = qint64(righeAttese * quota * perRiga * (1.0 + m_caso.u()));
        // Stored in hundredths, like every quantity here.
        a.scorta = (quantitaAttesa + m_caso.tra(5, 50)) * 100;
        // A day from 1 to 28, which is valid in every month.
        a.primoCarico = QDate(PrimoAnno - 1, m_caso.tra(1, 12), m_caso.tra(1, 28));
        a.ultimoCarico = a.primoCarico;
        a.carico = a.giacenza = a.scorta;
        // The opening cost is 45 to 65% of the list-1 price. caricaMagazzino then moves it to the
        // average of everything loaded.
        a.costoUltimo = a.costoMedio = a.prezzi[0].percentuale(Percentuale::intera(m_caso.tra(45, 65))).arrotondataAlCentesimo();
        a.caricoValore = a.costoMedio.perQuantitaAlCentesimo(quantita(a.carico));
    }
}

// Writes every article after all five years, so the stock figures include every sale and load. The
// IDs are the vector index plus 1, as rigaArticolo assumed.
void Generatore::scriviArticoli()
{
    Inseritore ins(m_db, QStringLiteral("Articoli"),
                   colonne("IDArticolo,CodiceMagazzino,CodiceFornitore,CodiceBarreFornitore,DescrizionePrincipale,"
                           "DescrizioneSecondaria1,DescrizioneSecondaria2,UnitaMisura,IDCodiceIva,QuantitaMinima,"
                           "DataPrimoCarico,DataUltimoCarico,DataUltimoScarico,CostoMedio,CostoUltimo,Carico,"
                           "Scarico,Giacenza,CaricoValore,ScaricoValore,Immagine"));
    Inseritore prezzi(m_db, QStringLiteral("ListiniPrezzi"), colonne("IDArticolo,IDListino,Prezzo"));
    // An article never sold has no last-unload date; the column then receives "0000-00-00" instead
    // of NULL.
    auto data = [](const QDate &d) { return d.isValid() ? d.toString(Qt::ISODate) : u8("0000-00-00"); };
    qint64 id = 0;
    for (const Articolo &a : m_articoli) {
        ++id;
        ins({id, a.codice, a.codiceFornitore, a.barre, a.descrizione, a.descrizione1, a.note, a.unita,
             qint64(m_codiciIva[std::size_t(a.iva)].id), reale(a.minima), data(a.primoCarico), data(a.ultimoCarico),
             data(a.ultimoScarico), a.costoMedio, a.costoUltimo, reale(a.carico), reale(a.scarico), reale(a.giacenza),
             a.caricoValore, a.scaricoValore, a.immagine});
        // Ten price rows per article, lists 1 to 10. The verification counts exactly ten.
        for (int l = 0; l < 10; ++l)
            prezzi({id, l + 1, a.prezzi[l]});
    }
    conta("Articoli", id);
    conta("ListiniPrezzi", id * 10);
}

// ------------------------------------------------------------------------------------------------
// Documents.

Riga Generatore::rigaArticolo(std::size_t indice, const Cliente &cliente, int anno)
{
    const Articolo &a = m_articoli[indice];
    Riga r;
    r.articolo = indice;
    // 1% of lines carry -1 as the article ID. They keep r.articolo, so the stock still moves.
    r.idArticolo = m_caso.prob(0.01) ? -1 : qint64(indice) + 1; // a code typed without a lookup
    r.codice = a.codice;
    r.descrizione = a.descrizione;
    // The unit column takes two characters.
    r.unita = a.unita.left(2);
    r.listino = cliente.listino;
    // Lists are today's prices; earlier years sold a little cheaper.
    const double indietro = std::pow(1.025, double(PrimoAnno + NumeroAnni - 1 - anno));
    r.prezzo = Valuta::daCentesimi(
        std::max<qint64>(1, std::llround(double(a.prezzi[cliente.listino - 1].decimillesimi()) / 100.0 / indietro)));
    std::copy(std::begin(cliente.sconti), std::end(cliente.sconti), r.sconti);
    // Metres and kilograms sell in steps of 0.25, from 0.25 to 50.
    if (a.unita == u8("Mt") || a.unita == u8("Kg"))
        r.quantita = qint64(m_caso.tra(1, 200)) * 25;
    else
        r.quantita = (1 + qint64(20.0 * std::pow(m_caso.u(), 3.0))) * (m_caso.prob(0.02) ? 1000 : 100);
    r.totale = CalcoloRiga::Documento(r.prezzo, quantita(r.quantita), scontiInCascata(r.sconti)).totale;
    // Exempt customers get the last VAT code read for every line, whatever the article's own code.
    const CodiceIva &iva = cliente.esente ? m_codiciIva.back() : m_codiciIva[std::size_t(a.iva)];
    r.codiceIva = iva.codice;
    r.idCodiceIva = iva.id;
    return r;
}

// A descriptive line has ID -5, no quantity, price or total, and blank unit and VAT code.
Riga Generatore::rigaDescrittiva(const QString &codice, const QString &descrizione)
{
    Riga r;
    r.idArticolo = -5;
    r.codice = codice;
    r.descrizione = descrizione;
    r.unita = u8(" ");
    r.codiceIva = u8(" ");
    return r;
}

// Fills the lines, transport fields and notes, then the totals. d.cliente must already be set,
// because the customer decides the list, the discounts, the destinations and the notes.
void Generatore::riempiDocumento(Documento &d, int righe, int anno, double probabilitaDescrittiva)
{
    const Cliente &c = m_clienti[d.cliente];
    d.modalita = c.modalita;
    // A destination is set on 30% of documents, and only for customers that have some.
    if (!c.destinazioni.empty() && m_caso.prob(0.3))
        d.destinazione = c.destinazioni[m_caso.indice(c.destinazioni.size())];
    d.trasporto = true;
    const int spedizione = m_caso.pesato({50, 30, 20});
    d.spedizione = u8(spedizione == 0 ? "Mittente" : spedizione == 1 ? "Vettore" : "Destinatario");
    // Only shipments by carrier name one.
    if (spedizione == 1)
        d.vettore = u8(m_caso.da(Vettori)).left(55);
    const int porto = m_caso.pesato({60, 25, 15});
    d.porto = porto == 0 ? u8("Franco") : porto == 1 ? u8("Assegnato") : QString();
    if (m_caso.prob(0.4))
        d.peso = QString::number(m_caso.tra(1, 900)) + u8(" Kg");
    const char *aspetti[] = {"A vista", "Buste", "Scatole", "Pedane"};
    d.aspetto = u8(m_caso.da(aspetti));
    d.colli = m_caso.tra(1, 20);
    if (c.noteSuDocumenti)
        d.note = c.note;
    // The description and the declaration go on two lines, separated by CRLF.
    if (c.esente)
        d.noteEsenzione = c.descrizioneEsenzione + u8("\r\n") + c.estremiEsenzione;
    // At most one descriptive line, at a random position, with the given chance. It takes the
    // place of an article line, so the document still has righe lines.
    const int descrittiva = m_caso.prob(probabilitaDescrittiva) ? m_caso.tra(0, righe - 1) : -1;
    for (int i = 0; i < righe; ++i) {
        if (i == descrittiva) {
            if (d.tabella == Tabella::Bolle) {
                const int k = m_caso.tra(0, 2);
                // Only delivery notes get the coded ones. completaDifferita later drops "***D" and
                // recodes "***F" as "***" in the invoice.
                d.righe.push_back(k == 0   ? rigaDescrittiva(u8("***"), u8("Consegna al piano terra"))
                                  : k == 1 ? rigaDescrittiva(u8("***D"), u8("Merce viaggia a rischio e pericolo del committente"))
                                           : rigaDescrittiva(u8("***F"), QStringLiteral("Vs. ordine n. %1").arg(m_caso.tra(1, 999))));
            } else {
                d.righe.push_back(rigaDescrittiva(u8("***"), d.tabella == Tabella::Proforma
                                                                 ? u8("Offerta valida 30 giorni")
                                                                 : u8("Trasporto compreso nel prezzo")));
            }
            continue;
        }
        // Exponent 2: half of all lines go to the first quarter of the popularity ranking.
        const std::size_t articolo = m_popolarita[m_caso.inclinato(m_popolarita.size(), 2.0)];
        d.righe.push_back(rigaArticolo(articolo, c, anno));
    }
    // This must come after all lines are in, because the calculator reads the whole list at once.
    calcolaTotali(d, *m_calcoli);
}

// A deferred invoice made from its delivery notes, as the emission builds it.
void Generatore::completaDifferita(Documento &f, std::vector<Documento> &docs)
{
    // f.bolle is already sorted by date, so the invoice lists the notes in that order.
    for (const std::size_t b : f.bolle) {
        Documento &bolla = docs[b];
        // The invoice's index in docs comes from its address. This holds because f is an element
        // of docs and nothing is added to docs while this runs. scriviDocumento then writes the
        // note as invoiced with this invoice's number and date.
        bolla.fattura = std::size_t(&f - docs.data());
        f.imponibile += bolla.imponibile;
        f.numeroDettagli += bolla.numeroDettagli;
        // Mode and notes come from the last note in the list.
        f.modalita = bolla.modalita;
        f.noteEsenzione = bolla.noteEsenzione;
        f.note = bolla.note;
        for (const Slot &s : bolla.slot) {
            if (s.codice.isEmpty())
                continue;
            // Finds the slot that already holds this code, or else the first empty one.
            int k = 0;
            while (k < 5 && !f.slot[k].codice.isEmpty() && f.slot[k].codice != s.codice)
                ++k;
            // A deferred invoice holds five VAT groups at most. Notes whose codes together exceed
            // five stop the whole run with std::logic_error.
            if (k == 5)
                throw std::logic_error("more than five VAT codes in one deferred invoice");
            if (f.slot[k].codice.isEmpty()) {
                f.slot[k].codice = s.codice;
                f.slot[k].descrizione = s.descrizione;
                f.slot[k].aliquota = s.aliquota;
            }
            // Only taxable amounts are merged here. The tax is computed once per slot after all
            // notes are in.
            f.slot[k].imponibile += s.imponibile;
        }
        // Every note opens with a descriptive heading line that gives its number and date.
        Riga titolo = rigaDescrittiva(u8(" "), QStringLiteral("Riferimento D.D.T. n.%1 del %2")
                                                    .arg(bolla.numero)
                                                    .arg(bolla.data.toString(u8("dd/MM/yyyy"))));
        // The heading's VAT code stays empty, where rigaDescrittiva would have put a blank.
        titolo.codiceIva = QString();
        f.righe.push_back(titolo);
        for (const Riga &r : bolla.righe) {
            // "***D" lines from the notes are left out of the invoice.
            if (r.idArticolo == -5 && r.codice == u8("***D"))
                continue;
            Riga copia = r;
            if (r.codice == u8("***F"))
                copia.codice = u8("***");
            f.righe.push_back(copia);
        }
    }
    // Each group's tax on its merged taxable amount, rounded once, as the emission and the
    // invoice's own recalculation compute it.
    f.iva = Valuta();
    // Two notes with 10.03 at 22% give a group of 20.06, and its tax is computed once from 4.4132,
    // not from each note's 2.2066.
    for (Slot &s : f.slot) {
        s.imposta = documenti::ImpostaGruppoIva(s.imponibile, s.aliquota);
        f.iva += s.imposta;
    }
    f.totale = f.imponibile + f.iva;
}

// Replays a sale on the stock figures of each article line. It must run in document-date order,
// because the reorder test depends on giacenza at that moment.
void Generatore::scaricaMagazzino(const Documento &d)
{
    for (const Riga &r : d.righe) {
        if (r.descrittiva() || r.articolo == Nessuno)
            continue;
        Articolo &a = m_articoli[r.articolo];
        // The last cost takes the sale price.
        a.costoUltimo = r.prezzo;
        // A sale also lowers carico, so caricaMagazzino can find carico at zero or below and must
        // guard the average.
        a.carico -= r.quantita;
        a.giacenza -= r.quantita;
        a.scarico += r.quantita;
        a.scaricoValore += r.totale;
        a.ultimoScarico = d.data;
        // The threshold is the larger of the minimum and a fifth of the opening stock: with scorta
        // 10000 hundredths and no minimum, the article is queued once giacenza drops below 2000.
        if (!a.inRiordino && a.giacenza < std::max(a.minima, a.scorta / 5)) {
            a.inRiordino = true;
            m_riordino.push_back(r.articolo);
        }
    }
}

// A load from a supplier: restocks the articles that ran low first, as a buyer would.
void Generatore::caricaMagazzino(Documento &m, int anno)
{
    int sconti[3] = {0, 0, 0};
    // Discounts are drawn once per load, so every line of it gets the same ones.
    if (m_caso.prob(0.4)) {
        sconti[0] = 5 * m_caso.tra(1, 4);
        if (m_caso.prob(0.3))
            sconti[1] = 5 * m_caso.tra(1, 2);
    }
    const double indietro = std::pow(1.025, double(PrimoAnno + NumeroAnni - 1 - anno));
    for (int i = 0; i < m.righeCarico; ++i) {
        std::size_t indice;
        // Queued articles come first, oldest first; after them, articles are picked by popularity.
        if (!m_riordino.empty()) {
            indice = m_riordino.front();
            m_riordino.pop_front();
        } else {
            indice = m_popolarita[m_caso.inclinato(m_popolarita.size(), 2.0)];
        }
        Articolo &a = m_articoli[indice];
        // Cleared for every article loaded, so one that runs low again can be queued once more.
        a.inRiordino = false;
        Riga r;
        r.articolo = indice;
        r.idArticolo = m_caso.prob(0.02) ? -1 : qint64(indice) + 1;
        r.codice = a.codice;
        r.descrizione = a.descrizione;
        // Restocks up to the opening stock in whole units, and at least 10: scorta 10000 and
        // giacenza 1550 give 8450, cut to 8400. Stock above scorta gives a negative difference, so
        // the floor of 1000 applies.
        r.quantita = std::max<qint64>(1000, (a.scorta - a.giacenza) / 100 * 100);
        if (a.carico + r.quantita == 0)
            r.quantita += 100; // the average cost divides by the loaded quantity
        std::copy(std::begin(sconti), std::end(sconti), r.sconti);
        // The list-1 price is discounted back to this year as in rigaArticolo, and the cost is 45
        // to 65% of it, at least 1 cent.
        const Valuta listino = Valuta::daCentesimi(std::llround(double(a.prezzi[0].decimillesimi()) / 100.0 / indietro));
        const Valuta costo =
            std::max(Valuta::daCentesimi(1), listino.percentuale(Percentuale::intera(m_caso.tra(45, 65))).arrotondataAlCentesimo());
        const auto calcolo = CalcoloRiga::Carico(costo, quantita(r.quantita), scontiInCascata(r.sconti));
        r.prezzo = calcolo.prezzoScontato;
        r.totale = calcolo.totale;
        m.righe.push_back(r);
        a.ultimoCarico = m.dataOperazione;
        a.costoUltimo = r.prezzo;
        a.carico += r.quantita;
        a.giacenza += r.quantita;
        a.caricoValore += r.totale;
        // The average cost is the whole loaded value over the net carico, after this line.
        a.costoMedio = a.caricoValore.divisaPer(quantita(a.carico));
    }
    // Every line of a load counts, because loads have no descriptive lines.
    m.numeroDettagli = int(m.righe.size());
}

// Returns an ISO date, or an empty string when the mode has no day count for this instalment (rata
// counts from 1).
QString Generatore::dataScadenza(const Modalita &m, const QDate &data, int rata) const
{
    const auto &giorni = m.giorni[std::size_t(rata - 1)];
    if (!giorni)
        return QString();
    QDate base = data;
    // Without "DF" the base is the last day of the document's month: for 2023-03-15 that is
    // 2023-04-15 minus 15 days, 2023-03-31, and for 2023-01-31 it is 2023-02-28 minus 28 days,
    // 2023-01-31. Thirty more days then give 2023-04-30 and 2023-03-02.
    if (!m.base || *m.base != u8("DF")) {
        const QDate meseDopo = data.addMonths(1);
        base = meseDopo.addDays(-meseDopo.day());
    }
    return base.addDays(*giorni).toString(Qt::ISODate);
}

// The schedule of an invoice: equal instalments of the total, in avere on register 1, dare elsewhere.
void Generatore::scriviScadenze(const Documento &d)
{
    // Counts the day columns that are set and not zero, with at least one instalment. Each
    // instalment is the total divided equally and rounded to the cent, so their sum can miss the
    // total by the rounding; the verification allows for it.
    const Modalita &m = m_modalita[std::size_t(d.modalita)];
    int rate = 0;
    for (const auto &g : m.giorni)
        if (g && *g != 0)
            ++rate;
    rate = std::max(rate, 1);
    const Valuta rata = d.totale.divisaPer(Quantita::intera(rate)).arrotondataAlCentesimo();
    for (int r = 1; r <= rate; ++r) {
        const QString scadenza = dataScadenza(m, d.data, r);
        // An instalment whose day count is unset is not written.
        if (scadenza.isEmpty())
            continue;
        const QDate quando = QDate::fromString(scadenza, Qt::ISODate);
        // Instalments due at least 30 days before Oggi are paid 97% of the time, those due up to
        // Oggi 60%, and later ones 3%.
        const double pagata = quando <= Oggi.addDays(-30) ? 0.97 : quando <= Oggi ? 0.6 : 0.03;
        std::optional<QDate> pagamento;
        if (m_caso.prob(pagata))
            pagamento = std::min(Oggi, quando.addDays(m_caso.tra(-3, 20)));
        (*m_scadenze)({d.id, d.registro, pagamento.has_value(), scadenza,
                       d.registro == 1 ? db::Parametro(rata) : db::Parametro(std::nullopt),
                       d.registro == 1 ? db::Parametro(std::nullopt) : db::Parametro(rata),
                       pagamento ? db::Parametro(*pagamento) : db::Parametro(std::nullopt)});
        // One instalment row counted per write.
        conta("Scadenzario");
    }
}

// Writes a document, its lines and, for invoices, its note references and instalments. Numbers,
// IDs and a deferred invoice's merged totals must all be set first, because a note reads its
// invoice's number and date from docs.
void Generatore::scriviDocumento(const Documento &d, const std::vector<Documento> &docs, int anno)
{
    if (d.tabella == Tabella::Movimenti) {
        (*m_movimenti)({d.id, d.numero, anno, d.data, d.dataOperazione, m_clienti[d.cliente].id, d.numeroDettagli});
        for (const Riga &r : d.righe)
            (*m_righeMovimenti)({d.id, r.idArticolo, r.codice, r.descrizione, reale(r.quantita), r.prezzo, r.sconti[0],
                                 r.sconti[1], r.sconti[2], r.totale, u8("S")});
        conta("MovimentiMagazzino");
        conta("MovimentiMagazzino_Dettagli", qint64(d.righe.size()));
        return;
    }
    const bool finestra = d.origine == Origine::Finestra;
    const Modalita &mod = m_modalita[std::size_t(d.modalita)];
    // Deferred invoices and invoices made from pro-formas leave the transport columns NULL;
    // documents from the window fill them.
    auto trasporto = [&](const QString &s) { return finestra ? db::Parametro(s) : db::Parametro(std::nullopt); };
    // The first 17 values, in the order of "ID," plus ColonneTestata. The discount column always
    // gets 0.
    std::vector<db::Parametro> v = {d.id, d.numero, anno, d.data, m_clienti[d.cliente].id, d.registro, d.destinazione,
                                    mod.descrizione, qint64(mod.id), trasporto(d.spedizione), trasporto(d.porto),
                                    trasporto(d.vettore), trasporto(d.peso), trasporto(d.aspetto), d.colli, 0.0,
                                    d.totale};
    // Five values per slot, in the column order of each group. Unused slots write empty text, zero
    // and zero.
    for (const Slot &s : d.slot) {
        v.emplace_back(s.codice);
        v.emplace_back(s.descrizione);
        v.emplace_back(s.aliquota);
        v.emplace_back(s.imponibile);
        v.emplace_back(s.imposta);
    }
    v.emplace_back(d.iva);
    v.emplace_back(d.imponibile);
    v.emplace_back(d.note);
    v.emplace_back(d.noteEsenzione);
    v.emplace_back(d.numeroDettagli);

    Inseritore *righe = nullptr;
    switch (d.tabella) {
    case Tabella::Fatture:
        // The invoice's own columns: type, "S" for deferred, "N" for made from a pro-forma, NULL
        // from the window, and no transport reason.
        v.emplace_back(d.tipo);
        v.emplace_back(d.origine == Origine::Differita ? Testo(u8("S"))
                       : d.origine == Origine::DaProforma ? Testo(u8("N"))
                                                          : Testo());
        v.emplace_back(std::nullopt);
        (*m_fatture)(v);
        righe = &*m_righeFatture;
        conta("Fatture");
        break;
    case Tabella::Bolle: {
        // A note is invoiced when completaDifferita linked it; it then carries that invoice's
        // number and date.
        const bool fatturata = d.fattura != Nessuno;
        v.emplace_back(fatturata ? u8("S") : u8("N"));
        v.emplace_back(d.causaleLettera);
        v.emplace_back(d.causale);
        v.emplace_back(fatturata ? docs[d.fattura].numero : 0);
        v.emplace_back(fatturata ? db::Parametro(docs[d.fattura].data) : db::Parametro(std::nullopt));
        (*m_bolle)(v);
        righe = &*m_righeBolle;
        conta("Bolle");
        break;
    }
    // Pro-formas: a fixed transport reason and no note reference.
    default:
        v.emplace_back(u8("VENDITA"));
        v.emplace_back(std::nullopt);
        (*m_proforma)(v);
        righe = &*m_righeProforma;
        conta("Proforma");
        break;
    }
    // Every table's lines take the same 15 values, with the document's ID first.
    for (const Riga &r : d.righe)
        (*righe)({d.id, r.idArticolo, r.codice, r.descrizione, r.unita, r.listino, reale(r.quantita), r.prezzo,
                  r.sconti[0], r.sconti[1], r.sconti[2], r.totale, r.codiceIva,
                  r.idCodiceIva, r.aliquota});
    conta(d.tabella == Tabella::Fatture ? "Fatture_Dettagli"
          : d.tabella == Tabella::Bolle ? "Bolle_Dettagli"
                                        : "Proforma_Dettagli",
          qint64(d.righe.size()));
    if (d.tabella == Tabella::Fatture) {
        // Only deferred invoices have notes listed.
        for (const std::size_t b : d.bolle) {
            (*m_riferimenti)({d.id, docs[b].data, docs[b].id, docs[b].numero});
            conta("Fatture_RiferimentoBolle");
        }
        scriviScadenze(d);
    }
}

// Builds one year in memory, numbers it by date, merges the deferred invoices, then replays stock
// and writes. Every reference into docs is an index, because docs grows while it is filled.
void Generatore::creaAnno(int anno)
{
    std::vector<Documento> docs;
    // The reference returned is valid only until the next call, since push_back may move docs;
    // every caller uses it before creating another document.
    auto nuovo = [&](Tabella t, const QDate &data, std::size_t cliente, int registro) -> Documento & {
        Documento d;
        d.tabella = t;
        d.data = data;
        d.cliente = cliente;
        d.registro = registro;
        d.progressivo = ++m_progressivo;
        docs.push_back(std::move(d));
        return docs.back();
    };
    // Exponent 1.7 makes some customers frequent buyers.
    auto clienteQualsiasi = [&] { return m_clientiC[m_caso.inclinato(m_clientiC.size(), 1.7)]; };
    auto registro = [&](double secondo) { return m_caso.prob(secondo) ? 2 : 1; };

    // Pro-formas: five lines each, 10% on register 2.
    const qint64 proforme = quanti(600);
    for (qint64 i = 0; i < proforme; ++i)
        riempiDocumento(nuovo(Tabella::Proforma, giornoLavorativo(m_caso, anno), clienteQualsiasi(), registro(0.1)), 5,
                        anno, 0.1);
    // Pro-formas occupy docs[0] to fineProforme − 1, which the loop that makes invoices from them
    // relies on.
    const std::size_t fineProforme = docs.size();

    // Notes go only to the pool from creaClienti.
    const qint64 bolle = quanti(5000);
    std::map<std::tuple<std::size_t, int, int>, std::vector<std::size_t>> daFatturare;
    for (qint64 i = 0; i < bolle; ++i) {
        Documento &b = nuovo(Tabella::Bolle, giornoLavorativo(m_caso, anno),
                             m_clientiBolle[m_caso.indice(m_clientiBolle.size())], registro(0.1));
        // Weights 85, 4, 4, 4 and 3 for sale, return, sample, viewing and one of the other
        // reasons.
        const int causale = m_caso.pesato({85, 4, 4, 4, 3});
        const char *lettere[] = {"V", "R", "C", "W", "A"};
        const char *testi[] = {"VENDITA", "RESO", "CAMPIONE", "VISIONE"};
        const char *altri[] = {"RIPARAZIONE", "COMODATO D'USO", "CONTO LAVORAZIONE", "SOSTITUZIONE GARANZIA"};
        b.causaleLettera = u8(lettere[causale]);
        b.causale = causale < 4 ? u8(testi[causale]) : u8(m_caso.da(altri));
        riempiDocumento(b, 6, anno, 0.1);
        // Returns and samples are never invoiced; the last December is still open.
        const bool fatturabile = causale != 1 && causale != 2;
        // The last December of the last year stays open, so those notes are never invoiced.
        const bool aperta = anno == PrimoAnno + NumeroAnni - 1 && b.data.month() == 12;
        if (fatturabile && !aperta && m_caso.prob(0.95))
            daFatturare[{b.cliente, b.registro, b.data.month()}].push_back(docs.size() - 1);
    }

    // One deferred invoice per customer, register and month, dated at the month's end.
    std::vector<std::size_t> differite;
    for (auto &[chiave, elenco] : daFatturare) {
        // Ties on the same date fall back to creation order, so the order stays fixed.
        std::sort(elenco.begin(), elenco.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(docs[a].data, docs[a].progressivo) < std::tie(docs[b].data, docs[b].progressivo);
        });
        const int mese = std::get<2>(chiave);
        // Dated the last day of the note's month: QDate(anno, 2, 1).daysInMonth() gives 28 or 29.
        Documento &f = nuovo(Tabella::Fatture, QDate(anno, mese, QDate(anno, mese, 1).daysInMonth()),
                             std::get<0>(chiave), std::get<1>(chiave));
        f.tipo = 1;
        f.origine = Origine::Differita;
        f.bolle = elenco;
        differite.push_back(docs.size() - 1);
    }

    // Some pro-formas become invoices a few days later.
    const qint64 fatture = quanti(10000);
    qint64 daProforma = 0;
    // Each pro-forma becomes an invoice with a 25% chance, until deferred invoices plus these
    // reach the year's target.
    for (std::size_t p = 0; p < fineProforme && qint64(differite.size()) + daProforma < fatture; ++p) {
        if (!m_caso.prob(0.25))
            continue;
        const QDate data = docs[p].data.addDays(m_caso.tra(1, 20));
        // An invoice date pushed into the next year drops that pro-forma.
        if (data.year() != anno)
            continue;
        Documento &f = nuovo(Tabella::Fatture, data, docs[p].cliente, docs[p].registro);
        // Taken after nuovo, because nuovo's push_back may have moved docs.
        const Documento &pf = docs[p];
        f.tipo = 2;
        f.origine = Origine::DaProforma;
        f.modalita = pf.modalita;
        // Lines, slots and totals are copied as they are, so the invoice matches the pro-forma
        // without new calculation.
        f.righe = pf.righe;
        std::copy(std::begin(pf.slot), std::end(pf.slot), f.slot);
        f.imponibile = pf.imponibile;
        f.iva = pf.iva;
        f.totale = pf.totale;
        f.numeroDettagli = pf.numeroDettagli;
        f.note = pf.note;
        f.noteEsenzione = pf.noteEsenzione;
        ++daProforma;
    }

    // Immediate invoices fill the rest of the target, and none at all when deferred and pro-forma
    // invoices already reach it.
    const qint64 immediate = std::max<qint64>(0, fatture - qint64(differite.size()) - daProforma);
    for (qint64 i = 0; i < immediate; ++i) {
        Documento &f = nuovo(Tabella::Fatture, giornoLavorativo(m_caso, anno), clienteQualsiasi(), registro(0.15));
        const int tipo = m_caso.pesato({96, 3, 1});
        // Weights 96, 3 and 1 give types 2, 4 and 5.
        f.tipo = tipo == 0 ? 2 : tipo == 1 ? 4 : 5;
        riempiDocumento(f, 8, anno, 0.05);
    }

    const qint64 carichi = quanti(300);
    for (qint64 i = 0; i < carichi; ++i) {
        // Loads use register 0, so they are numbered per year alone. The document date is set just
        // below from the operation date.
        Documento &m = nuovo(Tabella::Movimenti, QDate(), m_fornitori[m_caso.indice(m_fornitori.size())], 0);
        m.dataOperazione = giornoLavorativo(m_caso, anno);
        // The document date falls 0 to 5 days before the operation date, but never before 1
        // January.
        m.data = std::max(QDate(anno, 1, 1), m.dataOperazione.addDays(-m_caso.tra(0, 5)));
        m.righeCarico = m_caso.tra(1, 12);
    }

    // Chronological order: numbers follow dates without gaps, and the stock figures are replayed in the
    // order the documents were registered. On one day notes come before the invoices made from them.
    std::vector<std::size_t> ordine(docs.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    auto quando = [&](std::size_t i) { return docs[i].tabella == Tabella::Movimenti ? docs[i].dataOperazione : docs[i].data; };
    // The order is date, then table, then creation order. A deferred invoice on a month's last day
    // therefore comes after the notes of that day. Loads sort by operation date, which is their
    // stock date.
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
        return std::make_tuple(quando(a), int(docs[a].tabella), docs[a].progressivo)
               < std::make_tuple(quando(b), int(docs[b].tabella), docs[b].progressivo);
    });
    // A counter for each table and register, starting again every year, so numbering runs from 1
    // without gaps.
    std::map<std::pair<int, int>, int> numeri;
    for (const std::size_t i : ordine) {
        Documento &d = docs[i];
        d.numero = ++numeri[{int(d.tabella), d.registro}];
        d.id = d.tabella == Tabella::Fatture ? ++m_idFattura
             : d.tabella == Tabella::Bolle  ? ++m_idBolla
             : d.tabella == Tabella::Proforma ? ++m_idProforma
                                              : ++m_idMovimento;
    }
    // Runs after numbering, because the invoice's heading lines quote the notes' numbers.
    for (const std::size_t i : differite)
        completaDifferita(docs[i], docs);

    for (const std::size_t i : ordine) {
        Documento &d = docs[i];
        // Pro-formas, delivery notes and immediate invoices all have Finestra origin and unload
        // stock. Deferred invoices and invoices from pro-formas do not.
        if (d.tabella == Tabella::Movimenti)
            caricaMagazzino(d, anno);
        else if (d.origine == Origine::Finestra)
            scaricaMagazzino(d);
        scriviDocumento(d, docs, anno);
    }
}

// Reads the starter rows, then writes every table in one transaction, in order: municipalities,
// customers, articles in memory, archive years, the five years of documents, and the articles with
// their final stock. It returns the row counts.
Conteggi Generatore::esegui()
{
    leggiTabelle();
    m_db.eseguiScript(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; "
                                     "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -1000000;"));
    db::Transazione transazione(m_db);
    creaComuni();
    creaClienti();
    creaArticoli();

    // One archive row per working year.
    Inseritore archivi(m_db, QStringLiteral("Archivi"), colonne("AnnoArchivio"));
    for (int anno = PrimoAnno; anno < PrimoAnno + NumeroAnni; ++anno)
        archivi({anno});
    conta("Archivi", NumeroAnni);

    // Invoices and pro-formas both key on IDFattura.
    const QString testata = u8("IDFattura,") + u8(ColonneTestata);
    m_fatture.emplace(m_db, QStringLiteral("Fatture"), colonne((testata + u8(",TipoDocumento,RiferimentoBolla,CausaleTrasporto"))));
    m_proforma.emplace(m_db, QStringLiteral("Proforma"), colonne((testata + u8(",CausaleTrasporto,RiferimentoBolla"))));
    m_bolle.emplace(m_db, QStringLiteral("Bolle"),
                    colonne((u8("IDBolla,") + u8(ColonneTestata)
                             + u8(",EmessaFattura,Tipo,CausaleTrasporto,NumeroFattura,DataFattura"))));
    m_righeFatture.emplace(m_db, QStringLiteral("Fatture_Dettagli"), colonne((u8("IDFattura,") + u8(ColonneRiga))));
    m_righeProforma.emplace(m_db, QStringLiteral("Proforma_Dettagli"), colonne((u8("IDFattura,") + u8(ColonneRiga))));
    m_righeBolle.emplace(m_db, QStringLiteral("Bolle_Dettagli"), colonne((u8("IDBolla,") + u8(ColonneRiga))));
    m_scadenze.emplace(m_db, QStringLiteral("Scadenzario"),
                       colonne("IDDocumento,IDRegistro,Saldato,Scadenza,avere,dare,Data_Pagamento"));
    m_riferimenti.emplace(m_db, QStringLiteral("Fatture_RiferimentoBolle"), colonne("IDFattura,DataBolla,IDBolla,NumeroBolla"));
    m_movimenti.emplace(m_db, QStringLiteral("MovimentiMagazzino"),
                        colonne("IDMovimenti,NumeroDocumento,AnnoDocumento,DataDocumento,DataOperazione,IDFornitore,"
                                "NumeroDettagli"));
    m_righeMovimenti.emplace(m_db, QStringLiteral("MovimentiMagazzino_Dettagli"),
                             colonne("IDMovimenti,IDArticolo,CodiceArticolo,Descrizione,Quantita,PrezzoUnitario,"
                                     "Sconto1,Sconto2,Sconto3,TotaleRiga,Aggiornato"));
    // Years run in order, because the articles' stock carries over from one year to the next.
    for (int anno = PrimoAnno; anno < PrimoAnno + NumeroAnni; ++anno)
        creaAnno(anno);
    scriviArticoli();
    // Statements must be finished before the commit.
    m_fatture.reset(); m_proforma.reset(); m_bolle.reset(); m_righeFatture.reset(); m_righeProforma.reset();
    m_righeBolle.reset(); m_scadenze.reset(); m_riferimenti.reset(); m_movimenti.reset(); m_righeMovimenti.reset();
    transazione.conferma();
    // Puts back full syncing once the bulk writes are done.
    m_db.eseguiScript(QStringLiteral("PRAGMA synchronous = FULL;"));
    return m_conteggi;
}

// ------------------------------------------------------------------------------------------------
// Checks on a written file.

int verifica(db::Connection &c)
{
    int problemi = 0;
    // A check counts as a problem only if its count is nonzero.
    auto segnala = [&](const QString &messaggio, qint64 quanti) {
        if (quanti == 0)
            return;
        ++problemi;
        std::printf("  PROBLEM: %s (%lld)\n", qPrintable(messaggio), static_cast<long long>(quanti));
    };
    auto conta = [&](const QString &sql) {
        db::Query q = c.prepara(sql);
        // 0 when the query returns no row.
        return q.next() ? q.intero(0) : qint64(0);
    };
    {
        db::Query q = c.prepara(QStringLiteral("PRAGMA integrity_check"));
        // integrity_check returns a single "ok" when the file is sound; any other row is a
        // problem.
        while (q.next())
            if (q.testo(0) != u8("ok"))
                segnala(u8("integrity_check: ") + q.testo(0), 1);
    }
    {
        db::Query q = c.prepara(QStringLiteral("PRAGMA foreign_key_check"));
        qint64 n = 0;
        while (q.next())
            ++n;
        segnala(u8("foreign_key_check rows"), n);
    }
    for (const char *t : {"Fatture", "Bolle", "Proforma"}) {
        const QString tab = u8(t);
        // The numbers of each year and register must be 1 to n with no repeats: the count, the
        // distinct count and the maximum must all equal n, and the minimum must be 1.
        segnala(tab + u8(": numbering with gaps or duplicates"),
                conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT COUNT(*) n, COUNT(DISTINCT NumeroDocumento) d, "
                                     "MIN(NumeroDocumento) lo, MAX(NumeroDocumento) hi FROM %1 "
                                     "GROUP BY AnnoDocumento, NumeroRegistro) WHERE n <> d OR lo <> 1 OR hi <> n").arg(tab)));
        const QString chiave = tab == u8("Bolle") ? u8("IDBolla") : u8("IDFattura");
        // The left join makes a header with no lines compare against 0. Descriptive lines (ID -5)
        // are left out of the count.
        segnala(tab + u8(": line totals or article count differ from the header"),
                conta(QStringLiteral("SELECT COUNT(*) FROM %1 h LEFT JOIN (SELECT %2 k, SUM(TotaleRiga) s, "
                                     "SUM(IDArticolo <> -5) n FROM %1_Dettagli GROUP BY %2) r ON r.k = h.%2 "
                                     "WHERE h.TotaleIvaEsclusa <> COALESCE(r.s, 0) OR h.NumeroDettagli <> COALESCE(r.n, 0)")
                          .arg(tab, chiave)));
        segnala(tab + u8(": VAT slots do not add up"),
                conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE "
                                     "ImponibileIva1 + ImponibileIva2 + ImponibileIva3 + ImponibileIva4 + ImponibileIva5 "
                                     "<> TotaleIvaEsclusa OR TotaleDocumento <> TotaleIvaEsclusa + ImportoTotaleIva "
                                     "OR ImportoTotaleIva <> ImportoIva1 + ImportoIva2 + ImportoIva3 + ImportoIva4 + ImportoIva5")
                          .arg(tab)));
        // Each document rounds the tax of each slot to the cent. In millionths: the tax x 100
        // against the taxable amount x the rate.
        QString fuori;
        for (int k = 1; k <= 5; ++k)
            fuori += QStringLiteral("%1abs(ImportoIva%2 * 100 - ImponibileIva%2 * AliquotaIva%2) > 5000 * n")
                         .arg(k == 1 ? u8("") : u8(" OR "))
                         .arg(k);
        segnala(tab + u8(": slot tax differs from its rate beyond rounding"),
                conta(QStringLiteral("SELECT COUNT(*) FROM (SELECT *, 1 n FROM %1) WHERE %2").arg(tab, fuori)));
    }
    // Loads are checked per year only and without the minimum test.
    segnala(u8("MovimentiMagazzino: numbering with gaps or duplicates"),
            conta(u8("SELECT COUNT(*) FROM (SELECT COUNT(*) n, COUNT(DISTINCT NumeroDocumento) d, MAX(NumeroDocumento) hi "
                     "FROM MovimentiMagazzino GROUP BY AnnoDocumento) WHERE n <> d OR hi <> n")));
    // Each instalment may be off by 50 to allow for the rounding of equal instalments.
    segnala(u8("Fatture: instalments do not add up to the total"),
            conta(u8("SELECT COUNT(*) FROM Fatture f JOIN (SELECT IDDocumento k, COUNT(*) n, "
                     "SUM(COALESCE(avere, 0) + COALESCE(dare, 0)) s FROM Scadenzario GROUP BY IDDocumento) r "
                     "ON r.k = f.IDFattura WHERE abs(r.s - f.TotaleDocumento) > 50 * r.n")));
    segnala(u8("Fatture without instalments"),
            conta(u8("SELECT COUNT(*) FROM Fatture WHERE IDFattura NOT IN (SELECT IDDocumento FROM Scadenzario)")));
    segnala(u8("Scadenzario: amount in the wrong column for the register"),
            conta(u8("SELECT COUNT(*) FROM Scadenzario WHERE (IDRegistro = 1) <> (avere IS NOT NULL) "
                     "OR (IDRegistro = 1) = (dare IS NOT NULL)")));
    segnala(u8("deferred invoices without delivery notes"),
            conta(u8("SELECT COUNT(*) FROM Fatture WHERE TipoDocumento = 1 AND IDFattura NOT IN "
                     "(SELECT IDFattura FROM Fatture_RiferimentoBolle)")));
    // A note must be marked 'N' exactly when no invoice references it. A referenced note must
    // match its invoice's number, date, register, year and customer, and must not be a return or a
    // sample.
    segnala(u8("delivery notes whose invoice marks disagree with the references"),
            conta(u8("SELECT COUNT(*) FROM Bolle b LEFT JOIN Fatture_RiferimentoBolle r ON r.IDBolla = b.IDBolla "
                     "LEFT JOIN Fatture f ON f.IDFattura = r.IDFattura WHERE (r.IDBolla IS NULL) <> (b.EmessaFattura = 'N') "
                     "OR (r.IDBolla IS NOT NULL AND (f.NumeroDocumento <> b.NumeroFattura OR f.DataDocumento <> b.DataFattura "
                     "OR f.NumeroRegistro <> b.NumeroRegistro OR f.AnnoDocumento <> b.AnnoDocumento "
                     "OR f.IDCliente <> b.IDCliente OR b.Tipo IN ('R', 'C')))")));
    // Pro-forma lines are not part of this check.
    segnala(u8("document lines whose article code is unknown"),
            conta(u8("SELECT COUNT(*) FROM (SELECT CodiceArticolo c FROM Fatture_Dettagli WHERE IDArticolo <> -5 "
                     "UNION ALL SELECT CodiceArticolo FROM Bolle_Dettagli WHERE IDArticolo <> -5 "
                     "UNION ALL SELECT CodiceArticolo FROM MovimentiMagazzino_Dettagli) "
                     "WHERE c NOT IN (SELECT CodiceMagazzino FROM Articoli)")));
    segnala(u8("customers or payment modes of documents not found"),
            conta(u8("SELECT COUNT(*) FROM (SELECT IDCliente c, IDmodalitaPagamento m FROM Fatture UNION ALL "
                     "SELECT IDCliente, IDmodalitaPagamento FROM Bolle UNION ALL SELECT IDCliente, IDmodalitaPagamento "
                     "FROM Proforma) WHERE c NOT IN (SELECT IDCliente FROM Clienti WHERE Tipo = 'C') "
                     "OR m NOT IN (SELECT IDModalitaPagamento FROM ModalitaPagamento)")));
    // A destination of 0 means none, and it passes.
    segnala(u8("destinations of documents that belong to another customer"),
            conta(u8("SELECT COUNT(*) FROM (SELECT IDCliente c, IDDestinazione d FROM Fatture UNION ALL "
                     "SELECT IDCliente, IDDestinazione FROM Bolle UNION ALL SELECT IDCliente, IDDestinazione FROM Proforma) "
                     "WHERE d <> 0 AND d NOT IN (SELECT IDDestinazione FROM DestinazioneMerceClienti WHERE IDCliente = c)")));
    segnala(u8("prices missing: articles without ten rows"),
            conta(u8("SELECT COUNT(*) FROM Articoli a WHERE (SELECT COUNT(*) FROM ListiniPrezzi p "
                     "WHERE p.IDArticolo = a.IDArticolo) <> 10")));
    return problemi;
}

// Tables printed in the summary, in this order.
const char *const TabelleRiepilogo[] = {
    "Comuni", "Clienti", "DestinazioneMerceClienti", "Articoli", "ListiniPrezzi", "Archivi", "Fatture",
    "Fatture_Dettagli", "Scadenzario", "Fatture_RiferimentoBolle", "Bolle", "Bolle_Dettagli", "Proforma",
    "Proforma_Dettagli", "MovimentiMagazzino", "MovimentiMagazzino_Dettagli"};

// Throws std::runtime_error when the file cannot be opened, and reads it as UTF-8.
QString leggiFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + percorso.toStdString());
    return QString::fromUtf8(f.readAll());
}

// Exit code 2 means bad arguments; main uses 1 for failures.
int uso()
{
    std::fprintf(stderr, "usage: bench_crea_database_grande <output.mdb> [--seed N] [--scale F] [--verify]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The first element is the program path.
    const QStringList argomenti = app.arguments().mid(1);
    QString uscita;
    std::uint64_t seme = 1;
    double scala = 1.0;
    bool controlla = false;
    for (int i = 0; i < argomenti.size(); ++i) {
        const QString &a = argomenti[i];
        bool ok = true;
        // An option at the end with no value falls through to the last branch and is refused.
        if (a == u8("--seed") && i + 1 < argomenti.size())
            seme = argomenti[++i].toULongLong(&ok);
        else if (a == u8("--scale") && i + 1 < argomenti.size())
            scala = argomenti[++i].toDouble(&ok);
        else if (a == u8("--verify"))
            controlla = true;
        else if (!a.startsWith(u8("--")) && uscita.isEmpty())
            uscita = a;
        else
            return uso();
        // The scale must lie in (0, 100]. A value that does not parse, or NaN, fails this test
        // too.
        if (!ok || !(scala > 0) || scala > 100)
            return uso();
    }
    if (uscita.isEmpty())
        return uso();
    // Also refuses any path left from an interrupted run.
    if (QFileInfo::exists(uscita)) {
        std::fprintf(stderr, "%s already exists: refusing to overwrite it\n", qPrintable(uscita));
        return 1;
    }

    QElapsedTimer tempo;
    tempo.start();
    try {
        Conteggi conteggi;
        {
            // As every new file: 4 KiB pages, the schema and the upgrade steps.
            const auto connessione = db::creaDatabase(uscita, impostazioni::chiaveDatabase(),
                                                      {leggiFile(QStringLiteral(QV_SOURCE_DIR "/db/schema.sql")),
                                                       leggiFile(QStringLiteral(QV_SOURCE_DIR "/db/dati-iniziali.sql"))});
            // The connection lives only inside this block, so the file is closed before its size
            // is read and before --verify opens it again.
            Generatore generatore(*connessione, seme, scala);
            conteggi = generatore.esegui();
        }
        const double secondi = double(tempo.elapsed()) / 1000.0;
        std::printf("%s (seed %llu, scale %g)\n", qPrintable(uscita), static_cast<unsigned long long>(seme), scala);
        for (const char *t : TabelleRiepilogo)
            std::printf("  %-30s %10lld\n", t, static_cast<long long>(conteggi.righe[u8(t)]));
        std::printf("filled in %.1f s, %.1f MB\n", secondi, double(QFileInfo(uscita).size()) / 1e6);
        if (controlla) {
            QElapsedTimer tempoVerifica;
            tempoVerifica.start();
            // Reopened with the same key as the one that created it.
            const auto connessione = db::Connection::apri(uscita, impostazioni::chiaveDatabase());
            const int problemi = verifica(*connessione);
            std::printf("verified in %.1f s: %s\n", double(tempoVerifica.elapsed()) / 1000.0,
                        problemi == 0 ? "no problems" : "PROBLEMS FOUND");
            if (problemi != 0)
                return 1;
        }
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "database error %d: %s\n", e.numero(), qPrintable(e.descrizione()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
