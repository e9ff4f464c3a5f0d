// The pin table page: a linked list of the connectors and one table each.
#include <charconv>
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
void DataCell(THtmlGenerator& h, std::string_view text) { h.AddCell(text, "left", "", false); }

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

}  // namespace

bool TQuorrel::WriteHtm(const TMainBoard& board, const std::string& fileName, std::string* failure) {
    THtmlGenerator h;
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
            h.BeginRow();
            DataCell(h, p.GetName());
            if (type != CONNECTOR_NONE && !p.GetName().empty() && p.GetName()[0] == '$') {
                for (int k = 0; k < 3; ++k) DataCell(h, "-");
            } else {
                DataCell(h, p.GetLocation());
                DataCell(h, p.GetDirectionText());
                DataCell(h, IOStandardText(p.GetIOStandard()));
            }
            const int n = p.GetDaughterPinIndex();
            if (type != CONNECTOR_NONE) DataCell(h, fmc ? FmcPinText(n).View() : NumberText("", n).View());
            if (daughterColumn) DataCell(h, NumberText("", n).View());
            h.EndRow();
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
