#pragma once
// Handlers that catch their own errors. An exception that leaves a handler crosses Qt's own frames
// on its way to the application's safety net; Qt is built without exception tables, so what Qt
// holds on those frames is never released and its state can be left half-updated. A handler that
// can fail is connected with collega() (QObject::connect's shape, plus the routine's name), and an
// overridden event function runs its work through gestisci(): an error is shown in the error box,
// naming the window's class as the module and the routine, and the program goes on. A handler
// connected with collega() does not run while what the user did to its sender is held back
// (AzioniTrattenute).
#include <QObject>
#include <QString>
#include <functional>

class Errore;
class QWidget;
#include <type_traits>
#include <utility>

namespace ui {

bool azioneTrattenuta(const QObject *mittente);

// How a caught error is shown.
using MostraErrore = std::function<void(const Errore &)>;

// Runs `azione`; an error it throws is shown, naming the class of `finestra` and `routine`.
// False when it failed.
bool gestisci(const QObject *finestra, const QString &routine, const std::function<void()> &azione);
// The same, the error shown by `mostra`.
bool gestisci(const std::function<void()> &azione, const MostraErrore &mostra);
// `mostra` when the caller gives one (an opener with an error box of its own); otherwise the error
// box naming `modulo` and `routine`, over the window `genitore` holds when the error comes.
MostraErrore mostraOppure(const MostraErrore &mostra, const QString &modulo, const QString &routine,
                          const std::function<QWidget *()> &genitore);

namespace dettaglio {

// The handler's own parameters, so that Qt passes it the signal's arguments it takes, as connect would.
template <typename... Argomenti>
struct Parametri {
    template <typename Chiama>
    static auto avvolgi(const QObject *mittente, const QObject *finestra, const QString &routine, Chiama chiama)
    {
        return [mittente, finestra, routine, chiama = std::move(chiama)](Argomenti... argomenti) {
            if (azioneTrattenuta(mittente))
                return;
            gestisci(finestra, routine, [&] { chiama(std::forward<Argomenti>(argomenti)...); });
        };
    }
};

template <typename Funzione>
struct ParametriDi : ParametriDi<decltype(&Funzione::operator())> {};
template <typename R, typename C, typename... A>
struct ParametriDi<R (C::*)(A...)> : Parametri<A...> {};
template <typename R, typename C, typename... A>
struct ParametriDi<R (C::*)(A...) const> : Parametri<A...> {};
template <typename R, typename C, typename... A>
struct ParametriDi<R (C::*)(A...) noexcept> : Parametri<A...> {};
template <typename R, typename C, typename... A>
struct ParametriDi<R (C::*)(A...) const noexcept> : Parametri<A...> {};

} // namespace dettaglio

// A member handler of `finestra`: collega(cmdOk, &QPushButton::clicked, this, &frmX::cmdOk_Click, "cmdOk_Click").
template <typename Mittente, typename Segnale, typename Finestra, typename Gestore>
    requires std::is_member_function_pointer_v<Gestore>
QMetaObject::Connection collega(const Mittente *mittente, Segnale segnale, Finestra *finestra, Gestore gestore,
                                const QString &routine, Qt::ConnectionType tipo = Qt::AutoConnection)
{
    auto chiama = [finestra, gestore](auto &&...argomenti) {
        (finestra->*gestore)(std::forward<decltype(argomenti)>(argomenti)...);
    };
    return QObject::connect(mittente, segnale, finestra,
                            dettaglio::ParametriDi<Gestore>::avvolgi(mittente, finestra, routine, std::move(chiama)), tipo);
}

// A lambda run for `finestra`: collega(cmdNuova_0, &QPushButton::clicked, this, [this] { cmdNuova_Click(0); }, ...).
template <typename Mittente, typename Segnale, typename Gestore>
    requires(!std::is_member_function_pointer_v<Gestore>)
QMetaObject::Connection collega(const Mittente *mittente, Segnale segnale, const QObject *finestra, Gestore gestore,
                                const QString &routine, Qt::ConnectionType tipo = Qt::AutoConnection)
{
    return QObject::connect(mittente, segnale, finestra,
                            dettaglio::ParametriDi<Gestore>::avvolgi(mittente, finestra, routine, std::move(gestore)), tipo);
}

} // namespace ui
