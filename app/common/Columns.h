#pragma once
// A list's columns declared as rows, one per column: its header and the
// record property it shows, with what differs said by name. The page lists
// (app/main/Pages.h) and the windows' own lists (PageList) are declared so.
//   {"车牌号", "SerialNumber"}, col(">金额(元)", "Fee").amount().total(), col("编号", "BH").leftOut()

namespace zarv::app {

// How a column's cells are shown and written by a page's export.
enum class Cell {
    Text,     // its text
    Amount,   // an amount: the list shows it with two places, the export writes it as a number
    Number,   // its text under "编号", in place of the running number
    LeftOut,  // not exported
};

struct ColumnDef {
    const char* header;             // a ">" in front aligns the column right
    const char* property;           // what the column shows of each record ("" nothing)
    const char* caption = nullptr;  // its header in the page's export (nullptr: the list's)
    Cell cell = Cell::Text;
    bool summed = false;            // the export's totals row sums it, `totalLabel` left of it
    int width = 0;                  // twips, where the list gives its width (0: fitted to the texts)
    const char* exportBefore = nullptr;  // the page's export puts it in front of the column with
                                         // this header (nullptr: where the list has it)

    constexpr ColumnDef exportAs(const char* c) const { return with([c](ColumnDef& d) { d.caption = c; }); }
    constexpr ColumnDef amount() const { return with([](ColumnDef& d) { d.cell = Cell::Amount; }); }
    constexpr ColumnDef number() const { return with([](ColumnDef& d) { d.cell = Cell::Number; }); }
    constexpr ColumnDef leftOut() const { return with([](ColumnDef& d) { d.cell = Cell::LeftOut; }); }
    constexpr ColumnDef total() const { return with([](ColumnDef& d) { d.summed = true; }); }
    constexpr ColumnDef twips(int w) const { return with([w](ColumnDef& d) { d.width = w; }); }
    constexpr ColumnDef exportedBefore(const char* header) const {
        return with([header](ColumnDef& d) { d.exportBefore = header; });
    }

private:
    template <class F>
    constexpr ColumnDef with(F f) const {
        ColumnDef d = *this;
        f(d);
        return d;
    }
};
constexpr ColumnDef col(const char* header, const char* property) { return {header, property}; }

}  // namespace zarv::app
