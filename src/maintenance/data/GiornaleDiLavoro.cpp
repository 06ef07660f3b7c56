/*
 * Turns RegistroDiLavoro into a text of "key=value" lines between a header line and "fine", and
 * parses that text back strictly, refusing anything incomplete or unknown. GiornaleDiLavoro writes
 * it durably, reads it, and removes it as the file "giornale" in its work folder. m_scritto says
 * whether a record this object answers for is in the folder. chiudi and the destructor remove only
 * such a record, and the destructor skips removal once lascia was called.
 */
#include "maintenance/data/GiornaleDiLavoro.h"

#include "platform/Errore.h"

#include <QHash>
#include <QList>

namespace manutenzione {

namespace {

// The record's file name in every work folder; eGiornale compares names against it.
constexpr char NomeGiornale[] = "giornale";
// da refuses any text whose first line differs from this.
constexpr char IntestazioneGiornale[] = "quorvel-giornale 1";
// Far more than any record takes: a larger file is none of the program's.
constexpr qint64 MassimoGiornale = 16 * 1024;

// One table serves writing (testoDi) and reading (valoreDi), so a value added here is handled both
// ways.
const QList<QPair<RegistroDiLavoro::Operazione, QByteArray>> &nomiOperazioni()
{
    static const QList<QPair<RegistroDiLavoro::Operazione, QByteArray>> nomi{
        {RegistroDiLavoro::Operazione::Ripristino, "ripristino"},
        {RegistroDiLavoro::Operazione::Compattazione, "compattazione"},
        {RegistroDiLavoro::Operazione::Conservazione, "conservazione"}};
    return nomi;
}

const QList<QPair<RegistroDiLavoro::Fase, QByteArray>> &nomiFasi()
{
    static const QList<QPair<RegistroDiLavoro::Fase, QByteArray>> nomi{{RegistroDiLavoro::Fase::Inizio, "inizio"},
                                                                      {RegistroDiLavoro::Fase::Sostituzione, "sostituzione"},
                                                                      {RegistroDiLavoro::Fase::Annullamento, "annullamento"}};
    return nomi;
}

// Linear search. Unknown text gives none, which makes da refuse the record.
template <typename T>
std::optional<T> valoreDi(const QList<QPair<T, QByteArray>> &nomi, const QByteArray &testo)
{
    for (const auto &[valore, nome] : nomi)
        if (nome == testo)
            return valore;
    return std::nullopt;
}

// A value missing from the table is written as an empty field, which reading then refuses.
template <typename T>
QByteArray testoDi(const QList<QPair<T, QByteArray>> &nomi, T valore)
{
    for (const auto &[v, nome] : nomi)
        if (v == valore)
            return nome;
    return {};
}

// A name in one folder: never a path, nor one that leads out of it.
bool nomeSemplice(const QString &nome)
{
    // An empty name passes, so fields left unset, such as conservato, do not fail the check.
    return !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\n')) && nome != QLatin1String(".") &&
           nome != QLatin1String("..");
}

} // namespace

QByteArray RegistroDiLavoro::testo() const
{
    QByteArray testo = QByteArray(IntestazioneGiornale) + '\n';
    const auto riga = [&testo](const char *chiave, const QByteArray &valore) {
        testo += QByteArray(chiave) + '=' + valore + '\n';
    };
    riga("operazione", testoDi(nomiOperazioni(), operazione));
    riga("fase", testoDi(nomiFasi(), fase));
    riga("database", database.toUtf8());
    // Written as unsigned decimal whatever the width of ino_t.
    riga("inodePrecedente", QByteArray::number(quint64(inodePrecedente)));
    riga("nuovo", nuovo.toUtf8());
    riga("inodeNuovo", QByteArray::number(quint64(inodeNuovo)));
    riga("conservato", conservato.toUtf8());
    riga("inodeConservato", QByteArray::number(quint64(inodeConservato)));
    riga("datata", datata.toUtf8());
    // A record cut short by a stop lacks this line and is refused.
    testo += "fine\n";
    return testo;
}

std::optional<RegistroDiLavoro> RegistroDiLavoro::da(const QByteArray &testo)
{
    // A text ending in '\n' leaves an empty last element: "h\nfine\n" splits into "h", "fine", "".
    QList<QByteArray> righe = testo.split('\n');
    // The shortest acceptable text is header, "fine" and the empty tail, three elements with no
    // fields.
    if (righe.size() < 3 || righe.first() != IntestazioneGiornale || !righe.last().isEmpty() ||
        righe[righe.size() - 2] != "fine")
        return std::nullopt;
    QHash<QByteArray, QByteArray> valori;
    // Only the lines between the header and "fine".
    for (qsizetype i = 1; i < righe.size() - 2; ++i) {
        const qsizetype uguale = righe[i].indexOf('=');
        // -1 (no '=') or 0 (empty key) refuses the record. Only the first '=' splits, so values
        // may hold more.
        if (uguale <= 0)
            return std::nullopt;
        // A repeated key keeps its last value.
        valori.insert(righe[i].left(uguale), righe[i].mid(uguale + 1));
    }
    // A missing key reads as empty, which matches no name and refuses the record.
    const auto operazione = valoreDi(nomiOperazioni(), valori.value("operazione"));
    const auto fase = valoreDi(nomiFasi(), valori.value("fase"));
    if (!operazione || !fase)
        return std::nullopt;
    RegistroDiLavoro registro;
    registro.operazione = *operazione;
    registro.fase = *fase;
    registro.database = QString::fromUtf8(valori.value("database"));
    registro.nuovo = QString::fromUtf8(valori.value("nuovo"));
    registro.conservato = QString::fromUtf8(valori.value("conservato"));
    registro.datata = QString::fromUtf8(valori.value("datata"));
    bool numeri = true;
    // Missing or non-numeric fields clear `numeri`; all three are parsed before it is checked.
    const auto numero = [&](const char *chiave) {
        bool ok = false;
        const quint64 n = valori.value(chiave).toULongLong(&ok);
        numeri = numeri && ok;
        return ino_t(n);
    };
    registro.inodePrecedente = numero("inodePrecedente");
    registro.inodeNuovo = numero("inodeNuovo");
    registro.inodeConservato = numero("inodeConservato");
    // Every operation but Conservazione must name its database.
    const bool conNome = registro.operazione == Operazione::Conservazione || !registro.database.isEmpty();
    if (!numeri || !conNome)
        return std::nullopt;
    // All four names must stay inside one folder.
    for (const QString *nome : {&registro.database, &registro.nuovo, &registro.conservato, &registro.datata})
        if (!nomeSemplice(*nome))
            return std::nullopt;
    return registro;
}

GiornaleDiLavoro::GiornaleDiLavoro(std::shared_ptr<const CartellaDiLavoro> lavoro) : m_lavoro(std::move(lavoro)) {}

GiornaleDiLavoro::~GiornaleDiLavoro()
{
    // Without lascia, whatever this object wrote or took over goes with it.
    if (!m_lasciato)
        chiudi();
}

void GiornaleDiLavoro::ritrovato(const RegistroDiLavoro &registro)
{
    // Nothing is written; marking it written makes chiudi remove the file found.
    m_registro = registro;
    m_scritto = true;
}

void GiornaleDiLavoro::registra(const RegistroDiLavoro &registro)
{
    // Written before the fields change. If it throws, m_registro and m_scritto keep their earlier
    // state.
    m_lavoro->scriviDurevole(QString::fromLatin1(NomeGiornale), registro.testo());
    m_registro = registro;
    m_scritto = true;
}

void GiornaleDiLavoro::chiudi()
{
    // Nothing of this object's is in the folder, so nothing is removed.
    if (!m_scritto)
        return;
    m_lavoro->rimuovi(QString::fromLatin1(NomeGiornale));
    m_scritto = false;
}

std::optional<RegistroDiLavoro> GiornaleDiLavoro::leggi(const CartellaDiLavoro &lavoro)
{
    // At most MassimoGiornale bytes are read. No text means no record.
    const std::optional<QByteArray> testo = lavoro.leggi(QString::fromLatin1(NomeGiornale), MassimoGiornale);
    return testo ? RegistroDiLavoro::da(*testo) : std::nullopt;
}

bool GiornaleDiLavoro::eGiornale(const QByteArray &nome)
{
    return nome == NomeGiornale;
}

} // namespace manutenzione
