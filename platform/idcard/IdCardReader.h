#pragma once
// The second-generation ID-card reader. The reader library offers the card
// functions in C (InitComm, Authenticate, Read_Content and the GetPeople...
// readers); it is loaded from the absolute path in the settings key
// "IDCardReader" (section SystemSetup), never by a bare name from the search
// path. Without one there is no reader.
//
// A successful read makes the library write the card's photo "zp.bmp" into the
// current folder; the read runs in a private temporary folder, takes the photo
// into memory and removes the folder, so nothing of the card stays on disk.
#include <QByteArray>
#include <QString>
#include <memory>

namespace zarv::idcard {

inline const QString kSettingKey = QStringLiteral("IDCardReader");

struct Card {
    QString name;
    QString sex;
    QString birthday;  // as the card gives it
    QString address;
    QString idCode;
    QByteArray photo;  // the photo file's bytes; empty when none was written
};

enum class Status {
    Read,        // the card's content is in the Card
    NoReader,    // no reader library configured, or it cannot be loaded
    PortError,   // the port is no 16-bit number, or the library lacks InitComm
    InitFailed,  // InitComm did not return 1
    ReadFailed,  // Read_Content did not return 1
};

class Reader {
public:
    // The library at `path`; an empty or relative path gives no reader.
    explicit Reader(const QString& path);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The reader of the settings.
    static QString configuredPath();

    bool present() const;
    QString problem() const { return problem_; }  // why no reader is present

    // Opens the port (the text rounds to a 16-bit number), authenticates and
    // reads the card. The texts are read through the system's code page for
    // Chinese (GB18030) and trimmed at the first NUL and of outer blanks.
    Status read(const QString& portText, Card& out);

private:
    struct Api;
    std::unique_ptr<Api> api_;
    QString problem_;
};

}  // namespace zarv::idcard
