// The blocks of the boards that do not provide their own yet: a board that
// is written on the board kit keeps its blocks with its definition and
// joins the table below by its own row.
#include <cstring>
#include <iterator>

#include "boards/CONFIG_CALVENNA.h"
#include "boards/CONFIG_CENDROW.h"
#include "boards/CONFIG_DREVALT.h"
#include "boards/CONFIG_FENNICK.h"
#include "boards/CONFIG_GALLOWYN.h"
#include "boards/CONFIG_JUNIVAR.h"
#include "boards/CONFIG_KELMARIN.h"
#include "boards/CONFIG_KETTERIN.h"
#include "boards/CONFIG_LAVENROD.h"
#include "boards/CONFIG_LUMBRIN.h"
#include "boards/CONFIG_MARRICK.h"
#include "boards/CONFIG_MORVAST.h"
#include "boards/CONFIG_ORVALE.h"
#include "boards/CONFIG_OSTRIVO.h"
#include "boards/CONFIG_PASTOVIN.h"
#include "boards/CONFIG_PELLAVO.h"
#include "boards/CONFIG_QUASSET.h"
#include "boards/CONFIG_RUSKETH.h"
#include "boards/CONFIG_SKELLAN.h"
#include "boards/CONFIG_SPINDRA.h"
#include "boards/CONFIG_TOVRELLE.h"
#include "boards/CONFIG_VORNEL.h"
#include "boards/CONFIG_WENDARO.h"
#include "model/BoardBlocks.h"
#include "model/ExtPllVerilog.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

#define NCEO "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\""
#define RULE "#============================================================\r\n"

namespace {

// One block of a board's .qsf text: written always (no locations) or when
// any of the comma-separated locations is in use.
struct QsfRule {
    uint8_t boardId;
    const char* anyOfLocations;
    const char* text;
};

const QsfRule kQsfRules[] = {
    {MAINBOARD_PRAVELLE, "C7,D6,D8,E10,E9",
     "\r\n" RULE "# disable config pin so bank8 can use 1.2V \r\n" RULE
     "set_global_assignment -name AUTO_RESTART_CONFIGURATION ON\r\n"
     "set_global_assignment -name ENABLE_CONFIGURATION_PINS OFF\r\n"
     "set_global_assignment -name ENABLE_BOOT_SEL_PIN OFF\r\n"
     "\r\n"},
};


bool AnyInUse(const TMainBoard& board, const char* locations) {
    std::string list = locations;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (board.IsLocationUsed(list.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

std::string RulesText(const TMainBoard& board) {
    std::string s;
    for (const QsfRule& r : kQsfRules)
        if (r.boardId == board.GetMainBoardId() && (!r.anyOfLocations || AnyInUse(board, r.anyOfLocations)))
            s += r.text;
    return s;
}

// The .qsf rules of the table above and nothing else.
class TRuleBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override { return RulesText(board); }
};

// The settings-class boards: their settings object writes both blocks.
class TSettingsClassBlocks : public TBoardBlocks {
public:
    std::string ExtraQsfText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraQsfText();
    }
    std::string ExtraVerilogText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraVerilogText();
    }
    bool ExportOwnVerilog(const TMainBoard& board, const std::string& projectFolder) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExportVerilogIP(projectFolder);
    }
};

const TRuleBlocks kRules;
const TBoardBlocks kNothing;
const TSettingsClassBlocks kSettingsClass;

struct BlocksRow {
    uint8_t boardId;
    const TBoardBlocks& (*blocks)();
};

const TBoardBlocks& Rules() { return kRules; }
const TBoardBlocks& Nothing() { return kNothing; }
const TBoardBlocks& SettingsClass() { return kSettingsClass; }

// One row per board that has a definition (the Nimbrel and the Ambrevel have none).
const BlocksRow kBlocks[] = {
    {MAINBOARD_VORNEL, &VornelBlocks}, {MAINBOARD_QUASSET, &QuassetBlocks}, {MAINBOARD_LUMBRIN, &LumbrinBlocks},
    {MAINBOARD_PELLAVO, &PellavoBlocks}, {MAINBOARD_SKELLAN, &SkellanBlocks},   {MAINBOARD_TINDREL, &Nothing},
    {MAINBOARD_BRENVIK, &Nothing},  {MAINBOARD_MORVAST, &MorvastBlocks}, {MAINBOARD_CALVENNA, &CalvennaBlocks},
    {MAINBOARD_FENNICK, &FennickBlocks}, {MAINBOARD_ORVALE, &OrvaleBlocks},    {MAINBOARD_GALLOWYN, &GallowynBlocks},
    {MAINBOARD_RESSIK, &Nothing},   {MAINBOARD_WENDARO, &WendaroBlocks}, {MAINBOARD_OSTRIVO, &OstrivoBlocks},
    {MAINBOARD_KELMARIN, &KelmarinBlocks}, {MAINBOARD_PASTOVIN, &PastovinBlocks}, {MAINBOARD_DREVALT, &DrevaltBlocks},
    {MAINBOARD_HOLVENNE, &Nothing}, {MAINBOARD_MARRICK, &MarrickBlocks}, {MAINBOARD_TOVRELLE, &TovrelleBlocks},
    {MAINBOARD_SPINDRA, &SpindraBlocks},  {MAINBOARD_KETTERIN, &KetterinBlocks}, {MAINBOARD_JUNIVAR, &JunivarBlocks},
    {MAINBOARD_PRAVELLE, &Rules},   {MAINBOARD_SORREVAN, &SettingsClass}, {MAINBOARD_THRENVIK, &Nothing},
    {MAINBOARD_MALVORO, &SettingsClass}, {MAINBOARD_FRISANDE, &Nothing}, {MAINBOARD_GORRIVENT, &SettingsClass},
    {MAINBOARD_LAVENROD, &LavenrodBlocks}, {MAINBOARD_RUSKETH, &RuskethBlocks},   {MAINBOARD_CENDROW, &CendrowBlocks},
};

}  // namespace
const TBoardBlocks& BoardBlocksOf(uint8_t boardId) {
    for (const BlocksRow& r : kBlocks)
        if (r.boardId == boardId) return r.blocks();
    // No definition fills a model for this id.
    Q_ASSERT(!"a board with a definition");
    return kNothing;
}
