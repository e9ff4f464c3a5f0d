#pragma once
// The boards whose expansion is two 40-pin GPIO headers that one 80-pin card
// can take as a pair, and whose other parts are on-board groups each ticked
// by a check box of its own. A board of this family is one table,
// TGpioPairBoard<RECORD>: its check boxes with their record flags, captions
// and outlines, its groups as kit rows, its device, its header locations and
// the facts of its panel. The definition walker below and the panel template
// (BoardPanelGpioPair.h) read it; the record type is the board's own.
#include <cstdint>
#include <string>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/PanelFlagRow.h"
#include "model/BoardBlocks.h"
#include "model/MainBoard.h"

// One on-board group of the definition: added when any of its flags is set.
template <class R>
struct TGpioPairGroup {
    const char* name;
    std::vector<uint8_t R::*> anyOf;
    std::vector<kit::TPinRow> pins;
    std::string (*nameOf)(const R&) = nullptr;  // a name that depends on the record
    char instance = 0;                          // fills "%c" in the pin names
};

template <class R>
struct TGpioPairBoard {
    uint8_t boardId;
    void (*build)(TMainBoard*, const R*);  // Build<Board>Board
    kit::TDeviceRow device;
    std::vector<panelkit::TTableFlag<R>> flags;  // the check boxes, in the panel's order
    std::vector<TGpioPairGroup<R>> groups;       // in the generated files' order
    const char* const* headerLocations;          // GPIO-0's and GPIO-1's location strings
    // The .qsf line the board adds while a pin stands at `qsfLocation`.
    const char* qsfLocation;
    const char* qsfText;
    // The panel.
    const char* boardFolder;  // CodeGenerated/<boardFolder>/
    const char* projectName;  // the default
    const char* formCaption;
    const char* title;    // over the board picture
    const char* picture;  // its outline table places the shapes
    int clientWidth, clientHeight;
    int penWidth = 2;  // of the outlines
    // The template panels of the family: their frame variants, the check
    // boxes in two columns (the first `leftColumn` rows on the left), the HPS
    // reminder while `hpsFlag` is ticked, and batch generation over the GPIO
    // card list when `batchFormat` names the projects ("JUNIVAR_GPIO_%s").
    bool templatePanel = false;
    size_t leftColumn = 0;
    uint8_t R::*hpsFlag = nullptr;
    const char* batchFormat = nullptr;
    int pictureWidth = 360, pictureHeight = 270;
    // false: the lists hold 40-pin cards only and no pair is built.
    bool eightyPinPair = true;
    // Names every 40-pin header in its description ("GPIO connect to ...");
    // null: each header's own name.
    const char* headerDescriptionName = nullptr;
    bool chipLogo = true;  // false: the maker's logo alone
    // Dotted outlines the layout draws that no operation shows or hides.
    std::vector<const char*> fixedOutlines = {};
    const char* boardPanelName = nullptr;  // the picture's panel, where the layout names it
};

// The definition's steps after the record's head is checked: the device, the
// ticked groups in the table's order, then the headers (the pair on master
// 18 when GPIO-0 holds an 80-pin card, else each header with a card).
template <class R>
void BuildGpioPairBoard(TMainBoard* board, const TGpioPairBoard<R>& table, const R& config) {
    board->ClearConnectors();
    kit::SetDevice(board, &table.device, 1, 0);
    for (const TGpioPairGroup<R>& g : table.groups) {
        bool ticked = false;
        for (uint8_t R::*flag : g.anyOf) ticked = ticked || config.*flag != 0;
        if (!ticked) continue;
        kit::TGroup group(g.nameOf ? g.nameOf(config) : std::string(g.name));
        for (const kit::TPinRow& row : g.pins) group.Row(row, g.instance);
        group.Add(board);
    }
    kit::AddGpioHeaders(board, config.nGpioDaughterId, table.headerLocations[GPIO_0], table.headerLocations[GPIO_1], {},
                        table.headerDescriptionName);
}

// What a board of the family adds to the .qsf: one text while a pin stands
// at one location.
class TLocationQsfBlocks : public TBoardBlocks {
public:
    TLocationQsfBlocks(const char* location, const char* text) : m_Location(location), m_Text(text) {}
    std::string ExtraQsfText(const TMainBoard& board) const override {
        return board.IsLocationUsed(m_Location) ? m_Text : "";
    }

private:
    const char* m_Location;
    const char* m_Text;
};
