#pragma once
// Another copy of the program, in a process of its own: the program's start-up on the running
// test's settings (so on the database they name), with the messages it shows read back and its
// file dialogs cancelled; once started it keeps the database open until it is closed or killed.
#include <QProcess>
#include <QStringList>

namespace testsupport {

class CopiaDiProva
{
public:
    // What the copy's process may not do.
    enum class Limite {
        Nessuno,
        // Started by root, it cannot override file modes (the capability that lets root ignore
        // them is dropped before the program starts).
        SenzaPrivilegiSuiFile,
        // Locks of the open file are refused (EINVAL), as on a file system or a kernel without
        // them; the process's own locks work.
        SenzaBlocchiDelFileAperto,
    };

    // `lavori`: what the copy does once started ("--crea-anno", "2031", "--apri-anno", "2003",
    // "--compatta").
    explicit CopiaDiProva(const QString &cartellaProgramma, const QStringList &lavori = {},
                          Limite limite = Limite::Nessuno);
    // Ends the copy as a user would (its input closed), or kills it.
    ~CopiaDiProva();
    CopiaDiProva(const CopiaDiProva &) = delete;
    CopiaDiProva &operator=(const CopiaDiProva &) = delete;

    // Waits for the start-up to end: true when the program started (and its work is done), false
    // when it ended.
    bool avviata();
    qint64 pid() const { return m_pid; }
    // The texts of the messages shown, in order.
    QStringList messaggi() const { return valori(QStringLiteral("messaggio")); }
    // The titles of the file dialogs shown.
    QStringList fileChiesti() const { return valori(QStringLiteral("file")); }
    // The work done ("--compatta") and the failures ("--compatta\t75 - ...").
    QStringList fatti() const { return valori(QStringLiteral("fatto")); }
    QStringList errori() const { return valori(QStringLiteral("errore")); }

    // Closes the program normally and waits for its end.
    void chiudi();
    // Kills it (SIGKILL) and waits for its end.
    void uccidi();

private:
    QStringList valori(const QString &tipo) const;
    bool leggiFinoA(const QStringList &fine);

    QProcess m_processo;
    qint64 m_pid = 0;
    QStringList m_righe;
    QByteArray m_resto;
};

} // namespace testsupport
