#include "platform/report/Report.h"
#include "platform/report/AnteprimaReport.h"
#include "platform/report/data/CaricaLayout.h"

#include <QCoreApplication>
#include <map>

namespace report {

Report::Report(LayoutReport layout) : DocumentoReport(std::move(layout)) {}

Report::~Report() = default;

void Report::mostraAnteprima(bool modale)
{
    if (!m_anteprima)
        m_anteprima = std::make_unique<AnteprimaReport>();
    m_anteprima->mostra(*this, modale);
}

QPrintPreviewDialog *Report::finestraAnteprima() const
{
    return m_anteprima ? m_anteprima->finestra() : nullptr;
}

namespace {

std::map<QString, std::unique_ptr<Report>> &istanze()
{
    static std::map<QString, std::unique_ptr<Report>> tutte;
    return tutte;
}

// Preview windows must go before the application object does, not with the other statics.
void chiudiIstanze()
{
    istanze().clear();
}

} // namespace

Report &layout(const QString &nome)
{
    auto &tutte = istanze();
    const QString chiave = nome.toLower();
    auto trovata = tutte.find(chiave);
    if (trovata == tutte.end()) {
        auto nuova = std::make_unique<Report>(caricaLayout(QStringLiteral(":/layouts/%1.json").arg(nome)));
        if (tutte.empty())
            qAddPostRoutine(chiudiIstanze);
        trovata = tutte.emplace(chiave, std::move(nuova)).first;
    }
    return *trovata->second;
}

} // namespace report
