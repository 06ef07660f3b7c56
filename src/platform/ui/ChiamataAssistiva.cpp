#include "platform/ui/ChiamataAssistiva.h"

#include <QObject>

#include <vector>

namespace ui {

namespace {
int codiceInCorso = 0;
// The depth of the program's own code when the innermost call began.
std::vector<int> codiceAllaChiamata;
} // namespace

ChiamataAssistiva::ChiamataAssistiva()
{
    codiceAllaChiamata.push_back(codiceInCorso);
}

ChiamataAssistiva::~ChiamataAssistiva()
{
    codiceAllaChiamata.pop_back();
}

CodiceDelProgramma::CodiceDelProgramma()
{
    ++codiceInCorso;
}

CodiceDelProgramma::~CodiceDelProgramma()
{
    --codiceInCorso;
}

bool inChiamataAssistiva()
{
    return !codiceAllaChiamata.empty() && codiceAllaChiamata.back() == codiceInCorso;
}

bool ponteAccessibilita(const QObject *destinatario)
{
    return destinatario->inherits("QDBusVirtualObject");
}

} // namespace ui
