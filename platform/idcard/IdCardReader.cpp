/*
 * Loads a card reader's C library at run time and turns one card into a filled Card. The
 * constructor opens the library and looks up its functions, leaving either a non-null api_ or a
 * text in problem_. read() then goes in a fixed order of port, authentication and content, and
 * fetches the texts and the photo only once the content step has returned 1. A failed port, start
 * or content step returns its own Status.
 */
#include "platform/idcard/IdCardReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cmath>
#include <dlfcn.h>
#include <unistd.h>

#include "platform/settings/Settings.h"

namespace zarv::idcard {

// The library's functions; every result is a 16-bit number.
extern "C" {
using InitCommFn = short (*)(short port);
using AuthenticateFn = short (*)();
using ReadContentFn = short (*)(short mode);
using GetTextFn = short (*)(char* buffer, int length);
}

// Owns the loaded library. A function the library lacks stays null, and the pointers must not be
// called once the destructor has run dlclose.
struct Reader::Api {
    void* handle = nullptr;
    InitCommFn initComm = nullptr;
    AuthenticateFn authenticate = nullptr;
    ReadContentFn readContent = nullptr;
    GetTextFn name = nullptr, sex = nullptr, birthday = nullptr, address = nullptr, idCode = nullptr;
    ~Api() {
        if (handle) dlclose(handle);
    }
};

namespace {

template <class F>
F symbol(void* handle, const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
}

QString readText(GetTextFn fn) {
    if (!fn) return QString();
    // Filled with blanks so that trimmed() removes the unused rest when a getter writes no NUL.
    // The cut at a NUL comes before decoding, which keeps bytes behind it out of the text.
    QByteArray buffer(256, ' ');
    fn(buffer.data(), buffer.size());
    const int nul = buffer.indexOf('\0');
    if (nul >= 0) buffer.truncate(nul);
    QStringDecoder gb("GB18030");
    QString text = gb.isValid() ? gb.decode(buffer) : QString::fromLocal8Bit(buffer);
    return text.trimmed();
}

// Runs `body` with a private temporary folder as the current folder.
template <class F>
void inPrivateFolder(QTemporaryDir& dir, F body) {
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process, so relative paths used by other threads
    // change too while body() runs.
    const bool moved = dir.isValid() && QDir::setCurrent(dir.path());
    body();
    if (moved) QDir::setCurrent(before);
}

}  // namespace

Reader::Reader(const QString& path) {
    if (path.isEmpty()) {
        problem_ = QStringLiteral("没有配置身份证读卡器");
        return;
    }
    if (!QFileInfo(path).isAbsolute()) {
        problem_ = QStringLiteral("读卡器的库必须是绝对路径：%1").arg(path);
        return;
    }
    // RTLD_NOW makes a library with unresolved functions fail here, with a text for problem_,
    // instead of in the middle of a read.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        problem_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    api_ = std::make_unique<Api>();
    api_->handle = handle;
    api_->initComm = symbol<InitCommFn>(handle, "InitComm");
    api_->authenticate = symbol<AuthenticateFn>(handle, "Authenticate");
    api_->readContent = symbol<ReadContentFn>(handle, "Read_Content");
    api_->name = symbol<GetTextFn>(handle, "GetPeopleName");
    api_->sex = symbol<GetTextFn>(handle, "GetPeopleSex");
    api_->birthday = symbol<GetTextFn>(handle, "GetPeopleBirthday");
    api_->address = symbol<GetTextFn>(handle, "GetPeopleAddress");
    api_->idCode = symbol<GetTextFn>(handle, "GetPeopleIDCode");
}

Reader::~Reader() = default;

QString Reader::configuredPath() { return settings::getSetting(settings::kApp, settings::kSection, kSettingKey); }

bool Reader::present() const { return api_ != nullptr; }

Status Reader::read(const QString& portText, Card& out) {
    // Emptied first, so a failed read leaves nothing of an earlier card in the caller's object.
    out = Card{};
    if (!api_) return Status::NoReader;
    bool ok = false;
    const double port = portText.trimmed().toDouble(&ok);
    // The range is checked after rounding: "32767.4" gives port 32767, while "32767.5" rounds to
    // 32768 and is refused.
    if (!ok || !std::isfinite(port) || std::lround(port) < -32768 || std::lround(port) > 32767 || !api_->initComm)
        return Status::PortError;
    if (api_->initComm(static_cast<short>(std::lround(port))) != 1) return Status::InitFailed;
    if (api_->authenticate) api_->authenticate();
    QTemporaryDir dir;
    short content = 0;
    inPrivateFolder(dir, [&] { content = api_->readContent ? api_->readContent(1) : 0; });
    if (content != 1) return Status::ReadFailed;
    out.name = readText(api_->name);
    out.sex = readText(api_->sex);
    out.birthday = readText(api_->birthday);
    out.address = readText(api_->address);
    out.idCode = readText(api_->idCode);
    // The photo is taken into memory before dir goes out of scope, since its destructor deletes
    // the folder.
    QFile photo(dir.filePath(QStringLiteral("zp.bmp")));
    if (dir.isValid() && photo.open(QIODevice::ReadOnly)) out.photo = photo.readAll();
    return Status::Read;
}

}  // namespace zarv::idcard
