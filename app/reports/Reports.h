#pragma once
// The program's reports: the commands of the three data environments, the
// designs bound to them, and the print paths the windows take. Each area
// declares its own commands, designs and families (Family.h) from its folder:
//   ZARV_REPORTS(sellers) {
//       library.commands.add(report::procedure(kEnv1, "CarSaleByID", "CarSaleSerach1", "CarSaleID integer"));
//       library.addDesign(report::buildRecord(recordDesign(...)));
//       addFamily(library, vehicles());
//   }
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/report/Builders.h"
#include "platform/report/Library.h"
#include "platform/report/ReportData.h"

class QWidget;

namespace zarv::reports {

// The three data environments.
inline const QString kEnv1 = QStringLiteral("DataEnvironment1");
inline const QString kEnv2 = QStringLiteral("DataEnvironment2");
inline const QString kEnv3 = QStringLiteral("DataEnvironment3");

using Registration = void (*)(report::Library& library);
// Keeps an area's declarations for the library; they run when it is first used.
bool registerReports(Registration r);

// The databases the program's commands run on: the main one and the vehicle
// exchange, each as its connection settings say when an environment is made.
report::Databases databases();

// Every command and design the areas declared, bound to those databases.
const report::Library& library();

// The "打印" button of a record window: runs the design's command with the
// record's key, shows the design and releases the environment. A failure is
// shown with its number and text; returns whether the report was shown.
bool printRecord(QWidget* parent, const QString& design, const QVariantList& values,
                 const report::Library& lib = library());

// Shows the design modally over its command's rows in its environment (run
// before, or run now without values); when there are none, the preview's
// title says so after the caption. Does not release the environment.
void showDesign(const report::Library& lib, const QString& design, QWidget* parent);
// The same over rows at hand.
void previewRows(const report::Design& design, const report::ReportData& data, QWidget* parent);
// What that title says.
extern const QString kNoRowsTitle;

// A list printed directly (the report menu): shows the design over its
// parameterless command and releases the environment; failures as above.
bool showList(QWidget* parent, const QString& design, const report::Library& lib = library());

// Short forms of the design declarations.
report::Column column(const char* caption, const char* field, report::Align align = report::Align::Left,
                      int weight = 0);
report::Field field(const char* caption, const char* field);
report::ListDef listDesign(const char* name, const char* caption, const QString& env, const char* command);
// The key values, which print whole: contract, reservation and document
// numbers, customer and member numbers, plates, ID-card and licence numbers,
// phone and fax numbers.
enum class Key { None, Contract, Reservation, Document, Customer, Plate, Identity, Phone };
// The kind of key a field holds, by its name.
Key keyOf(const QString& field);
// A customer number as long as registration takes it.
inline constexpr int kCustomerNumberLength = 9;
// The longest value of a key as the system makes or accepts it: the contract
// and reservation numbers documentNumber makes with the longest prefix and
// customer number, a document number with the longest prefix, the new-energy
// plate, an 18-character ID or licence, a phone as long as registration takes it.
QString longestKey(Key key);
// The longest value a field prints: its key's, a date and time, nine digits
// of money, a street address of twelve characters and a number, a six-digit
// postcode, or "" where no length is usual.
QString usualLongest(const QString& field);
// A list design whose columns are each as wide as their longest usual value.
report::Design fittedList(report::ListDef def);
// A flat list of a whole table: its columns over its totals; the printed
// title where not the caption.
report::Design flatList(const char* name, const char* caption, const QString& env, const char* command,
                        std::vector<report::Column> columns, std::vector<report::Total> totals = {},
                        const char* title = nullptr);
report::RecordDef recordDesign(const char* name, const char* caption, const QString& env, const char* command,
                               std::vector<report::Field> fields);

}  // namespace zarv::reports

// Declares report commands and designs at load time.
#define ZARV_REPORTS(tag)                                                                      \
    static void zarvRegisterReports_##tag(::zarv::report::Library& library);                   \
    [[maybe_unused]] static const bool zarvReportsRegistered_##tag =                           \
        ::zarv::reports::registerReports(&zarvRegisterReports_##tag);                          \
    static void zarvRegisterReports_##tag(::zarv::report::Library& library)
