// What the areas register against what the navigation names: every window a
// menu, a toolbar, a page, an icon, the tree or a list opens is there or is
// still to come; every filler and toolbar handler belongs to a page or frame.
#include <QDialog>
#include <QSet>
#include <stdexcept>

#include "app/main/Pages.h"
#include "app/main/Windows.h"
#include "app/main/frmMain.h"
#include "tests/app/common/UnknownNames.h"
#include "tests/app/main/AppTest.h"

namespace zarv::test {
namespace {

// The windows the navigation names that no area has brought yet. An area
// that lands takes its windows off this list.
const std::vector<const char*> kNotBuiltYet = {};

// Every window name the navigation refers to, with where it is named.
QHash<QString, QString> namedWindows(const app::frmMain& m) {
    QHash<QString, QString> out;
    for (const QString& command : m.commandNames())
        if (const QString w = m.windowOf(command); !w.isEmpty()) out.insert(w, command);
    for (const app::ListDef& l : app::listTable())
        if (l.window) out.insert(QString::fromLatin1(l.window), QString::fromLatin1(l.name));
    const auto page = [&out](const QString& name, const QString& from) {
        if (const app::PageDef* p = app::findPage(name); p && p->dialog)
            out.insert(QString::fromLatin1(p->dialog), from);
    };
    for (const app::PageDef& p : app::pageTable()) page(QString::fromUtf8(p.name), QString::fromUtf8(p.name));
    for (const app::IconDef& i : app::iconTable())
        if (i.page) page(QString::fromUtf8(i.page), QString::fromLatin1(i.key));
    for (const app::TreeNodeDef& n : app::treeTable()) page(QString::fromUtf8(n.caption), QString::fromUtf8(n.caption));
    return out;
}

class RegistryTest : public AppTest {};

TEST_F(RegistryTest, EveryWindowTheNavigationNamesIsRegisteredOrNotBuiltYet) {
    app::frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    const QHash<QString, QString> named = namedWindows(*m);
    const QStringList registered = app::WindowRegistry::instance().names();
    QSet<QString> toCome;
    for (const char* w : kNotBuiltYet) toCome.insert(QString::fromLatin1(w));

    // A list the report menu shows at once opens without a window of its own.
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        EXPECT_TRUE(registered.contains(it.key()) || app::hasWindow(it.key()) || toCome.contains(it.key()))
            << qPrintable(it.key()) << " named by " << qPrintable(it.value());
    for (const QString& w : toCome) {
        EXPECT_FALSE(registered.contains(w)) << qPrintable(w) << " is built: take it off the list";
        EXPECT_TRUE(named.contains(w)) << qPrintable(w) << " is named nowhere";
    }
    // The navigation reaches pages and groups that exist.
    for (const app::IconDef& i : app::iconTable())
        EXPECT_TRUE(i.page ? app::findPage(QString::fromUtf8(i.page)) != nullptr
                           : app::findIconGroup(QString::fromUtf8(i.group)) != nullptr)
            << i.key;
}

// Built windows that no command opens are registered all the same.
TEST_F(RegistryTest, BuiltWindowsNoCommandOpensAreRegistered) {
    const QStringList registered = app::WindowRegistry::instance().names();
    for (const char* w : {"frmCusDepMod", "frmCusEnpMod", "frmCuPerSerach", "frmFixHisShow", "frmRepairShow",
                          "frmFixHisSerach", "frmOnHireSerachYQ", "frmYDToOK"})
        EXPECT_TRUE(registered.contains(QString::fromLatin1(w))) << w;
}

// Built, no window looks up a field or a list property it does not have.
TEST_F(RegistryTest, EveryRegisteredWindowIsBuiltUnderItsOwnName) {
    app::frmMain* m = mainFor(rightsText());
    ASSERT_NE(m, nullptr);
    const QStringList registered = app::WindowRegistry::instance().names();
    EXPECT_FALSE(registered.isEmpty());
    for (const QString& name : registered) {
        UnknownNames unknown;
        const std::unique_ptr<QDialog> w = app::createWindow(name, m->context());
        ASSERT_NE(w, nullptr) << qPrintable(name);
        EXPECT_EQ(w->objectName(), name);
        EXPECT_EQ(w->parentWidget(), m) << qPrintable(name);
        EXPECT_TRUE(unknown.seen.isEmpty()) << qPrintable(name) << ": " << qPrintable(unknown.seen.join(u' '));
    }
    EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(u'|'));
}

TEST_F(RegistryTest, FillersAndToolbarHandlersBelongToPagesAndFrames) {
    QSet<QString> toolbars;
    for (const app::FrameDef& f : app::frameTable())
        for (const app::FramePart& p : f.parts)
            if (p.toolbar) toolbars.insert(QString::fromLatin1(p.toolbar));
    const app::PageRegistry& pages = app::PageRegistry::instance();
    EXPECT_FALSE(pages.filledPages().isEmpty());
    for (const QString& page : pages.filledPages()) {
        const app::PageDef* p = app::findPage(page);
        ASSERT_NE(p, nullptr) << qPrintable(page);
        EXPECT_NE(p->frame, nullptr) << qPrintable(page) << ": a dialog page has nothing to fill";
    }
    for (const QString& toolbar : pages.handledToolbars()) EXPECT_TRUE(toolbars.contains(toolbar)) << qPrintable(toolbar);
}

TEST_F(RegistryTest, AWindowRefillsThePageItWasOpenedFromByTheUsersShop) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    ASSERT_NE(m, nullptr);
    QStringList calls;
    const app::Filler before = app::setPageFiller(QStringLiteral("汽修厂信息"), [&](const app::FillContext& c) {
        calls << QStringLiteral("%1|%2").arg(c.headOffice).arg(c.shop);
    });
    m->OpenPage(QStringLiteral("汽修厂信息"));
    const app::WindowContext c = m->context(QStringLiteral("lstRepair"));
    EXPECT_EQ(c.page, QStringLiteral("汽修厂信息"));
    EXPECT_EQ(c.list, QStringLiteral("lstRepair"));
    EXPECT_EQ(c.parent, m);
    EXPECT_EQ(c.session.shop(), QStringLiteral("东城店"));
    m->OpenPage(QStringLiteral("职员信息"));  // another page shown since
    EXPECT_TRUE(c.refill(m));
    app::setPageFiller(QStringLiteral("汽修厂信息"), before);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("0|东城店"), QStringLiteral("0|东城店")}));
    // Without a host nothing is refilled.
    app::WindowContext alone;
    alone.page = QStringLiteral("汽修厂信息");
    EXPECT_TRUE(alone.refill(nullptr));
    EXPECT_TRUE(shown().isEmpty());
}

// A filler that fails is reported once, with its text, and the refill says so;
// the page a window names is refilled in place of the one it was opened from.
TEST_F(RegistryTest, ARefillThatFailsIsReportedOnce) {
    app::frmMain* m = mainFor(rightsText(), QStringLiteral("东城店"));
    ASSERT_NE(m, nullptr);
    m->OpenPage(QStringLiteral("汽修厂信息"));
    const app::WindowContext c = m->context();
    QStringList calls;
    const app::Filler shops = app::setPageFiller(QStringLiteral("汽修厂信息"), [&](const app::FillContext&) {
        calls << QStringLiteral("汽修厂信息");
        throw std::runtime_error("list gone");
    });
    const app::Filler staff = app::setPageFiller(QStringLiteral("职员信息"), [&](const app::FillContext&) {
        calls << QStringLiteral("职员信息");
    });
    const bool refilled = c.refill(m);
    const bool named = c.refill(m, QStringLiteral("职员信息"));
    app::setPageFiller(QStringLiteral("汽修厂信息"), shops);
    app::setPageFiller(QStringLiteral("职员信息"), staff);
    EXPECT_FALSE(refilled);
    EXPECT_TRUE(named);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("汽修厂信息"), QStringLiteral("职员信息")}));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("错误类型： list gone")});
}

TEST(Registries, ANameGivenTwiceIsRefused) {
    app::WindowRegistry windows;
    windows.add(QStringLiteral("frmTwice"), [](const app::WindowContext&) { return std::unique_ptr<QDialog>(); });
    EXPECT_THROW(
        windows.add(QStringLiteral("frmTwice"), [](const app::WindowContext&) { return std::unique_ptr<QDialog>(); }),
        std::logic_error);
    app::PageRegistry pages;
    pages.filler("车辆信息", [](const app::FillContext&) {});
    EXPECT_THROW(pages.filler("车辆信息", [](const app::FillContext&) {}), std::logic_error);
    pages.toolbar("Toolbar9", [](app::PageHost&, int) {});
    EXPECT_THROW(pages.toolbar("Toolbar9", [](app::PageHost&, int) {}), std::logic_error);
    pages.list({.name = "lstVe", .columns = {{"车牌号", "SerialNumber"}}});
    EXPECT_THROW(pages.list({.name = "lstVe"}), std::logic_error);
    using app::older::Kind;
    pages.older({{.list = "lstVe", .index = 1, .kind = Kind::Nothing}});
    EXPECT_THROW(pages.older({{.list = "lstVe", .index = 1, .kind = Kind::Export}}), std::logic_error);
    pages.olderFiller("ShowVehicleNameM", [](app::PageHost&, const QString&) {});
    EXPECT_THROW(pages.olderFiller("ShowVehicleNameM", [](app::PageHost&, const QString&) {}), std::logic_error);
}

}  // namespace
}  // namespace zarv::test
