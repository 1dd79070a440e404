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
    return restrictToOwner(path);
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

// Set once the desktop store proved absent (no backend, or no answer in time):
// later calls go straight to the file instead of waiting again.
std::atomic<bool> keychainGone{false};

enum class Outcome {
    Done,
    NotFound,
    Unavailable,  // no backend, access refused: the file backend takes over
    Failed,
};

struct JobResult {
    Outcome outcome = Outcome::Failed;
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

bool mentionsAny(const QString& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.contains(QLatin1StringView(word), Qt::CaseInsensitive))
            return true;
    return false;
}

Outcome classify(QKeychain::Error error, const QString& message) {
    switch (error) {
    case QKeychain::NoError:
        return Outcome::Done;
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        keychainGone = true;
        return Outcome::Unavailable;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return Outcome::Unavailable;
    case QKeychain::OtherError:
        // Back ends report a missing secret service or a refused prompt as a plain
        // message (e.g. "org.freedesktop.secrets was not provided by any .service files").
        if (mentionsAny(message, {"backend", "not provided by any", "no such", "service unknown",
                                  "serviceunknown", "not available", "unavailable"})) {
            keychainGone = true;
            return Outcome::Unavailable;
        }
        if (mentionsAny(message, {"access", "denied", "not allowed", "permission", "locked",
                                  "dismissed", "cancel"}))
            return Outcome::Unavailable;
        return Outcome::Failed;
    case QKeychain::CouldNotDeleteEntry:
        return Outcome::Failed;
    }
    return Outcome::Failed;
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
        qCWarning(lcSecrets) << "the desktop secret store did not answer in time; using" << secretsPath();
        keychainGone = true;
        result.outcome = Outcome::Unavailable;
        return result;
    }
    result.outcome = classify(error, message);
    if (result.outcome == Outcome::Unavailable || result.outcome == Outcome::Failed)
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
        JobResult read = keychainRead(name);
        if (read.outcome == Outcome::Done)
            return read.text;
        std::optional<QString> fromFile = fileRead(name);
        // A value the file took while the desktop store was away moves over to it.
        if (fromFile && read.outcome == Outcome::NotFound &&
            keychainWrite(name, *fromFile).outcome == Outcome::Done)
            fileRemove(name);
        return fromFile;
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
        if (outcome == Outcome::Done) {
            fileRemove(name);  // an older copy must not outlive the new value
            return true;
        }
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
        const Outcome outcome = keychainRemove(name).outcome;
        // A store that has no backend holds nothing; one that refused access may still
        // hold the value.
        removed = outcome == Outcome::Done || outcome == Outcome::NotFound ||
                  (outcome == Outcome::Unavailable && keychainGone.load());
    }
#endif
    // The file may hold a copy from a time the desktop store was away.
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
