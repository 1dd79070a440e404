/*
 * Puts message boxes, input boxes and file choices behind one replaceable object. The free
 * functions such as ask() and openFile() hold no dialog code: they forward to the Service that
 * install() put in last. Until a first install() that is a Dialogs object, which opens Qt's own
 * dialogs. Script instead records the calls and answers from queues, and ScriptScope swaps one in
 * and later restores the service it displaced.
 */
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

namespace zarv::ui {

namespace {

class Dialogs : public Service {
public:
    int message(QWidget* parent, const QString& title, const QString& text, int buttons, Icon icon,
                int defaultButton = 0) override {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
            case Icon::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case Icon::Warning:
                box.setIcon(QMessageBox::Warning);
                break;
            case Icon::Critical:
                box.setIcon(QMessageBox::Critical);
                break;
            case Icon::Question:
                box.setIcon(QMessageBox::Question);
                break;
            case Icon::None:
                break;
        }
        // Button's bits differ from Qt's values, so this table translates both ways: first the
        // buttons to show, then the one pressed.
        const std::pair<int, QMessageBox::StandardButton> map[] = {
            {Yes, QMessageBox::Yes}, {No, QMessageBox::No}, {Ok, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}};
        QMessageBox::StandardButtons std;
        for (const auto& [ours, theirs] : map)
            if (buttons & ours) std |= theirs;
        // A mask with none of the four bits still gets an Ok button.
        box.setStandardButtons(std ? std : QMessageBox::StandardButtons(QMessageBox::Ok));
        // A default that is not among the shown buttons is passed over. 0 matches no entry and
        // leaves the choice to Qt.
        for (const auto& [ours, theirs] : map)
            if (defaultButton == ours && (buttons & ours)) box.setDefaultButton(theirs);
        const int pressed = box.exec();
        for (const auto& [ours, theirs] : map)
            if (pressed == theirs) return ours;
        // Reached when exec() reports none of the four buttons. The most declining button shown
        // then counts: Yes | No gives No, so ask() returns false.
        return (buttons & Cancel) ? Cancel : (buttons & No) ? No : Ok;
    }
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                 const QString& value) override {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
        // getText() returns an empty text for a cancel as well as for an empty entry; only ok
        // tells them apart.
        if (!ok) return std::nullopt;
        return text;
    }
    QString openFile(QWidget* parent, const QString& title, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, dialogStart(), filter);
    }
    QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& suggested) override {
        return QFileDialog::getSaveFileName(parent, title, dialogStart(suggested), filter);
    }
};

// Built on first use, so a call from another global's construction also finds a service. It
// returns the pointer by reference because install() replaces it.
std::unique_ptr<Service>& current() {
    static std::unique_ptr<Service> s = std::make_unique<Dialogs>();
    return s;
}

}  // namespace

// Do not keep the reference across an install(): the object then belongs to that call's caller.
Service& service() { return *current(); }

// Needs the application object first, as the translator becomes its child. The default locale is
// set before the load, so Chinese number and date formats apply even when the result is false.
bool useChinese() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

// An absolute suggestion is returned unchanged. With the folder /home/u/Documents, "a.bak" gives
// /home/u/Documents/a.bak and "" gives the folder itself.
QString dialogStart(const QString& suggested) {
    if (QFileInfo(suggested).isAbsolute()) return suggested;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
}

// Ownership of the old service passes to the caller; dropping the result destroys it. A null
// argument brings back real dialogs, so service() has an object to return.
std::unique_ptr<Service> install(std::unique_ptr<Service> s) {
    std::unique_ptr<Service> old = std::move(current());
    current() = s ? std::move(s) : std::make_unique<Dialogs>();
    return old;
}

void info(QWidget* parent, const QString& text, const QString& title) {
    service().message(parent, title, text, Ok, Icon::Information);
}
void warn(QWidget* parent, const QString& text, const QString& title) {
    service().message(parent, title, text, Ok, Icon::Warning);
}
void error(QWidget* parent, const QString& text, const QString& title) {
    service().message(parent, title, text, Ok, Icon::Critical);
}
// Any answer but Yes is false, a closed box or a scripted Cancel included.
bool ask(QWidget* parent, const QString& text, const QString& title) {
    return service().message(parent, title, text, Yes | No, Icon::Question) == Yes;
}
// Title and prompt change places between this function and Service::input(). Both are QString, so
// the compiler would not notice a mix-up.
std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title, const QString& value) {
    return service().input(parent, title, prompt, value);
}
QString openFile(QWidget* parent, const QString& title, const QString& filter) {
    return service().openFile(parent, title, filter);
}
QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& suggested) {
    return service().saveFile(parent, title, filter, suggested);
}

// A queued answer is returned as it is, without a look at btns.
int Script::message(QWidget*, const QString& title, const QString& text, int btns, Icon icon, int defaultButton) {
    shown.append({Shown::Message, title, text, btns, icon, defaultButton});
    if (!buttons.empty()) {
        const int b = buttons.front();
        buttons.pop_front();
        return b;
    }
    // With an empty queue Yes | No gives Yes and Ok | Cancel gives Ok. defaultButton is recorded
    // but does not affect the answer.
    for (int b : {Ok, Yes, No, Cancel})
        if (btns & b) return b;
    return Ok;
}

// The proposed value is neither recorded nor returned. With texts {nullopt, "a"} the calls give
// nullopt, "a", then nullopt again.
std::optional<QString> Script::input(QWidget*, const QString& title, const QString& prompt, const QString&) {
    shown.append({Shown::Input, title, prompt});
    if (texts.empty()) return std::nullopt;
    // A cancelled input is a scripted nullopt; the text is taken out before its slot goes.
    std::optional<QString> t;
    if (texts.front()) t.emplace(std::move(*texts.front()));
    texts.pop_front();
    return t;
}

// Open and save choices take from the same files queue, in the order of the calls.
QString Script::openFile(QWidget*, const QString& title, const QString&) {
    shown.append({Shown::OpenFile, title, title});
    if (files.empty()) return QString();
    const QString f = files.front();
    files.pop_front();
    return f;
}

// The suggested name is ignored, so a test must queue the full path it wants.
QString Script::saveFile(QWidget*, const QString& title, const QString&, const QString&) {
    shown.append({Shown::SaveFile, title, title});
    if (files.empty()) return QString();
    const QString f = files.front();
    files.pop_front();
    return f;
}

QStringList Script::messageTexts() const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == Shown::Message) out << s.text;
    return out;
}

ScriptScope::ScriptScope() {
    auto s = std::make_unique<Script>();
    // Taken before the move empties s; install() owns the Script from then on.
    script_ = s.get();
    previous_ = install(std::move(s));
}

// The Script that install() returns is destroyed here, so script_ must not outlive the scope.
// Nested scopes must end in reverse order, as each holds the service it displaced.
ScriptScope::~ScriptScope() { install(std::move(previous_)); }

}  // namespace zarv::ui
