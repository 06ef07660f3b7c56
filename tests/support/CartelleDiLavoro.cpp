/*
 * Helpers that find and fake the program's work folders in a folder, for tests. Work folders are
 * told apart from the user's files by the CartellaDiLavoro prefix, and every list comes back
 * sorted by name. lasciaLavoriInterrotti forks one child per name. Each child makes a work folder
 * and writes the file through CartellaDiLavoro, reports over a pipe, and then waits until the
 * parent kills it. The result is the set of work folders that appeared during the call.
 */
#include "CartelleDiLavoro.h"

#include "platform/CartellaDiLavoro.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

QStringList cartelleDiLavoro(const QString &cartella)
{
    // Hidden is included because the filter must match work folders whose prefix makes them
    // hidden; the wildcard matches every name that starts with the prefix.
    QStringList nomi = QDir(cartella).entryList({CartellaDiLavoro::prefisso() + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    nomi.sort();
    return nomi;
}

QStringList fileECartelleDiLavoro(const QString &cartella)
{
    // Only plain files and work folders are listed, so any other subfolder of `cartella` never
    // shows up here.
    QStringList nomi = QDir(cartella).entryList(QDir::Files | QDir::NoDotAndDotDot) + cartelleDiLavoro(cartella);
    nomi.sort();
    return nomi;
}

QString fileNelLavoro(const QString &cartella, const QString &nome)
{
    const QStringList cartelle = cartelleDiLavoro(cartella);
    // With zero or several work folders there is no single answer, so the result is empty rather
    // than a guess.
    if (cartelle.size() != 1)
        return {};
    const QString file = QDir(cartella).filePath(cartelle.first() + QLatin1Char('/') + nome);
    return QFile::exists(file) ? file : QString();
}

QStringList lasciaLavoriInterrotti(const QString &cartella, const QStringList &nomi, const QByteArray &dati)
{
    const QStringList prima = cartelleDiLavoro(cartella);
    // All at work at once, so that none clears another's as a leftover; then all killed.
    std::vector<pid_t> figli;
    int pronti[2];
    // Every child writes one byte to this pipe once its file is written or has failed, so the
    // parent waits for all of them before killing any.
    if (::pipe(pronti) != 0)
        return {};
    for (const QString &nome : nomi) {
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            ::close(pronti[0]);
            auto *lavoro = new CartellaDiLavoro(cartella);
            const int fd = lavoro->crea(nome, O_WRONLY, 0600);
            const char fatto = ::write(fd, dati.constData(), size_t(dati.size())) == dati.size() ? '1' : '0';
            if (::write(pronti[1], &fatto, 1) != 1)
                ::_exit(1);
            // The child never returns into the test's code. It holds its work folder until the
            // SIGKILL below, the way a process cut short does.
            for (;;)
                ::pause();
        }
        // A failed fork adds no child, so `riusciti` falls short of the number of names and the
        // call returns empty.
        if (figlio > 0)
            figli.push_back(figlio);
    }
    ::close(pronti[1]);
    int riusciti = 0;
    // There is one read per child that was started, so a missing byte counts as a failure.
    for (std::size_t i = 0; i < figli.size(); ++i) {
        char fatto = 0;
        if (::read(pronti[0], &fatto, 1) == 1 && fatto == '1')
            ++riusciti;
    }
    ::close(pronti[0]);
    for (const pid_t figlio : figli) {
        ::kill(figlio, SIGKILL);
        ::waitpid(figlio, nullptr, 0);
    }
    if (riusciti != nomi.size())
        return {};
    QStringList fatte;
    // Only folders that were not there before the call count, so leftovers already in `cartella`
    // are never returned.
    for (const QString &dopo : cartelleDiLavoro(cartella))
        if (!prima.contains(dopo))
            fatte << QDir(cartella).filePath(dopo);
    return fatte;
}

QString lasciaLavoroInterrotto(const QString &cartella, const QString &nome, const QByteArray &dati)
{
    return lasciaLavoriInterrotti(cartella, {nome}, dati).value(0);
}

} // namespace testsupport
