// The board-blocks table: for every board with a definition, what it adds
// to the .qsf and the top-level module and which controllers it exports.
// Each board keeps its blocks beside its definition (<Board>Blocks); the
// settings-class boards let their settings object write them, and a board
// that adds nothing points at the empty blocks. A new board joins by its row.
#include <cstring>
#include <iterator>

#include "boards/calvenna/CONFIG_CALVENNA.h"
#include "boards/cendrow/CONFIG_CENDROW.h"
#include "boards/drevalt/CONFIG_DREVALT.h"
#include "boards/fennick/CONFIG_FENNICK.h"
#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "boards/gorrivent/ConfigGorrivent.h"
#include "boards/junivar/CONFIG_JUNIVAR.h"
#include "boards/kelmarin/CONFIG_KELMARIN.h"
#include "boards/ketterin/CONFIG_KETTERIN.h"
#include "boards/lavenrod/CONFIG_LAVENROD.h"
#include "boards/lumbrin/CONFIG_LUMBRIN.h"
#include "boards/malvoro/ConfigMalvoro.h"
#include "boards/marrick/CONFIG_MARRICK.h"
#include "boards/morvast/CONFIG_MORVAST.h"
#include "boards/orvale/CONFIG_ORVALE.h"
#include "boards/ostrivo/CONFIG_OSTRIVO.h"
#include "boards/pastovin/CONFIG_PASTOVIN.h"
#include "boards/pellavo/CONFIG_PELLAVO.h"
#include "boards/pravelle/CONFIG_PRAVELLE.h"
#include "boards/quasset/CONFIG_QUASSET.h"
#include "boards/rusketh/CONFIG_RUSKETH.h"
#include "boards/skellan/CONFIG_SKELLAN.h"
#include "boards/sorrevan/ConfigSorrevan.h"
#include "boards/spindra/CONFIG_SPINDRA.h"
#include "boards/tovrelle/CONFIG_TOVRELLE.h"
#include "boards/vornel/CONFIG_VORNEL.h"
#include "boards/wendaro/CONFIG_WENDARO.h"
#include "model/BoardBlocks.h"
#include "model/ExtPllVerilog.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

// The settings-class boards: their settings object writes both blocks and
// the controllers, from the tables its class lists.
class TSettingsClassBlocks : public TBoardBlocks {
public:
    using Files = std::vector<TVerilogFile> (*)();
    explicit TSettingsClassBlocks(Files files) : m_files(files) {}
    std::vector<TVerilogFile> ControllerFiles() const override { return m_files(); }
    std::string ExtraQsfText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraQsfText();
    }
    std::string ExtraVerilogText(const TMainBoard& board) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExtraVerilogText();
    }
    bool ExportOwnVerilog(const TMainBoard& board, const std::string& projectFolder,
                          std::string* failure) const override {
        Q_ASSERT(board.m_pConfigBoard);
        return board.m_pConfigBoard->ExportVerilogIP(projectFolder, failure);
    }

private:
    Files m_files;
};

const TBoardBlocks kNothing;
const TSettingsClassBlocks kSorrevan(&TConfigSorrevan::ControllerFiles);
const TSettingsClassBlocks kMalvoro(&TConfigMalvoro::ControllerFiles);
const TSettingsClassBlocks kGorrivent(&TConfigGorrivent::ControllerFiles);

struct BlocksRow {
    uint8_t boardId;
    const TBoardBlocks& (*blocks)();
};

const TBoardBlocks& Nothing() { return kNothing; }
const TBoardBlocks& Sorrevan() { return kSorrevan; }
const TBoardBlocks& Malvoro() { return kMalvoro; }
const TBoardBlocks& Gorrivent() { return kGorrivent; }

// One row per board that has a definition (the Nimbrel and the Ambrevel have none).
const BlocksRow kBlocks[] = {
    {MAINBOARD_VORNEL, &VornelBlocks},     {MAINBOARD_QUASSET, &QuassetBlocks},   {MAINBOARD_LUMBRIN, &LumbrinBlocks},
    {MAINBOARD_PELLAVO, &PellavoBlocks},   {MAINBOARD_SKELLAN, &SkellanBlocks},   {MAINBOARD_TINDREL, &Nothing},
    {MAINBOARD_BRENVIK, &Nothing},         {MAINBOARD_MORVAST, &MorvastBlocks},   {MAINBOARD_CALVENNA, &CalvennaBlocks},
    {MAINBOARD_FENNICK, &FennickBlocks},   {MAINBOARD_ORVALE, &OrvaleBlocks},     {MAINBOARD_GALLOWYN, &GallowynBlocks},
    {MAINBOARD_RESSIK, &Nothing},          {MAINBOARD_WENDARO, &WendaroBlocks},   {MAINBOARD_OSTRIVO, &OstrivoBlocks},
    {MAINBOARD_KELMARIN, &KelmarinBlocks}, {MAINBOARD_PASTOVIN, &PastovinBlocks}, {MAINBOARD_DREVALT, &DrevaltBlocks},
    {MAINBOARD_HOLVENNE, &Nothing},        {MAINBOARD_MARRICK, &MarrickBlocks},   {MAINBOARD_TOVRELLE, &TovrelleBlocks},
    {MAINBOARD_SPINDRA, &SpindraBlocks},   {MAINBOARD_KETTERIN, &KetterinBlocks}, {MAINBOARD_JUNIVAR, &JunivarBlocks},
    {MAINBOARD_PRAVELLE, &PravelleBlocks}, {MAINBOARD_SORREVAN, &Sorrevan},       {MAINBOARD_THRENVIK, &Nothing},
    {MAINBOARD_MALVORO, &Malvoro},         {MAINBOARD_FRISANDE, &Nothing},        {MAINBOARD_GORRIVENT, &Gorrivent},
    {MAINBOARD_LAVENROD, &LavenrodBlocks}, {MAINBOARD_RUSKETH, &RuskethBlocks},   {MAINBOARD_CENDROW, &CendrowBlocks},
};

}  // namespace
const TBoardBlocks* FindBoardBlocks(uint8_t boardId) {
    for (const BlocksRow& r : kBlocks)
        if (r.boardId == boardId) return &r.blocks();
    return nullptr;
}

const TBoardBlocks& BoardBlocksOf(uint8_t boardId) {
    if (const TBoardBlocks* blocks = FindBoardBlocks(boardId)) return *blocks;
    // No definition fills a model for this id.
    Q_ASSERT(!"a board with a definition");
    return kNothing;
}
