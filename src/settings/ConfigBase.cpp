/*
 * Reads and writes board settings records as raw bytes, lists the cards a connector can take, and
 * lays cards or memory modules over a board's master connectors. Loading accepts only a file whose
 * size and head match what saving stamps, so the two must agree on the head's offsets. Each card
 * attach first checks the card's connector type, then goes through AttachCard to AttachSteps,
 * which finds the master, builds a temporary daughter board and merges it; the memory modules
 * enter at AttachSteps directly.
 */
#include "settings/ConfigBase.h"

#include <cstring>
#include <memory>
#include <string>

#include "generate/ProjectName.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/Assert.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

namespace {

// Copied out byte by byte because the offset in a character buffer need not be aligned for an
// int32_t. The caller must have checked that the buffer reaches past sizeOffset + 4.
int32_t HeadSize(const unsigned char* bytes, TRecordHead head) {
    int32_t v;
    std::memcpy(&v, bytes + head.sizeOffset, sizeof v);
    return v;
}

// The attach steps report a broken invariant under the unit's name with a
// fixed line per check, the report a user quotes: it stays the same when
// this file is edited.
#define CONFIG_ASSERT(cond, line) ((cond) ? (void)0 : ::platform::AssertFailed(#cond, "ConfigBase", line))

// Master lookup and merge of one step; `fill` builds the daughter board.
template <class Fill>
bool AttachSteps(TMainBoard* board, uint8_t master, const char* pPrefixName, int lookupLine, int updateLine,
                 Fill fill) {
    // The master is looked up before the card is built, so a missing master is reported even for a
    // card without a pin map.
    TConnector* pMasterConn = board->FindMasterConnector(master);
    CONFIG_ASSERT(pMasterConn, lookupLine);
    auto pDaughter = std::make_unique<TDaughterBoard>();
    // Leaves before the merge, so the master connector is unchanged when the card cannot be built.
    if (!fill(*pDaughter)) return false;
    // The merge itself runs inside the check: CONFIG_ASSERT evaluates its condition in every
    // build, exactly once. Replacing it with an assert that can be compiled out would drop the
    // merge.
    CONFIG_ASSERT(pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName), updateLine);
    return true;
}

bool AttachCard(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName, const char* busName,
                uint8_t ioStandard, int32_t port, int lookupLine, int updateLine) {
    return AttachSteps(board, master, pPrefixName, lookupLine, updateLine, [&](TDaughterBoard& d) {
        // A null bus name is passed on as an empty text; only AttachGpio supplies one of its own.
        return d.BuildCard(cardId, board->GetMainBoardId(), port, ioStandard, busName ? busName : "");
    });
}

}  // namespace

bool LoadSettingsRecord(void* record, std::size_t size, const std::string& file, uint8_t boardId, TRecordHead head) {
    // Read as a regular file of at most the record's size, whatever was put
    // in the file's place since it was chosen (a FIFO is not waited on). A
    // link is followed: the user chose the name, and its record is the one asked for.
    std::string bytes;
    if (platform::ReadRegularFile(file, size, bytes, nullptr, nullptr, platform::TLinks::Follow) !=
            platform::TFileRead::Read ||
        bytes.size() != size)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // Reached only with a full-sized buffer, so both head fields can be read. With the standard
    // head the id is byte 0 and the size bytes 4 to 7.
    if (b[head.boardIdOffset] != boardId || HeadSize(b, head) != static_cast<int32_t>(size)) return false;
    // The record is written only after every check has passed, so a refused file leaves the
    // current settings alone.
    std::memcpy(record, bytes.data(), size);
    return true;
}

bool SaveSettingsRecord(const void* record, std::size_t size, const std::string& file, uint8_t boardId,
                        TRecordHead head) {
    // The head is stamped into this copy; the caller's record is not changed, even where its own
    // id or size differ.
    std::string bytes(static_cast<const char*>(record), size);
    bytes[head.boardIdOffset] = static_cast<char>(boardId);
    const int32_t n = static_cast<int32_t>(size);
    std::memcpy(bytes.data() + head.sizeOffset, &n, sizeof n);
    std::string error;
    // Starts as Write, so the box speaks of creating the file only when the writer reports Create.
    platform::TWriteFailure failure = platform::TWriteFailure::Write;
    // Saved where Load reads: through the links the chosen name passes, into
    // the file at their end; the links stay.
    if (platform::WriteWholeFile(file, bytes, &error, &failure, platform::TLinks::Follow)) return true;
    // The box's own text names no file: the detail names it and the reason.
    platform::ShowError(failure == platform::TWriteFailure::Create ? "Failed to create file." : "Failed to write file.",
                        error);
    return false;
}

// No separator is added here, so the folder's text must already end in one.
std::string DefaultSettingsPath() { return platform::ExeFolder() + "default.cfg"; }

// Writes at most 77 entries, the "no card" entry and ids 0 to 75, so the 256 places suffice.
// Entries past the returned count keep their old values and must not be read.
int32_t BuildCardIdList(uint8_t connectorType, bool bAllowXcvr, uint8_t voltageClass, uint8_t (&ids)[256]) {
    int32_t n = 0;
    ids[n++] = DAUGHTER_NONE;
    // Ids above 75 are voltage variants that no list offers.
    for (int id = 0; id <= 75; ++id) {
        const uint8_t card = static_cast<uint8_t>(id);
        const uint8_t t = DaughterConnectorType(card);
        bool match = false;
        // The voltage class matters only for an HSMC card on an HSMC connector, and not for a card
        // marked voltage-free. The branches below let a connector take cards of another type,
        // whatever their voltage class: a GPIO80 connector also offers GPIO40 cards, but not the
        // reverse.
        if (t == connectorType)
            match = connectorType != CONNECTOR_HSMC || IsVoltageFreeCard(card) ||
                    DaughterVoltageClass(card) == voltageClass;
        else if (connectorType == CONNECTOR_GPIO80 && t == CONNECTOR_GPIO40)
            match = true;
        else if (connectorType == CONNECTOR_TARVEL && t == CONNECTOR_HSMC)
            match = id == 6 || id == 7 || id == 8 || id == 21 || id == 22 || id == 23;
        else if (connectorType == CONNECTOR_FMC_HPC && t == CONNECTOR_FMC_LPC)
            match = true;
        // A fitting card must also be listed, and one that needs a transceiver is offered only
        // where the caller allows it.
        if (match && IsDaughterListed(card) && (bAllowXcvr || !DaughterNeedsTransceiver(card))) ids[n++] = card;
    }
    return n;
}

bool AttachHsmc(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName, uint8_t ioStandard,
                int32_t port) {
    const uint8_t Type = DaughterConnectorType(cardId);
    // The numbers given to the checks are fixed report labels, not positions in this file; keep
    // them when the code moves.
    CONFIG_ASSERT(Type == CONNECTOR_HSMC, 212);
    return AttachCard(board, master, cardId, pPrefixName, nullptr, ioStandard, port, 216, 221);
}

bool AttachFmcHpc(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    // An LPC card fits an HPC connector.
    CONFIG_ASSERT(Type == CONNECTOR_FMC_HPC || Type == CONNECTOR_FMC_LPC, 231);
    return AttachCard(board, master, cardId, pPrefixName, nullptr, IOSTD_DEFAULT, 0, 235, 240);
}

bool AttachHsmcOrTarvel(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    // Both types are accepted because the card list offers some HSMC cards on a TARVEL connector.
    CONFIG_ASSERT(Type == CONNECTOR_HSMC || Type == CONNECTOR_TARVEL, 250);
    return AttachCard(board, master, cardId, pPrefixName, nullptr, IOSTD_DEFAULT, 0, 254, 259);
}

bool AttachGpio(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName, const char* busName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    CONFIG_ASSERT(Type == CONNECTOR_GPIO40 || Type == CONNECTOR_GPIO80, 268);
    return AttachCard(board, master, cardId, pPrefixName, busName, IOSTD_DEFAULT, 0, 271, 277);
}

bool AttachDrell2x6(TMainBoard* board, uint8_t master, uint8_t cardId, const char* pPrefixName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    CONFIG_ASSERT(Type == CONNECTOR_DRELL_2x6, 286);
    return AttachCard(board, master, cardId, pPrefixName, nullptr, IOSTD_DEFAULT, 0, 290, 295);
}

void AttachDdr2Sodimm(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                      uint8_t serialIOStd, uint8_t saIOStd) {
    // The result is dropped because this builder's lambda returns true each time; a missing master
    // or refused merge is caught by the checks inside.
    AttachSteps(board, master, pPrefixName, 145, 152, [&](TDaughterBoard& d) {
        d.BuildDdr2Sodimm(diffStrobe, serialIOStd, saIOStd);
        return true;
    });
}

void AttachDdr3SodimmGallowyn(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                              uint8_t serialIOStd, uint8_t saIOStd) {
    AttachSteps(board, master, pPrefixName, 161, 168, [&](TDaughterBoard& d) {
        d.BuildDdr3SodimmGallowyn(diffStrobe, serialIOStd, saIOStd);
        return true;
    });
}

void AttachDdr3SodimmKelmarin(TMainBoard* board, uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                              uint8_t serialIOStd, uint8_t saIOStd) {
    AttachSteps(board, master, pPrefixName, 195, 202, [&](TDaughterBoard& d) {
        d.BuildDdr3SodimmKelmarin(diffStrobe, serialIOStd, saIOStd);
        return true;
    });
}

bool AttachGpioHeaders(TMainBoard* board, int8_t g0, const char* p0, int8_t g1, const char* p1,
                       bool bDefaultGpioSetting) {
    // The same 80-pin card on both headers is one physical card, so it is attached once, over
    // master 18; `p1` and the default setting are then ignored. Two equal 40-pin cards do not
    // match here and are attached separately.
    if (g0 > 0 && g0 == g1 && DaughterConnectorType(uint8_t(g0)) == CONNECTOR_GPIO80)
        return AttachGpio(board, 18, uint8_t(g0), p0, nullptr);
    // Here the ids are not tested for being above 0, so the caller must set the flag only when
    // both headers hold a card.
    if (bDefaultGpioSetting)
        return AttachGpio(board, 16, uint8_t(g0), nullptr, "GPIO_0") &&
               AttachGpio(board, 17, uint8_t(g1), nullptr, "GPIO_1");
    // An id of 0 or below means an empty header, which counts as success. If header 0 fails,
    // header 1 is not tried, and with both empty the result is true.
    bool ok = true;
    if (g0 > 0) ok = AttachGpio(board, 16, uint8_t(g0), p0, nullptr);
    if (ok && g1 > 0) ok = AttachGpio(board, 17, uint8_t(g1), p1, nullptr);
    return ok;
}
