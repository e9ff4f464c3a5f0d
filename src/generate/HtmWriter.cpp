// The pin table page: a linked list of the connectors and one table each.
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "generate/HtmlGenerator.h"
#include "generate/Quorrel.h"
#include "model/MainBoard.h"
#include "model/PinParsing.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

void HeaderCell(THtmlGenerator& h, std::string_view text) { h.AddCell(text, "left", "Khaki", true); }

// A number's text in a buffer of the caller's: the cells are written
// without a string of their own.
class NumberText {
public:
    NumberText(std::string_view prefix, int n) {
        prefix.copy(text_, prefix.size());
        size_ = static_cast<size_t>(std::to_chars(text_ + prefix.size(), text_ + sizeof text_, n).ptr - text_);
    }
    std::string_view View() const { return {text_, size_}; }

private:
    char text_[24];
    size_t size_;
};

// FMC pins are named by row letter (no I) and number, 40 per row.
NumberText FmcPinText(int n) {
    static const char* const kRows[] = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K"};
    const int row = (n - 1) / 40;
    // Past the last row there is no letter to give; the plain number is shown.
    if (row < 0 || row >= 10) return NumberText("", n);
    return NumberText(kRows[row], (n - 1) % 40 + 1);
}

// At least the page's size: a row of at most six cells per used pin around
// its texts (a direction, an IO standard and a pin index are short), a
// table with its heading and link per connector, and the page's head.
size_t PageBound(const TMainBoard& board) {
    size_t bytes = 4096;
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        bytes += 512 + 3 * (con->GetName().size() + con->GetDescription().size());
        for (const TPin& p : con->UsedPins()) bytes += 256 + p.GetName().size() + p.GetLocation().size();
    }
    return bytes;
}

}  // namespace

bool TQuorrel::WriteHtm(const TMainBoard& board, const std::string& fileName, std::string* failure) {
    THtmlGenerator h;
    h.Reserve(PageBound(board));
    h.BeginDocument();
    h.AddHeading(platform::Format("%s Configuration", board.GetDisplayName().c_str()), 1, "center");
    h.AddLineBreaks(2);
    h.AddHeading("Pin Assignments:", 2, "left");
    h.BeginList(false);
    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const std::string& name = board.GetConnector(c)->GetName();
        h.AddLink(name, h.ListItemText(name));
        h.AddLineBreaks(1);
    }
    h.EndList(false);
    h.AddLineBreaks(3);
    h.AddHeading("Pin Assignment Table:", 2, "left");

    for (int c = 0; c < board.GetConnectorCount(); ++c) {
        const TConnector* con = board.GetConnector(c);
        const uint8_t type = con->GetType();
        // A master connector that never got a card has no card type to show.
        const bool daughterColumn =
            type != CONNECTOR_NONE && con->GetDaughterType() != CONNECTOR_NONE && con->GetDaughterType() != type;
        h.AddAnchorHeading(con->GetName(), "");
        h.BeginTable(3, type != CONNECTOR_NONE ? con->GetDescription() : con->GetName(), "left");
        h.AddLineBreaks(2);
        h.BeginRow();
        for (const char* title : {"Name", "Location", "Direction", "Standard"}) HeaderCell(h, title);
        if (type != CONNECTOR_NONE) HeaderCell(h, platform::Format("%s Pin Index", ConnectorTypeName(type).c_str()));
        if (daughterColumn)
            HeaderCell(h, platform::Format("Daughter %s Pin Index", ConnectorTypeName(con->GetDaughterType()).c_str()));
        h.EndRow();

        const bool fmc = type == CONNECTOR_FMC_HPC || type == CONNECTOR_FMC_LPC;
        for (const TPin& p : con->UsedPins()) {
            std::array<std::string_view, 6> cells;
            size_t count = 0;
            cells[count++] = p.GetName();
            std::string direction;
            if (type != CONNECTOR_NONE && !p.GetName().empty() && p.GetName()[0] == '$') {
                for (int k = 0; k < 3; ++k) cells[count++] = "-";
            } else {
                cells[count++] = p.GetLocation();
                direction = p.GetDirectionText();
                cells[count++] = direction;
                cells[count++] = IOStandardText(p.GetIOStandard());
            }
            const int n = p.GetDaughterPinIndex();
            const NumberText index = fmc ? FmcPinText(n) : NumberText("", n), daughterIndex("", n);
            if (type != CONNECTOR_NONE) cells[count++] = index.View();
            if (daughterColumn) cells[count++] = daughterIndex.View();
            h.AddDataRow(std::span(cells.data(), count));
        }
        h.EndTable();
    }
    h.EndDocument();
    // The panel's box names only the project file; the failure names the page.
    std::string error;
    if (h.SaveToFile(platform::ChangeFileExt(fileName, ".htm"), &error)) return true;
    if (failure) *failure = error;
    return false;
}
