#include "CopiaDiProva.h"

#include "ChiamataNegata.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Long enough for a loaded machine; reached only when the copy hangs.
constexpr int AttesaMassimaMs = 120000;

// In the child, before the program is started: root keeps its user, and loses the capabilities
// that let it read and write whatever a file's modes say. The bounding set is what execve
// gives root back, the inheritable and ambient sets what it could carry over.
void senzaPrivilegiSuiFile()
{
    if (::geteuid() != 0)
        return;
    const int tolte[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    __user_cap_header_struct testa{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dati[_LINUX_CAPABILITY_U32S_3]{};
    bool bene = ::syscall(SYS_capget, &testa, dati) == 0 && ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0;
    for (const int capacita : tolte) {
        bene = bene && ::prctl(PR_CAPBSET_DROP, capacita, 0, 0, 0) == 0;
        dati[0].inheritable &= ~(1u << capacita);
    }
    if (!bene || ::syscall(SYS_capset, &testa, dati) != 0) {
        static const char testo[] = "cannot drop the capabilities that override file modes\n";
        [[maybe_unused]] const ssize_t scritti = ::write(STDERR_FILENO, testo, sizeof testo - 1);
        ::_exit(126);
    }
}

// In the child, before the program is started: fcntl() refuses the locks of the open file with
// EINVAL, as a kernel or a file system without them does.
void senzaBlocchiDelFileAperto()
{
    if (!negaChiamataConArgomentoTra(__NR_fcntl, EINVAL, 1, F_OFD_GETLK, F_OFD_SETLKW)) {
        static const char testo[] = "cannot refuse the locks of the open file\n";
        [[maybe_unused]] const ssize_t scritti = ::write(STDERR_FILENO, testo, sizeof testo - 1);
        ::_exit(126);
    }
}

} // namespace

CopiaDiProva::CopiaDiProva(const QString &cartellaProgramma, const QStringList &lavori, Limite limite)
{
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (limite == Limite::SenzaPrivilegiSuiFile)
        m_processo.setChildProcessModifier(senzaPrivilegiSuiFile);
    else if (limite == Limite::SenzaBlocchiDelFileAperto)
        m_processo.setChildProcessModifier(senzaBlocchiDelFileAperto);
    m_processo.start(QStringLiteral(QV_COPIA_DI_PROVA), QStringList{cartellaProgramma} + lavori);
    if (m_processo.waitForStarted(AttesaMassimaMs))
        m_pid = m_processo.processId();
}

CopiaDiProva::~CopiaDiProva()
{
    if (m_processo.state() == QProcess::NotRunning)
        return;
    m_processo.closeWriteChannel();
    if (!m_processo.waitForFinished(AttesaMassimaMs))
        uccidi();
}

bool CopiaDiProva::leggiFinoA(const QStringList &fine)
{
    for (;;) {
        qsizetype a;
        while ((a = m_resto.indexOf('\n')) >= 0) {
            m_righe << QString::fromUtf8(m_resto.left(a));
            m_resto.remove(0, a + 1);
            if (fine.contains(m_righe.last()))
                return true;
        }
        if (m_processo.state() == QProcess::NotRunning || !m_processo.waitForReadyRead(AttesaMassimaMs)) {
            m_resto += m_processo.readAllStandardOutput();
            if (!m_resto.contains('\n'))
                return false;
            continue;
        }
        m_resto += m_processo.readAllStandardOutput();
    }
}

bool CopiaDiProva::avviata()
{
    if (!leggiFinoA({QStringLiteral("avviato"), QStringLiteral("terminato")}))
        return false;
    if (m_righe.last() == QLatin1String("terminato")) {
        m_processo.waitForFinished(AttesaMassimaMs);
        return false;
    }
    return leggiFinoA({QStringLiteral("pronto")});
}

QStringList CopiaDiProva::valori(const QString &tipo) const
{
    QStringList trovati;
    const QString inizio = tipo + QLatin1Char('\t');
    for (const QString &riga : m_righe)
        if (riga.startsWith(inizio))
            trovati << riga.mid(inizio.size()).replace(QLatin1String("\\n"), QLatin1String("\n"));
    return trovati;
}

void CopiaDiProva::chiudi()
{
    m_processo.closeWriteChannel();
    QVERIFY(m_processo.waitForFinished(AttesaMassimaMs));
    QCOMPARE(m_processo.exitStatus(), QProcess::NormalExit);
}

void CopiaDiProva::uccidi()
{
    m_processo.kill();
    m_processo.waitForFinished(AttesaMassimaMs);
}

} // namespace testsupport
