/*
 * Turns a layout's JSON text into a LayoutReport, or throws ErroreReport with FileNonValido at the
 * first problem found. caricaLayout reads the file and passes its bytes to leggiLayout, which
 * parses them and requires a JSON object; Lettore::layout then reads the top-level keys, each
 * section and, through each section, each control. Every value goes through a typed helper that
 * applies a default when the key is absent and throws when the value has the wrong type or range.
 * A location string travels down with each call, so an error names the section and control it
 * comes from. The layout's font is the base each control's font starts from.
 */
#include "platform/report/data/CaricaLayout.h"
#include "platform/report/data/ErroreReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <type_traits>

namespace report {
namespace {

// Every problem of one file is reported with its name and where in the file it is.
class Lettore {
public:
    // The file name is kept only to prefix every error text.
    explicit Lettore(QString file) : m_file(std::move(file)) {}

    // The message reads "file: where: what", dropping "where: " when the location is empty; e.g.
    // file "a.json", location "margini" and text X give "a.json: margini: X". Being noreturn lets
    // callers end without a return after it.
    [[noreturn]] void errore(const QString &dove, const QString &cosa) const
    {
        throw ErroreReport(ErroreReport::FileNonValido,
                           QStringLiteral("%1: %2%3").arg(m_file, dove.isEmpty() ? QString() : dove + QStringLiteral(": "), cosa));
    }

    // Maps a text value to an enum through the table. An absent key returns the default when one
    // is given; an absent key without a default, a non-text value or an unknown name all fail,
    // listing the accepted names in table order. type_identity_t makes only the table decide Enum,
    // so a plain enumerator such as QPageSize::A4 converts to the optional default.
    template <typename Enum, size_t N>
    Enum scelta(const QJsonObject &o, const char *chiave, const std::pair<const char *, Enum> (&valori)[N],
                std::type_identity_t<std::optional<Enum>> predefinito, const QString &dove) const
    {
        const QJsonValue v = o.value(QLatin1String(chiave));
        if (v.isUndefined() && predefinito)
            return *predefinito;
        QStringList ammessi;
        for (const auto &[nome, valore] : valori) {
            if (v.toString() == QLatin1String(nome))
                return valore;
            ammessi << QLatin1String(nome);
        }
        errore(dove, QStringLiteral("\"%1\" must be one of %2").arg(QLatin1String(chiave), ammessi.join(QStringLiteral(", "))));
    }

    // An absent optional key yields an empty string, so callers cannot tell it from an explicit
    // "". A required key that is absent fails here because undefined is not a string.
    QString testo(const QJsonObject &o, const char *chiave, bool obbligatorio, const QString &dove) const
    {
        const QJsonValue v = o.value(QLatin1String(chiave));
        if (v.isUndefined() && !obbligatorio)
            return {};
        if (!v.isString())
            errore(dove, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(chiave)));
        return v.toString();
    }

    // A nullopt default makes the key required. JSON numbers are all doubles here, including whole
    // ones.
    double numero(const QJsonObject &o, const char *chiave, std::optional<double> predefinito, const QString &dove) const
    {
        const QJsonValue v = o.value(QLatin1String(chiave));
        if (v.isUndefined() && predefinito)
            return *predefinito;
        if (!v.isDouble())
            errore(dove, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(chiave)));
        return v.toDouble();
    }

    // The range check comes before rounding so the result fits an int; e.g. 1440.4 becomes 1440.
    // The int default converts to the double default numero takes.
    int twips(const QJsonObject &o, const char *chiave, std::optional<int> predefinito, const QString &dove) const
    {
        const double valore = numero(o, chiave, predefinito, dove);
        if (valore < -10000000 || valore > 10000000)
            errore(dove, QStringLiteral("\"%1\" is out of range").arg(QLatin1String(chiave)));
        return qRound(valore);
    }

    // Only JSON true or false is accepted; 0 or 1 is an error.
    bool vero(const QJsonObject &o, const char *chiave, bool predefinito, const QString &dove) const
    {
        const QJsonValue v = o.value(QLatin1String(chiave));
        if (v.isUndefined())
            return predefinito;
        if (!v.isBool())
            errore(dove, QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(chiave)));
        return v.toBool();
    }

    // An absent key gives an empty object, on which every later read takes its default.
    QJsonObject oggetto(const QJsonObject &o, const char *chiave, const QString &dove) const
    {
        const QJsonValue v = o.value(QLatin1String(chiave));
        if (v.isUndefined())
            return {};
        if (!v.isObject())
            errore(dove, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(chiave)));
        return v.toObject();
    }

    // A missing or empty "sfondo" means no background; any other text must be a colour name
    // QColor::fromString accepts.
    std::optional<QColor> colore(const QJsonObject &o, const QString &dove) const
    {
        const QString nome = testo(o, "sfondo", false, dove);
        if (nome.isEmpty())
            return std::nullopt;
        const QColor colore = QColor::fromString(nome);
        if (!colore.isValid())
            errore(dove, QStringLiteral("\"sfondo\" is not a colour: %1").arg(nome));
        return colore;
    }

    // Each field starts from the base font, so a control inherits whatever it leaves out; an empty
    // family keeps the base family, and the size must lie in (0, 500].
    Carattere carattere(const QJsonObject &o, const Carattere &base, const QString &dove) const
    {
        Carattere c = base;
        const QString famiglia = testo(o, "famiglia", false, dove);
        if (!famiglia.isEmpty())
            c.famiglia = famiglia;
        c.punti = numero(o, "punti", base.punti, dove);
        if (c.punti <= 0 || c.punti > 500)
            errore(dove, QStringLiteral("\"punti\" is out of range"));
        c.grassetto = vero(o, "grassetto", base.grassetto, dove);
        c.corsivo = vero(o, "corsivo", base.corsivo, dove);
        return c;
    }

    // The name is read first because it builds the location used by every later error, as
    // "section.name". tipo and the four coordinates have no default; campo is required only for a
    // Testo control. The thickness defaults to 15 twips. Negative sizes are let through only for
    // lines, which are drawn from their box's top-left to its bottom-right corner.
    Controllo controllo(const QJsonObject &o, const Carattere &base, const QString &sezione) const
    {
        static constexpr std::pair<const char *, TipoControllo> tipi[] = {
            {"etichetta", TipoControllo::Etichetta}, {"testo", TipoControllo::Testo},
            {"immagine", TipoControllo::Immagine},   {"riquadro", TipoControllo::Riquadro},
            {"linea", TipoControllo::Linea}};
        static constexpr std::pair<const char *, Allineamento> allineamenti[] = {
            {"sinistra", Allineamento::Sinistra}, {"centro", Allineamento::Centro}, {"destra", Allineamento::Destra}};

        Controllo c;
        c.nome = testo(o, "nome", true, sezione);
        const QString dove = sezione + QLatin1Char('.') + c.nome;
        if (c.nome.isEmpty())
            errore(dove, QStringLiteral("a control needs a name"));
        c.tipo = scelta(o, "tipo", tipi, std::nullopt, dove);
        c.x = twips(o, "x", std::nullopt, dove);
        c.y = twips(o, "y", std::nullopt, dove);
        c.larghezza = twips(o, "larghezza", std::nullopt, dove);
        c.altezza = twips(o, "altezza", std::nullopt, dove);
        c.visibile = vero(o, "visibile", true, dove);
        c.testo = testo(o, "testo", false, dove);
        c.campo = testo(o, "campo", c.tipo == TipoControllo::Testo, dove);
        c.allineamento = scelta(o, "allineamento", allineamenti, Allineamento::Sinistra, dove);
        c.carattere = carattere(oggetto(o, "carattere", dove), base, dove);
        c.bordo = vero(o, "bordo", false, dove);
        c.sfondo = colore(o, dove);
        c.aCapo = vero(o, "aCapo", false, dove);
        c.spessore = twips(o, "spessore", 15, dove);
        if (c.tipo != TipoControllo::Linea && (c.larghezza < 0 || c.altezza < 0))
            errore(dove, QStringLiteral("negative size"));
        return c;
    }

    // Until the name is known, errors name the section by its position counted from 1. An absent
    // "controlli" reads as an empty list. A control whose name is already among the section's
    // earlier controls is rejected.
    Sezione sezione(const QJsonObject &o, const Carattere &base, int indice) const
    {
        static constexpr std::pair<const char *, TipoSezione> tipi[] = {
            {"intestazioneReport", TipoSezione::IntestazioneReport}, {"intestazionePagina", TipoSezione::IntestazionePagina},
            {"intestazioneGruppo", TipoSezione::IntestazioneGruppo}, {"dettaglio", TipoSezione::Dettaglio},
            {"piedeGruppo", TipoSezione::PiedeGruppo},               {"piedePagina", TipoSezione::PiedePagina},
            {"piedeReport", TipoSezione::PiedeReport}};

        Sezione s;
        s.nome = testo(o, "nome", true, QStringLiteral("section %1").arg(indice + 1));
        const QString dove = QStringLiteral("section ") + s.nome;
        if (s.nome.isEmpty())
            errore(QStringLiteral("section %1").arg(indice + 1), QStringLiteral("a section needs a name"));
        s.tipo = scelta(o, "tipo", tipi, std::nullopt, dove);
        s.altezza = twips(o, "altezza", std::nullopt, dove);
        if (s.altezza < 0)
            errore(dove, QStringLiteral("negative height"));
        const QJsonValue controlli = o.value(QLatin1String("controlli"));
        if (!controlli.isUndefined() && !controlli.isArray())
            errore(dove, QStringLiteral("\"controlli\" must be a list"));
        for (const QJsonValue &v : controlli.toArray()) {
            if (!v.isObject())
                errore(dove, QStringLiteral("every control must be an object"));
            Controllo c = controllo(v.toObject(), base, s.nome);
            if (s.trovaControllo(c.nome))
                errore(dove, QStringLiteral("two controls named %1").arg(c.nome));
            s.controlli.push_back(std::move(c));
        }
        return s;
    }

    // Only "nome", "modalita" and "sezioni" are required; orientation defaults to portrait, paper
    // to A4 and each margin to 0. The printable area is checked only after paper, orientation and
    // margins are all set, since it is computed from them. Sections take the layout's font as
    // their controls' base, and a repeated section name is rejected.
    LayoutReport layout(const QJsonObject &o) const
    {
        static constexpr std::pair<const char *, QPageLayout::Orientation> orientamenti[] = {
            {"verticale", QPageLayout::Portrait}, {"orizzontale", QPageLayout::Landscape}};
        static constexpr std::pair<const char *, Modalita> modalita[] = {
            {"gruppi", Modalita::Gruppi}, {"continuo", Modalita::Continuo}};
        static constexpr std::pair<const char *, QPageSize::PageSizeId> carte[] = {
            {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"A5", QPageSize::A5},
            {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};

        LayoutReport l;
        l.nome = testo(o, "nome", true, {});
        l.titolo = testo(o, "titolo", false, {});
        l.orientamento = scelta(o, "orientamento", orientamenti, QPageLayout::Portrait, {});
        l.modalita = scelta(o, "modalita", modalita, std::nullopt, {});
        l.carta = QPageSize(scelta(o, "carta", carte, QPageSize::A4, {}));
        const QJsonObject margini = oggetto(o, "margini", {});
        const QString dove = QStringLiteral("margini");
        l.margini = QMarginsF(twips(margini, "sinistro", 0, dove), twips(margini, "alto", 0, dove),
                              twips(margini, "destro", 0, dove), twips(margini, "basso", 0, dove));
        Carattere predefinito;
        predefinito.famiglia = QStringLiteral("DejaVu Sans");
        l.carattere = carattere(oggetto(o, "carattere", {}), predefinito, QStringLiteral("carattere"));
        const QSizeF area = l.areaStampabile();
        if (area.width() <= 0 || area.height() <= 0)
            errore({}, QStringLiteral("the margins leave no room on the page"));

        const QJsonValue sezioni = o.value(QLatin1String("sezioni"));
        if (!sezioni.isArray())
            errore({}, QStringLiteral("\"sezioni\" must be a list"));
        const QJsonArray elenco = sezioni.toArray();
        for (int i = 0; i < elenco.size(); ++i) {
            if (!elenco.at(i).isObject())
                errore({}, QStringLiteral("every section must be an object"));
            Sezione s = sezione(elenco.at(i).toObject(), l.carattere, i);
            if (l.trovaSezione(s.nome))
                errore({}, QStringLiteral("two sections named %1").arg(s.nome));
            l.sezioni.push_back(std::move(s));
        }
        return l;
    }

private:
    QString m_file;
};

} // namespace

// A parse failure reports the parser's own message and the byte offset where it stopped.
LayoutReport leggiLayout(const QByteArray &json, const QString &nomeFile)
{
    const Lettore lettore(nomeFile);
    QJsonParseError esito;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &esito);
    if (esito.error != QJsonParseError::NoError)
        lettore.errore({}, QStringLiteral("%1 at offset %2").arg(esito.errorString()).arg(esito.offset));
    if (!documento.isObject())
        lettore.errore({}, QStringLiteral("the layout must be a JSON object"));
    return lettore.layout(documento.object());
}

// A file that cannot be opened is also a FileNonValido error, carrying the system's reason.
LayoutReport caricaLayout(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreReport(ErroreReport::FileNonValido, QStringLiteral("%1: %2").arg(file, f.errorString()));
    return leggiLayout(f.readAll(), file);
}

} // namespace report
