#include "platform/settings/SecretStore.h"

#include "platform/settings/Settings.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSettings>

#ifdef ZARV_HAVE_KEYCHAIN
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <qt6keychain/keychain.h>
#endif

namespace zarv::settings {

namespace {

Q_LOGGING_CATEGORY(lcSecrets, "zarv.settings.secrets")

// ---------------------------------------------------------------------------
// File backend: configDir()/secrets.ini, owner read/write only.

const QString kSecretsGroup = QStringLiteral("secrets");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The "User" bits repeat the owner's bits for the calling user; they say nothing
// about who else can read the file.
constexpr QFileDevice::Permissions kUserBits =
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

QString secretsPath() {
    return configDir() + QStringLiteral("/secrets.ini");
}

bool isOwnerOnly(QFileDevice::Permissions permissions) {
    return (permissions & ~kUserBits) == kOwnerOnly;
}

// Gives the file mode 0600 unless it has it already; true when it has it afterwards.
bool restrictToOwner(const QString& path) {
    if (isOwnerOnly(QFile::permissions(path)))
        return true;
    if (!QFile::setPermissions(path, kOwnerOnly) || !isOwnerOnly(QFile::permissions(path))) {
        qCWarning(lcSecrets) << "cannot restrict" << path << "to its owner";
        return false;
    }
    return true;
}

// Makes sure the secrets file exists with mode 0600 before any value is written.
bool prepareSecretsFileForWriting(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        // Created with owner-only permissions from the start: it is never readable by others.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) && !file.exists()) {
            qCWarning(lcSecrets) << "cannot create" << path << file.errorString();
            return false;
        }
        file.close();
    }
    if (!QFile::setPermissions(path, kOwnerOnly) || !isOwnerOnly(QFile::permissions(path))) {
        qCWarning(lcSecrets) << "cannot restrict" << path << "to its owner";
        return false;
    }
    return true;
}

std::optional<QString> fileRead(const QString& name) {
    const QString path = secretsPath();
    if (!QFile::exists(path))
        return std::nullopt;
    restrictToOwner(path);  // an older or hand-made file may be too open; read it anyway
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(kSecretsGroup);
    const QVariant value = store.value(name);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool fileWrite(const QString& name, const QString& value) {
    const QString path = secretsPath();
    if (!prepareSecretsFileForWriting(path))
        return false;
    {
        QSettings store(path, QSettings::IniFormat);
        store.beginGroup(kSecretsGroup);
        store.setValue(name, value);
        store.endGroup();
        store.sync();
        if (store.status() != QSettings::NoError) {
            qCWarning(lcSecrets) << "cannot write" << path;
            return false;
        }
    }
    // The rewrite replaces the file; make sure the new one kept the mode.
    return restrictToOwner(path);
}

bool fileRemove(const QString& name) {
    const QString path = secretsPath();
    if (!QFile::exists(path))
        return true;
    restrictToOwner(path);
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(kSecretsGroup);
    if (!store.contains(name))
        return true;
    store.remove(name);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError) {
        qCWarning(lcSecrets) << "cannot write" << path;
        return false;
    }
    return restrictToOwner(path);
}

// ---------------------------------------------------------------------------
// Desktop secret store through QtKeychain.

#ifdef ZARV_HAVE_KEYCHAIN

const QString kService = QStringLiteral("Zarv");
constexpr int kJobTimeoutMs = 5000;

// Set once the desktop store failed to serve a request (no backend, access refused,
// no answer in time): for the rest of the process the file takes over, so the user
// is neither kept waiting nor asked again.
std::atomic<bool> keychainGone{false};

enum class Outcome {
    Done,
    NotFound,
    Unavailable,  // the store cannot serve us: the file backend takes over
    Failed,       // the store works but could not do it
};

struct JobResult {
    Outcome outcome = Outcome::Failed;
    bool noBackend = false;  // Unavailable because there is no store at all (it holds nothing)
    QString text;
};

bool keychainUsable() {
    if (qEnvironmentVariable("ZARV_SECRET_BACKEND").compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0)
        return false;
    if (QCoreApplication::instance() == nullptr)
        return false;
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    return !keychainGone.load();
}

void classify(QKeychain::Error error, JobResult& result) {
    switch (error) {
    case QKeychain::NoError:
        result.outcome = Outcome::Done;
        return;
    case QKeychain::EntryNotFound:
        result.outcome = Outcome::NotFound;
        return;
    case QKeychain::CouldNotDeleteEntry:
        result.outcome = Outcome::Failed;
        return;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        result.noBackend = true;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::OtherError:
        // Back ends report a missing secret service, a keyring without a collection
        // or a prompt that cannot be shown as OtherError with a plain message.
        break;
    }
    result.outcome = Outcome::Unavailable;
    keychainGone = true;
}

// Runs the job to its end in a local event loop, for at most kJobTimeoutMs.
JobResult runJob(QKeychain::Job* job) {
    JobResult result;
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString message;

    // A job that outlives the wait deletes itself when it ends; its connection to
    // the loop goes away with the loop.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        message = done->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            result.text = read->textData();
        loop.quit();
    });
    timer.start(kJobTimeoutMs);
    job->start();
    if (!finished)
        loop.exec();

    if (!finished) {
        qCWarning(lcSecrets) << "the desktop secret store did not answer in time, using" << secretsPath();
        keychainGone = true;
        result.outcome = Outcome::Unavailable;
        return result;
    }
    classify(error, result);
    if (result.outcome == Outcome::Unavailable)
        qCWarning(lcSecrets) << "desktop secret store unusable, using" << secretsPath() << ":" << message;
    else if (result.outcome == Outcome::Failed)
        qCWarning(lcSecrets) << "desktop secret store:" << message;
    return result;
}

JobResult keychainRead(const QString& name) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(name);
    return runJob(job);
}

JobResult keychainWrite(const QString& name, const QString& value) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(name);
    job->setTextData(value);
    return runJob(job);
}

JobResult keychainRemove(const QString& name) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(name);
    return runJob(job);
}

#endif  // ZARV_HAVE_KEYCHAIN

}  // namespace

std::optional<QString> readSecret(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
#ifdef ZARV_HAVE_KEYCHAIN
    if (keychainUsable()) {
        // The file holds an entry only when its last write could not go to the desktop
        // store (a successful write there removes the file's copy): it is the newer one.
        // Now that the store is back, it moves there.
        if (std::optional<QString> fromFile = fileRead(name)) {
            if (keychainWrite(name, *fromFile).outcome == Outcome::Done)
                fileRemove(name);
            return fromFile;
        }
        JobResult read = keychainRead(name);
        if (read.outcome == Outcome::Done)
            return read.text;
        return std::nullopt;
    }
#endif
    return fileRead(name);
}

bool writeSecret(const QString& name, const QString& value) {
    if (name.isEmpty())
        return false;
#ifdef ZARV_HAVE_KEYCHAIN
    if (keychainUsable()) {
        const Outcome outcome = keychainWrite(name, value).outcome;
        if (outcome == Outcome::Done)
            return fileRemove(name);  // an older copy there would win on the next read
        if (outcome != Outcome::Unavailable)
            return false;
    }
#endif
    return fileWrite(name, value);
}

bool removeSecret(const QString& name) {
    if (name.isEmpty())
        return true;
    bool removed = true;
#ifdef ZARV_HAVE_KEYCHAIN
    if (keychainUsable()) {
        const JobResult result = keychainRemove(name);
        // A store that refused access may still hold the value; a missing one holds nothing.
        removed = result.outcome == Outcome::Done || result.outcome == Outcome::NotFound ||
                  (result.outcome == Outcome::Unavailable && result.noBackend);
    }
#endif
    // The file may hold a copy from a time the desktop store was unusable.
    return fileRemove(name) && removed;
}

QString secretBackendName() {
#ifdef ZARV_HAVE_KEYCHAIN
    if (keychainUsable())
        return QStringLiteral("keychain");
#endif
    return QStringLiteral("file");
}

}  // namespace zarv::settings
