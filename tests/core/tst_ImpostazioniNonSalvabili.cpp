#include "support/CopiaDiProva.h"
#include "support/DatabaseDiProva.h"
#include "support/TestRegistry.h"

#include "core/data/Impostazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

QByteArray contenutoDi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The settings store's folder and file made read-only while this lives, as a user may find them.
class ImpostazioniInSolaLettura
{
public:
    ImpostazioniInSolaLettura()
        : m_file(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QV2004"), QStringLiteral("QV2004"))
                     .fileName()),
          m_cartella(QFileInfo(m_file).absolutePath()), m_modiFile(QFile::permissions(m_file)),
          m_modiCartella(QFile::permissions(m_cartella))
    {
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(m_cartella, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther);
    }
    ~ImpostazioniInSolaLettura()
    {
        QFile::setPermissions(m_cartella, m_modiCartella);
        QFile::setPermissions(m_file, m_modiFile);
    }
    const QString &file() const { return m_file; }

private:
    QString m_file;
    QString m_cartella;
    QFile::Permissions m_modiFile;
    QFile::Permissions m_modiCartella;
};

} // namespace

// Settings that cannot be written were lost without a word (the next start back in the old year):
// the user is told once per run, with the file, and the program goes on.
class tst_ImpostazioniNonSalvabili : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programma;

private slots:
    void init() { azzeraImpostazioni(); }

    void dettoUnaVoltaConIlFile()
    {
        DatabaseDiProva database(QStringLiteral("INSERT INTO Archivi (AnnoArchivio) VALUES (2003), (2005);"));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("PercorsoDB"), database.percorso());
        impostazioni::salva(impostazioni::Impostazioni, impostazioni::AnnoRiferimento, QStringLiteral("2003"));
        impostazioni::salva(impostazioni::Impostazioni, QStringLiteral("Versione"), QStringLiteral("0.0.1"));
        const ImpostazioniInSolaLettura solaLettura;
        const QByteArray salvate = contenutoDi(solaLettura.file());

        // Start-up writes three settings and opening a year one more: one message for all of them.
        CopiaDiProva copia(m_programma.path(), {QStringLiteral("--apri-anno"), QStringLiteral("2005")},
                           CopiaDiProva::Limite::SenzaPrivilegiSuiFile);
        QVERIFY(copia.avviata());
        QCOMPARE(copia.messaggi(),
                 QStringList{QStringLiteral("Attenzione! Non è possibile salvare le impostazioni di Quorvel nel file\n%1\n"
                                            "Le modifiche alle impostazioni varranno solo fino alla chiusura del programma.")
                                 .arg(QDir::toNativeSeparators(solaLettura.file()))});
        QCOMPARE(copia.fatti(), QStringList{QStringLiteral("--apri-anno")});
        copia.chiudi();
        // The file's modes held for the copy, root or not.
        QCOMPARE(contenutoDi(solaLettura.file()), salvate);
    }
};

QV_REGISTER_TEST(tst_ImpostazioniNonSalvabili);
#include "tst_ImpostazioniNonSalvabili.moc"
