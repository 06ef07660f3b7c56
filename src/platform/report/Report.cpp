#include "platform/report/Report.h"
#include "platform/report/AnteprimaReport.h"
#include "platform/report/data/CaricaLayout.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>

// The layouts are resources of a static library: nothing else refers to them, so the linker
// would drop them unless they are registered by hand.
static void registraLayout()
{
    Q_INIT_RESOURCE(Layouts);
}

namespace report {

Report::Report(LayoutReport layout) : DocumentoReport(std::move(layout)) {}

Report::~Report() = default;

void Report::mostraAnteprima(bool modale)
{
    if (!m_anteprima) {
        m_anteprima = std::make_unique<AnteprimaReport>();
        if (m_liberaAllaChiusura)
            m_anteprima->allaChiusura([this] {
                // Not from inside its own preview's signal: once the event loop is back.
                QTimer::singleShot(0, qApp, [this] { liberaIstanza(this); });
            });
    }
    m_anteprima->mostra(*this, modale);
}

FinestraAnteprima *Report::finestraAnteprima() const
{
    return m_anteprima ? m_anteprima->finestra() : nullptr;
}

namespace {

std::map<QString, std::unique_ptr<Report>> &istanze()
{
    static std::map<QString, std::unique_ptr<Report>> tutte;
    return tutte;
}

std::vector<std::unique_ptr<Report>> &altreIstanze()
{
    static std::vector<std::unique_ptr<Report>> altre;
    return altre;
}

// Preview windows must go before the application object does, not with the other statics.
void chiudiIstanze()
{
    istanze().clear();
    altreIstanze().clear();
}

LayoutReport caricaDaRisorse(const QString &nome)
{
    static const bool registrati = (registraLayout(), true);
    Q_UNUSED(registrati);
    if (istanze().empty() && altreIstanze().empty())
        qAddPostRoutine(chiudiIstanze);
    return caricaLayout(QStringLiteral(":/layouts/%1.json").arg(nome));
}

} // namespace

Report &layout(const QString &nome)
{
    auto &tutte = istanze();
    const QString chiave = nome.toLower();
    auto trovata = tutte.find(chiave);
    if (trovata == tutte.end()) {
        auto nuova = std::make_unique<Report>(caricaDaRisorse(nome));
        trovata = tutte.emplace(chiave, std::move(nuova)).first;
    }
    return *trovata->second;
}

Report &nuovaIstanza(const QString &nome)
{
    auto nuova = std::make_unique<Report>(caricaDaRisorse(nome));
    nuova->m_liberaAllaChiusura = true;
    altreIstanze().push_back(std::move(nuova));
    return *altreIstanze().back();
}

void liberaIstanza(const Report *istanza)
{
    auto &altre = altreIstanze();
    std::erase_if(altre, [istanza](const std::unique_ptr<Report> &r) { return r.get() == istanza; });
}

int istanzeInPiu()
{
    return static_cast<int>(altreIstanze().size());
}

} // namespace report
